// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module velkaro-cli loads for draw and chart.
#include <QtGlobal>

#include "cli/pictures.hpp"

extern "C" Q_DECL_EXPORT const velkaro::PictureRunner velkaro_picture_runner = velkaro::RunPictureCommand;
