// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli calendar's pages: a month (season) to a page, painted from
// the calendar's layout, for the picture module.
#pragma once

#include <QString>

#include "cli/pictures.hpp"

namespace velkaro {

// Writes the pages of the request's calendar in `format` (pdf, png or svg).
Result<void> WriteCalendar(const PictureRequest& request, const QString& format, const QString& output, int outFd);

}  // namespace velkaro
