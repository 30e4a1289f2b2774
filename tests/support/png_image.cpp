// Reading PNG files through the tools' PNG reader; the screens compared have no transparency.
#include "tests/support/png_image.h"

#include "tools/png/png_files.h"

namespace bivak::test {

RgbImage ReadPng(const std::string& path) {
  RgbImage image;
  tools::RgbaPng png;
  std::string error;
  if (!tools::ReadRgbaPng(path, png, error)) return image;
  image.width = png.width;
  image.height = png.height;
  image.rgb.reserve(png.pixels.size() / 4 * 3);
  for (std::size_t at = 0; at < png.pixels.size(); at += 4)
    image.rgb.insert(image.rgb.end(), png.pixels.begin() + at, png.pixels.begin() + at + 3);
  return image;
}

}  // namespace bivak::test
