// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mnemonic_label.hpp"

#include <QPainter>
#include <QStyle>

namespace velkaro {

MnemonicLabel::MnemonicLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  // Plain text keeps the "&" in text(), so the style's mnemonic flag, not rich text, turns it into
  // an underline.
  setTextFormat(Qt::PlainText);
}

QSize MnemonicLabel::sizeHint() const {
  // Measured with TextShowMnemonic, so the "&" takes no width: "&Ring" is sized as "Ring".
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
  const int margins = 2 * (margin() + frameWidth());
  return {text.width() + margins, text.height() + margins};
}

void MnemonicLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The label's margin() comes off each side here, as sizeHint added it; foregroundRole picks the
  // text colour.
  style()->drawItemText(&painter, contentsRect().marginsRemoved({margin(), margin(), margin(), margin()}),
                        static_cast<int>(alignment()) | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace velkaro
