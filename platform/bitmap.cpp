#include "platform/bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/readfile.h"
#include "platform/units.h"

namespace platform {

void Pixmap::resize(int w, int h, uint32_t fill) {
  width = w > 0 ? w : 0;
  height = h > 0 ? h : 0;
  pixels.assign(std::size_t(width) * std::size_t(height), fill);
}

namespace {

uint32_t le(std::string_view b, std::size_t at, int n) {
  uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(k)]);
  return v;
}

// The first bytes of a file: enough for either header form.
std::string file_head(std::string_view path) {
  std::string b;
  fio::read_file(path, b, 64);
  return b;
}

void pixels_of(const QImage& im, Pixmap& out) {
  QImage rgb = im.convertToFormat(QImage::Format_RGB32);
  out.resize(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) out.at(x, y) = row[x] & 0x00FFFFFFu;
  }
}

void put_le(std::string& b, uint32_t v, int n) {
  for (int k = 0; k < n; ++k, v >>= 8) b += char(v & 0xFFu);
}

// The bytes of the 24-bit file of the picture: the 14-byte file header, the 40-byte
// information header, then the rows bottom first, each padded to 4 bytes.
std::string bmp_bytes(const Pixmap& p) {
  const std::size_t row = (std::size_t(p.width) * 3 + 3) & ~std::size_t(3);
  const std::size_t data = row * std::size_t(p.height);
  std::string b;
  b.reserve(54 + data);
  b += "BM";
  put_le(b, uint32_t(54 + data), 4);
  put_le(b, 0, 4);
  put_le(b, 54, 4);
  put_le(b, 40, 4);
  put_le(b, uint32_t(p.width), 4);
  put_le(b, uint32_t(p.height), 4);
  put_le(b, 1, 2);
  put_le(b, 24, 2);
  put_le(b, 0, 4);  // no compression
  put_le(b, uint32_t(data), 4);
  put_le(b, 3780, 4);
  put_le(b, 3780, 4);
  put_le(b, 0, 4);
  put_le(b, 0, 4);
  for (int y = p.height - 1; y >= 0; --y) {
    const std::size_t start = b.size();
    for (int x = 0; x < p.width; ++x) {
      const uint32_t c = p.at(x, y);
      b += char(c & 0xFFu);
      b += char((c >> 8) & 0xFFu);
      b += char((c >> 16) & 0xFFu);
    }
    b.append(row - (b.size() - start), '\0');
  }
  return b;
}

}  // namespace

bool bmp_header(std::string_view b, int& width, int& height, int& bits) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t size = le(b, 14, 4);
  if (size == 12) {
    // The old core header: 16-bit sides.
    width = int(le(b, 18, 2));
    height = int(le(b, 20, 2));
    bits = int(le(b, 24, 2));
    return true;
  }
  if (size < 16 || b.size() < 30) return false;
  const int32_t w = int32_t(le(b, 18, 4)), h = int32_t(le(b, 22, 4));
  // A negative height stands for rows from the top.
  width = w;
  height = h == INT32_MIN ? INT32_MAX : (h < 0 ? -h : h);
  bits = int(le(b, 28, 2));
  return true;
}

