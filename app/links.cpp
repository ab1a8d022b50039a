// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/links.hpp"

#include <QCoreApplication>
#include <algorithm>

#include "app/legacy_text.hpp"

namespace velkaro {
namespace {

// The explicit length lets a view that is not null-terminated convert correctly.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The address as quoted in a refusal: a settings value may be very long.
QString Quoted(std::string_view address) {
  constexpr qsizetype kLongestQuote = 60;
  const QString text = Text(address);
  // Past 60 characters only the first 60 and an ellipsis are quoted, so a 100-character address
  // shows 61 characters inside the quotes.
  return QStringLiteral("“%1”").arg(text.size() > kLongestQuote ? text.left(kLongestQuote) + "…" : text);
}

}  // namespace

Link WebLink(std::string_view address) {
  // Strict parsing refuses malformed addresses instead of mending them; the host test refuses
  // forms such as "https:page".
  const QUrl url(Text(address), QUrl::StrictMode);
  if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https")) return {url, {}};
  return {std::nullopt,
          QCoreApplication::translate("velkaro::Links", "%1 is not an http or https address").arg(Quoted(address))};
}

Link MailLink(std::string_view address) {
  constexpr std::string_view kScheme = "mailto:";
  // The prefix is compared without regard to case, so "MAILTO:" is removed too; a shorter address
  // is its own prefix and cannot match.
  const std::string_view plainAddress =
      EqualsIgnoringAsciiCase(address.substr(0, kScheme.size()), kScheme) ? address.substr(kScheme.size()) : address;
  const auto at = std::count(plainAddress.begin(), plainAddress.end(), '@');
  const bool plain = std::none_of(plainAddress.begin(), plainAddress.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes up to 32 cover control characters and the space, 127 is DEL; the marks listed would
    // start a query, fragment, escape or another scheme.
    return code <= 32 || code == 127 || c == '?' || c == '&' || c == '#' || c == '%' || c == ':';
  });
  // The count is tested first, so an empty address is refused before front() or back() would read
  // it; "a@b" passes, while "@b", "a@" and "a@b@c" are refused.
  if (at != 1 || !plain || plainAddress.front() == '@' || plainAddress.back() == '@') {
    return {std::nullopt,
            QCoreApplication::translate("velkaro::Links", "%1 is not a plain mail address").arg(Quoted(address))};
  }
  // Everything but unreserved characters and "@" is percent-encoded, non-ASCII UTF-8 bytes
  // included, so the result is pure ASCII.
  const QByteArray encoded = QUrl::toPercentEncoding(Text(plainAddress), "@");
  return {QUrl(QStringLiteral("mailto:") + QString::fromLatin1(encoded), QUrl::StrictMode), {}};
}

}  // namespace velkaro
