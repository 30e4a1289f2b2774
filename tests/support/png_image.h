// PNG files read back as 8-bit RGB, to compare screens and screenshots with what was expected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bivak::test {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
  bool empty() const { return rgb.empty(); }
  const std::uint8_t* At(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  }
};

// Reads a PNG as 8-bit RGB; empty when it cannot be read.
RgbImage ReadPng(const std::string& path);

}  // namespace bivak::test