bool bmp_within_limits(std::string_view bytes) {
  int w = 0, h = 0, bits = 0;
  if (!bmp_header(bytes, w, h, bits)) return false;
  if (w <= 0 || h <= 0 || w > BMP_LATO_MAX || h > BMP_LATO_MAX) return false;
  if (static_cast<long long>(w) * h > BMP_PIXEL_MAX) return false;
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool bmp_file_within_limits(std::string_view path) { return bmp_within_limits(file_head(path)); }

bool read_bmp_file(std::string_view path, Pixmap& out) {
  out = Pixmap{};
  std::string bytes;
  if (path.empty() || !bmp_file_within_limits(path) || fio::read_file(path, bytes) != 0) return false;
  return read_bmp_bytes(bytes, out);
}

bool read_bmp_bytes(std::string_view bytes, Pixmap& out) {
  out = Pixmap{};
  if (bytes.empty() || !bmp_within_limits(bytes)) return false;
  // Decoded by the library's own bitmap reader alone: with the format told and no
  // guessing from the content, no image plug-in is loaded by the program's thread.
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  const QImage im = reader.read();
  if (im.isNull()) return false;
  pixels_of(im, out);
  return true;
}

bool write_bmp_file(std::string_view path, const Pixmap& p) {
  if (path.empty() || p.empty() || p.pixels.size() < std::size_t(p.width) * std::size_t(p.height)) return false;
  return fio::write_file(path, bmp_bytes(p)) == 0;
}

// ---- Drawing ----------------------------------------------------------------------

namespace {

// The picture as a Qt image on the same pixels, drawn on with the state's clip and
// raster operation; the image's alpha byte is cleared again afterwards.
template <class F>
void paint(Pixmap& p, const DrawState& s, F&& f) {
  if (p.empty()) return;
  QImage im(reinterpret_cast<uchar*>(p.pixels.data()), p.width, p.height, p.width * 4, QImage::Format_RGB32);
  {
    QPainter g(&im);
    g.setRenderHint(QPainter::Antialiasing, false);
    if (s.clip) g.setClipRect(QRect(s.clip_l, s.clip_t, s.clip_r - s.clip_l, s.clip_b - s.clip_t));
    switch (s.rop) {
      case 7: g.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
      case 6: g.setCompositionMode(QPainter::RasterOp_NotDestination); break;
      case 9: g.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
      case 15: g.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
      default: break;
    }
    f(g);
  }
  for (uint32_t& v : p.pixels) v &= 0x00FFFFFFu;
}

QColor colour(uint32_t rgb) { return QColor(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255)); }

QPen qpen(const DrawPen& pen) {
  if (pen.style == 5) return QPen(Qt::NoPen);
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  QPen q(colour(pen.rgb));
  q.setStyle(pen.style >= 0 && pen.style <= 4 ? styles[pen.style] : Qt::SolidLine);
  q.setWidth(pen.cosmetic ? 0 : std::max(pen.width, 1));
  q.setCapStyle(pen.cosmetic ? Qt::FlatCap : Qt::RoundCap);
  q.setJoinStyle(Qt::RoundJoin);
  return q;
}

QBrush qbrush(const DrawBrush& b) {
  if (b.style == 1) return QBrush(Qt::NoBrush);
  if (b.style == 2) {
    static const Qt::BrushStyle h[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern,
                                       Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(colour(b.rgb), b.hatch >= 0 && b.hatch <= 5 ? h[b.hatch] : Qt::HorPattern);
  }
  return QBrush(colour(b.rgb));
}

QFont qfont(const DrawFont& f) {
  QFont q;
  if (!f.face.empty()) q.setFamily(QString::fromStdString(f.face));
  q.setPixelSize(f.height > 0 ? f.height : 13);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strike);
  q.setWeight(f.weight >= 700 ? QFont::Bold : QFont::Normal);
  if (f.width > 0) q.setStretch(std::clamp(f.width * 200 / std::max(f.height > 0 ? f.height : 13, 1), 1, 4000));
  return q;
}

}  // namespace

void draw_line(Pixmap& p, const DrawState& s, int x1, int y1, int x2, int y2, const DrawPen& pen) {
  paint(p, s, [&](QPainter& g) {
    g.setPen(qpen(pen));
    g.drawLine(x1, y1, x2, y2);
  });
}

void draw_rect(Pixmap& p, const DrawState& s, int l, int t, int r, int b, const DrawPen* pen, const DrawBrush* brush) {
  paint(p, s, [&](QPainter& g) {
    const QRect box(l, t, r - l + 1, b - t + 1);
    if (brush && brush->style != 1) g.fillRect(box, qbrush(*brush));
    if (pen && pen->style != 5) {
      g.setPen(qpen(*pen));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRect(l, t, r - l, b - t));
    }
  });
}

void draw_ellipse(Pixmap& p, const DrawState& s, int l, int t, int r, int b, const DrawPen& pen, const DrawBrush& brush) {
  paint(p, s, [&](QPainter& g) {
    g.setPen(qpen(pen));
    g.setBrush(qbrush(brush));
    g.drawEllipse(QRect(l, t, r - l, b - t));
  });
}

