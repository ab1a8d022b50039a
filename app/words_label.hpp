// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The label of the generated words: bold, word-wrapped, reached by Tab and
// selectable by mouse and keyboard.
#pragma once

#include <QLabel>

namespace velkaro {

// Qt gives a label that may take focus or be selected a text document of
// its own, whose code is about half a megabyte of a window's start-up
// memory. This one becomes selectable when first focused or pressed; until
// then it shows its words as a plain label does.
class WordsLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WordsLabel(QWidget* parent);

  void SetWords(const QString& words);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BecomeSelectable();
  template <typename Step>
  void AsPlainLabel(Step step);

  bool selectable_ = false;
};

}  // namespace velkaro
