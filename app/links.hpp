// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The addresses the link icons open, in a form that can only ever open a
// web page or a new mail: the settings file is outside input.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string_view>

namespace velkaro {

// An address to open, or, when there is none, why the address was refused.
struct Link {
  std::optional<QUrl> url;
  QString refusal;
};

// An http or https address with a host.
Link WebLink(std::string_view address);

// A plain address (one "@" with text on both sides, no "?" or ":", no spaces or
// line breaks), with or without "mailto:" before it, percent-encoded.
Link MailLink(std::string_view address);

}  // namespace velkaro