void draw_polygon(Pixmap& p, const DrawState& s, const std::vector<int>& xy, const DrawPen& pen, const DrawBrush* brush) {
  QPolygon poly;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) poly << QPoint(xy[i], xy[i + 1]);
  paint(p, s, [&](QPainter& g) {
    g.setPen(qpen(pen));
    if (brush) {
      g.setBrush(qbrush(*brush));
      g.drawPolygon(poly);
    } else {
      g.drawPolyline(poly);
    }
  });
}

bool flood_fill(Pixmap& p, const DrawState& s, int x, int y, uint32_t rgb, bool surface, const DrawBrush& brush) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
  rgb &= 0xFFFFFF;
  auto inside = [&](int i, int j) {
    if (s.clip && (i < s.clip_l || i >= s.clip_r || j < s.clip_t || j >= s.clip_b)) return false;
    uint32_t v = p.at(i, j) & 0xFFFFFF;
    return surface ? v == rgb : v != rgb;
  };
  if (!inside(x, y)) return false;
  // The area first, then painted with the brush through a mask.
  std::vector<uint8_t> area(p.pixels.size(), 0);
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [i, j] = todo.back();
    todo.pop_back();
    if (i < 0 || j < 0 || i >= p.width || j >= p.height) continue;
    std::size_t k = std::size_t(j) * std::size_t(p.width) + std::size_t(i);
    if (area[k] || !inside(i, j)) continue;
    area[k] = 1;
    todo.push_back({i + 1, j});
    todo.push_back({i - 1, j});
    todo.push_back({i, j + 1});
    todo.push_back({i, j - 1});
  }
  Pixmap fill;
  fill.resize(p.width, p.height);
  DrawState plain;
  draw_rect(fill, plain, 0, 0, p.width - 1, p.height - 1, nullptr, &brush);
  for (std::size_t k = 0; k < area.size(); ++k)
    if (area[k] && brush.style != 1) p.pixels[k] = fill.pixels[k];
  return true;
}

void draw_text(Pixmap& p, const DrawState& s, int x, int y, std::string_view text, const DrawFont& f, uint32_t rgb,
               bool opaque, uint32_t bk, int align) {
  const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
  paint(p, s, [&](QPainter& g) {
    QFont q = qfont(f);
    g.setFont(q);
    QFontMetrics m(q);
    int w = m.horizontalAdvance(t), h = m.height();
    int left = (align & 6) == 6 ? x - w / 2 : (align & 2) ? x - w : x;
    int top = (align & 24) == 24 ? y - m.ascent() : (align & 8) ? y - h : y;
    g.translate(left, top);
    if (f.escapement != 0) g.rotate(-f.escapement / 10.0);
    if (opaque) g.fillRect(QRect(0, 0, w, h), colour(bk));
    g.setPen(colour(rgb));
    g.drawText(0, m.ascent(), t);
  });
}

void text_size(std::string_view text, const DrawFont& f, int& w, int& h) {
  QFontMetrics m(qfont(f));
  w = m.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
  h = m.height();
}

int draw_text_box(Pixmap& p, const DrawState& s, int x, int y, int w, std::string_view text, const DrawFont& f,
                  uint32_t rgb, bool opaque, uint32_t bk, bool draw) {
  const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
  QFont q = qfont(f);
  QFontMetrics m(q);
  QRect box = m.boundingRect(QRect(0, 0, std::max(w, 1), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
  if (draw)
    paint(p, s, [&](QPainter& g) {
      g.setFont(q);
      QRect r(x, y, std::max(w, 1), box.height());
      if (opaque) g.fillRect(r, colour(bk));
      g.setPen(colour(rgb));
      g.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
    });
  return box.height();
}

bool font_exists(std::string_view face) {
  if (face.empty()) return true;
  const QString f = QString::fromUtf8(face.data(), qsizetype(face.size()));
  for (const QString& fam : QFontDatabase::families())
    if (fam.compare(f, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace platform
