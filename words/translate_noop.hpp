// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks a text for translation in the window's context: Qt's lupdate reads it
// as QT_TRANSLATE_NOOP (app/CMakeLists.txt names it so); here it is the text,
// so that the tables below Qt can hold the window's captions and sentences.
#pragma once

#define VELKARO_TRANSLATE_NOOP(context, text) text
