// libpng reading and writing of the tools' PNG files, with every failure turned into a message.
#include "tools/png/png_files.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace bivak::tools {

namespace {

// Moves palette pictures and RGBA pixels between PNG files and memory. The two indexed functions
// use libpng's low-level interface: OnPngError stores the message in the caller's `png_error` and
// jumps back to that function's setjmp branch, which frees the libpng structs and returns false.
// ReadRgbaPng uses the simplified interface, which reports failure by return value and so needs no
// jump. Both readers hand over the pixels only after decoding has succeeded.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  // libpng requires that an error handler not return; the message is copied first because the jump
  // abandons the libpng call.
  png_longjmp(png, 1);
}
// With no handler libpng would print warnings itself; this empty one drops them.
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool ReadIndexedPng(const std::string& path, IndexedPng& image, std::string& error) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = path + ": cannot open";
    return false;
  }
  std::string png_error;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &png_error, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = path + ": out of memory";
    return false;
  }
  // Both vectors are declared before setjmp, so a later jump crosses no constructor and the error
  // return still frees their memory.
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": not a readable PNG (" + png_error + ")";
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": not an indexed (palette) PNG";
    return false;
  }
  png_set_packing(png);  // 1, 2 and 4-bit indices become one byte each
  // Makes libpng's row size follow the packing: a 10-pixel row of 4-bit indices grows from 5 bytes
  // to 10, matching the width-sized rows below.
  png_read_update_info(png, info);
  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colors = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colors, &count);
  image.palette_size = count;
  for (int i = 0; i < count && i < 256; ++i)
    image.palette[i] = {colors[i].red, colors[i].green, colors[i].blue};
  pixels.resize(static_cast<std::size_t>(width) * height);
  rows.resize(height);
  for (int y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * width;
  // Takes all rows at once, since an interlaced file fills them over several passes.
  png_read_image(png, rows.data());
  // Reads on to the end chunk, so damage found there still fails the call before `image.picture`
  // is set.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.picture.width = width;
  image.picture.height = height;
  image.picture.indices = std::move(pixels);
  return true;
}

bool ReadRgbaPng(const std::string& path, RgbaPng& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = path + ": " + png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  // The size depends on the format set above, 4 bytes a pixel: 10 x 5 gives 200.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    error = path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels = std::move(pixels);
  return true;
}

bool WriteIndexedPng(const std::string& path, const IndexPicture& picture,
                     const std::array<Rgb8Color, 16>& palette, std::string& error) {
  // Checked before fopen, whose "wb" mode would empty an existing file.
  if (picture.width <= 0 || picture.height <= 0) {
    error = path + ": a PNG cannot hold a picture of " + std::to_string(picture.width) + " x " +
            std::to_string(picture.height) + " pixels";
    return false;
  }
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path + ": cannot create";
    return false;
  }
  std::string png_error;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &png_error, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = path + ": out of memory";
    return false;
  }
  std::vector<png_const_bytep> rows(picture.height);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path + ": cannot write PNG (" + png_error + ")";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, 16> colors{};
  for (int i = 0; i < 16; ++i) colors[i] = {palette[i].red, palette[i].green, palette[i].blue};
  png_set_PLTE(png, info, colors.data(), 16);
  png_write_info(png, info);
  // Rows point straight into `indices`, which must hold width * height bytes: at width 320, row 2
  // starts at byte 640.
  for (int y = 0; y < picture.height; ++y)
    rows[y] = picture.indices.data() + static_cast<std::size_t>(y) * picture.width;
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // FileCloser drops fclose's result, so a failure to write the last buffered bytes has to be
  // caught here.
  if (std::fflush(file.get()) != 0) {
    error = path + ": write failed";
    return false;
  }
  return true;
}

}  // namespace bivak::tools
