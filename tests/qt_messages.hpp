// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt warning is a fault of the program: in the window's tests, any qWarning
// or qCritical fails the test that caused it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <array>

namespace velkaro {

// What the offscreen test platform says of itself: what it lacks, and the runtime folder it
// never uses. Not the window's.
inline constexpr std::array<const char*, 2> kTestPlatformNotices = {
    "This plugin does not support ",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

inline QtMessageHandler gPassedOnMessages = nullptr;  // debug and information messages go on to it

inline void FailOnQtWarnings() {
  gPassedOnMessages =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg) {
          if (gPassedOnMessages != nullptr) gPassedOnMessages(type, context, message);
          return;
        }
        for (const char* notice : kTestPlatformNotices) {
          if (message.startsWith(QLatin1StringView(notice))) return;
        }
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
      });
}

}  // namespace velkaro
