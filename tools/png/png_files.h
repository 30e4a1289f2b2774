// The PNG files of the build-time tools, read and written through libpng as the platform's own
// snapshots are: palette PNGs with their indices, any PNG as RGBA, 16-colour palette PNGs out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/png/index_picture.h"

namespace bivak::tools {

struct Rgb8Color {
  std::uint8_t red = 0, green = 0, blue = 0;
};

// An indexed PNG: its indices and its palette (palette_size entries used).
struct IndexedPng {
  IndexPicture picture;
  std::array<Rgb8Color, 256> palette{};
  int palette_size = 0;
};

// A picture as 8-bit RGBA, rows top first.
struct RgbaPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4
};

// Reads a palette PNG of any bit depth; false with `error` for anything else.
bool ReadIndexedPng(const std::string& path, IndexedPng& image, std::string& error);

// Reads any PNG as RGBA; false with `error` when it cannot be read.
bool ReadRgbaPng(const std::string& path, RgbaPng& image, std::string& error);

// Writes an 8-bit palette PNG with a 16-colour palette.
bool WriteIndexedPng(const std::string& path, const IndexPicture& picture,
                     const std::array<Rgb8Color, 16>& palette, std::string& error);

}  // namespace bivak::tools
