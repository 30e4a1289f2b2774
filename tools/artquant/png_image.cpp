// PNG reading and writing through libpng's simplified and classic interfaces.
#include "png_image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace bivak {

namespace {

// Moves pictures between PNG files and memory: RGBA through libpng's simplified interface, indexed
// pictures through the classic one. In the classic functions libpng reports errors by jumping back
// to the setjmp point, which frees its structures and returns false. The file handle is owned by a
// smart pointer created before that point, so it is closed on every return. Indexed pictures are
// written with a full palette of 16 entries and one byte per index, a form the indexed reader
// accepts.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool ReadRgbaPng(const std::string& path, RgbaImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = path + ": " + png.message;
    return false;
  }
  // The format has to be set before PNG_IMAGE_SIZE is used, since the buffer size follows from it:
  // 10 x 4 pixels in RGBA take 160 bytes.
  png.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    error = path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = path + ": cannot be opened";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // If the first allocation failed, info stays null too, so one test covers both.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  // Must be in place before the first call that can fail inside libpng. Neither png nor info is
  // changed afterwards, so both still hold their values when control jumps back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": not a readable PNG";
    return false;
  }
  png_init_io(png, file.get());
  // Packing spreads indices of 1, 2 or 4 bits to one byte each, which lets the copy loop below
  // treat every bit depth alike.
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
  bool ok = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  png_colorp colours = nullptr;
  int count = 0;
  // The limit on count also keeps the palette copy inside its 16 entries.
  if (ok) ok = png_get_PLTE(png, info, &colours, &count) != 0 && count <= 16;
  if (!ok) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": not a picture of at most 16 palette colours";
    return false;
  }
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.palette = {};
  for (int i = 0; i < count; ++i)
    image.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
  // The rows and the colours belong to info, so everything is copied out before the structures are
  // destroyed.
  png_bytepp rows = png_get_rows(png, info);
  image.indices.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.indices[static_cast<std::size_t>(y) * image.width + x] = rows[y][x];
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  // A file may hold fewer than 16 colours, so each index is compared with the actual count. With 4
  // colours, an index of 4 is refused. The image has already been filled by then and must not be
  // used after a false result.
  for (std::uint8_t index : image.indices) {
    if (index >= count) {
      error = path + ": a pixel uses a colour the palette lacks";
      return false;
    }
  }
  return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path + ": cannot be created";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path + ": write failed";
    return false;
  }
  png_init_io(png, file.get());
  // libpng needs this order: header, palette, info, rows, end.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, 16> colours{};
  for (int i = 0; i < 16; ++i) {
    colours[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  }
  png_set_PLTE(png, info, colours.data(), 16);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // At 8 bits per index a row in memory has the same layout as a row handed to libpng, so no
    // conversion is needed. The indices must hold width * height entries.
    png_write_row(png, image.indices.data() + static_cast<std::size_t>(y) * image.width);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace bivak
