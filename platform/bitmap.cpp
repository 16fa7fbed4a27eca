#include "platform/bitmap.h"

#include <QImage>
#include <QString>

#include <string>

namespace platform {

void Pixmap::resize(int w, int h, uint32_t fill) {
  width = w > 0 ? w : 0;
  height = h > 0 ? h : 0;
  pixels.assign(std::size_t(width) * std::size_t(height), fill);
}

bool read_bmp_file(std::string_view path, Pixmap& out) {
  out = Pixmap{};
  QImage im;
  const std::string name(path);
  if (name.empty() || !im.load(QString::fromStdString(name), "BMP") || im.isNull()) return false;
  QImage rgb = im.convertToFormat(QImage::Format_RGB32);
  out.resize(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) out.at(x, y) = row[x] & 0x00FFFFFFu;
  }
  return true;
}

bool write_bmp_file(std::string_view path, const Pixmap& p) {
  if (p.empty() || p.pixels.size() < std::size_t(p.width) * std::size_t(p.height)) return false;
  QImage im(p.width, p.height, QImage::Format_RGB32);
  if (im.isNull()) return false;
  for (int y = 0; y < p.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(im.scanLine(y));
    for (int x = 0; x < p.width; ++x) row[x] = 0xFF000000u | p.at(x, y);
  }
  im.setDotsPerMeterX(3780);
  im.setDotsPerMeterY(3780);
  const std::string name(path);
  return !name.empty() && im.save(QString::fromStdString(name), "BMP");
}

}  // namespace platform
