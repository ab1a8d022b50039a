// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of `velkaro-cli spell 5`: a QtCore program that prints one line.
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  const QString text = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
  std::puts(text.toUtf8().constData());
  return 0;
}
