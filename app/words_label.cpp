// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/words_label.hpp"

#include <QEvent>

namespace velkaro {
namespace {

constexpr Qt::FocusPolicy kPolicy = Qt::StrongFocus;  // reached by Tab too, so that the keyboard can select

}  // namespace

WordsLabel::WordsLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(kPolicy);
}

template <typename Step>
void WordsLabel::AsPlainLabel(Step step) {
  // QLabel makes its text document whenever it is polished or given text while it may take focus:
  // until the words are selectable, `step` runs as on a label that takes none.
  if (selectable_) return step();
  setFocusPolicy(Qt::NoFocus);
  step();
  setFocusPolicy(kPolicy);
}

void WordsLabel::SetWords(const QString& words) {
  AsPlainLabel([&] { setText(words); });
}

bool WordsLabel::event(QEvent* event) {
  if (event->type() != QEvent::Polish) return QLabel::event(event);
  bool handled = false;
  AsPlainLabel([&] { handled = QLabel::event(event); });
  return handled;
}

void WordsLabel::BecomeSelectable() {
  if (selectable_) return;
  selectable_ = true;
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(kPolicy);  // the flags alone give click focus
}

void WordsLabel::focusInEvent(QFocusEvent* event) {
  BecomeSelectable();
  QLabel::focusInEvent(event);
}

void WordsLabel::mousePressEvent(QMouseEvent* event) {
  BecomeSelectable();  // a press in a window not yet active comes before the focus
  QLabel::mousePressEvent(event);
}

}  // namespace velkaro
