#include "glyphs/embedded_pictures.hpp"

#include <QList>
#include <algorithm>

namespace velkaro {

QImage EmbeddedImage(const EmbeddedPicture& picture) {
  if (picture.colours.empty()) {
    return QImage(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width, picture.height, picture.width * 4,
                  QImage::Format_ARGB32);
  }
  QImage image(picture.indices.data(), picture.width, picture.height, picture.width, QImage::Format_Indexed8);
  image.setColorTable(QList<QRgb>(picture.colours.begin(), picture.colours.end()));
  return image;
}

QImage EmbeddedImage(std::string_view name) {
  const auto found = std::ranges::find(kEmbeddedPictures, name, &EmbeddedPicture::name);
  return found == kEmbeddedPictures.end() ? QImage() : EmbeddedImage(*found);
}

}  // namespace velkaro
