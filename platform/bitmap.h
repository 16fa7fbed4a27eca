#pragma once
// Pictures in memory and the Windows ".bmp" files that hold them. A picture is a
// plain block of pixels; reading and writing the file format is the only service
// here, so that no image library shows outside this file.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Pixels row by row from the top, each 0x00RRGGBB.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  uint32_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  void resize(int w, int h, uint32_t fill = 0);
};

// Colour depth of a picture in memory and of the pictures written (24 bits, no
// colour table): the depth of the drawing surface.
inline constexpr int PIXMAP_BITS = 24;

// Reads a ".bmp" file of any depth (the name is used as given; see fio::host_path
// for the folder and case rules, applied by the caller). False, with an empty
// picture, when the file is missing or is not a picture.
bool read_bmp_file(std::string_view path, Pixmap& out);
// Writes the picture as a 24-bit Windows ".bmp" file with a 40-byte information
// header, bottom row first, rows padded to 4 bytes, 3780 pixels per metre; an
// existing file is replaced. False when the file could not be written whole.
bool write_bmp_file(std::string_view path, const Pixmap& p);

}  // namespace platform
