// Indexed (palette) PNG files for the picture tools: read with their indices, write 16 colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/picstore/rle_codec.h"

namespace bivak::picstore {

struct Rgb8Color {
  std::uint8_t red = 0, green = 0, blue = 0;
};

// An indexed PNG: its indices and its palette (palette_size entries used).
struct IndexedPng {
  IndexPicture picture;
  std::array<Rgb8Color, 256> palette{};
  int palette_size = 0;
};

// Reads a palette PNG of any bit depth; false with `error` for anything else.
bool ReadIndexedPng(const std::string& path, IndexedPng& image, std::string& error);

// Writes an 8-bit palette PNG with a 16-colour palette.
bool WriteIndexedPng(const std::string& path, const IndexPicture& picture,
                     const std::array<Rgb8Color, 16>& palette, std::string& error);

}  // namespace bivak::picstore
