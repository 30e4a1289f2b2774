// The art pipeline's pictures read and written through the tools' PNG files.
#include "art_pictures.h"

namespace bivak {

// `image` is filled only after both checks, so a failed read leaves it as it was and puts the
// reason in `error`.
bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error) {
  tools::IndexedPng png;
  if (!tools::ReadIndexedPng(path, png, error)) return false;
  if (png.palette_size > 16) {
    error = path + ": not a picture of at most 16 palette colours";
    return false;
  }
  // With a palette of 4 colours, indices 0 to 3 pass and 4 is refused.
  for (std::uint8_t index : png.picture.indices) {
    if (index >= png.palette_size) {
      error = path + ": a pixel uses a colour the palette lacks";
      return false;
    }
  }
  image.width = png.picture.width;
  image.height = png.picture.height;
  image.indices = std::move(png.picture.indices);
  // Clears all entries first, so none from an earlier picture remain beyond the new palette's
  // size.
  image.palette = {};
  for (int i = 0; i < png.palette_size; ++i)
    image.palette[i] = {png.palette[i].red, png.palette[i].green, png.palette[i].blue};
  return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
  // All 16 entries are handed on, whether or not a pixel uses them.
  std::array<tools::Rgb8Color, 16> palette{};
  for (int i = 0; i < 16; ++i)
    palette[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  return tools::WriteIndexedPng(path, {image.width, image.height, image.indices}, palette, error);
}

}  // namespace bivak
