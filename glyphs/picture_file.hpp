// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures as PNG files: a numeral picture's bytes and the name offered for it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string_view>

namespace velkaro {

QByteArray PngBytes(const QImage& picture);

// "velkaro-1207-base12.png": a name to offer for a saved picture.
QString PictureFileName(std::string_view digits, bool base12);

}  // namespace velkaro
