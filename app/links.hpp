// The addresses the link icons open, in a form that can only ever open a
// web page or a new mail: the settings file is outside input.
#pragma once

#include <QUrl>
#include <optional>
#include <string_view>

namespace velkaro {

// An http or https address with a host; nothing otherwise.
std::optional<QUrl> WebLink(std::string_view address);

// "mailto:" and a plain address (one "@", no "?", no spaces or line
// breaks), percent-encoded; nothing otherwise.
std::optional<QUrl> MailLink(std::string_view address);

}  // namespace velkaro
