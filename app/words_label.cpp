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
void WordsLabel::UnlessSelectable(Step step) {
  // QLabel makes its text document whenever it is polished or given text while it may take focus.
  if (selectable_) return step();
  setFocusPolicy(Qt::NoFocus);
  step();
  setFocusPolicy(kPolicy);
}

void WordsLabel::SetWords(const QString& words) {
  UnlessSelectable([&] { setText(words); });
}

bool WordsLabel::event(QEvent* event) {
  if (event->type() != QEvent::Polish) return QLabel::event(event);
  bool handled = false;
  UnlessSelectable([&] { handled = QLabel::event(event); });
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
