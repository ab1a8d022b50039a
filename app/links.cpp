#include "links.hpp"

#include <algorithm>

namespace velkaro {

std::optional<QUrl> WebLink(std::string_view address) {
  const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  if (url.scheme() != "http" && url.scheme() != "https") return std::nullopt;
  return url;
}

std::optional<QUrl> MailLink(std::string_view address) {
  const auto at = std::count(address.begin(), address.end(), '@');
  const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 || code == 127 || c == '?' || c == '&' || c == '#' || c == '%';
  });
  if (at != 1 || !plain || address.front() == '@' || address.back() == '@') return std::nullopt;
  const QByteArray encoded = QUrl::toPercentEncoding(
      QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), "@");
  return QUrl("mailto:" + QString::fromLatin1(encoded), QUrl::StrictMode);
}

}  // namespace velkaro
