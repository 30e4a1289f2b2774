// The pictures of the art pipeline and their PNG files (the tools' own): RGBA in, 16-colour
// indexed out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/png/png_files.h"

namespace bivak {

// One colour of a palette, 8 bits per component.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// A picture as 8-bit RGBA, rows top first.
using RgbaImage = tools::RgbaPng;

// A picture of palette indices 0..15 with the 16 colours they stand for.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height
  std::array<Rgb, 16> palette{};
};

// Reads a palette PNG whose indices are all below 16 (as WriteIndexedPng writes them).
bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error);

// Writes a 16-entry palette PNG of 8 bits per index.
bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error);

}  // namespace bivak
