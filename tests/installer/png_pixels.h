// Reading a PNG file's pixels, to compare screens with golden pictures.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bivak::testing {

// The pixels of a PNG file as RGB bytes; empty when it cannot be read.
inline std::vector<std::uint8_t> ReadPngPixels(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

}  // namespace bivak::testing
