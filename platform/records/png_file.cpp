// Writing a rendered screen as a PNG file with libpng.
#include "platform/records/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace bivak {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Owns libpng's write structures.
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngWriter() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png) info = png_create_info_struct(png);
  }
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// libpng reports failures by longjmp; kept in a function of plain data so nothing with a
// destructor is jumped over.
bool WriteRows(std::FILE* file, PngWriter& writer, const ScreenImage& image,
               std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(writer.png))) return false;
  png_init_io(writer.png, file);
  png_set_IHDR(writer.png, writer.info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer.png, writer.info);
  png_write_image(writer.png, rows.data());
  png_write_end(writer.png, nullptr);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const ScreenImage& image) {
  static_assert(sizeof(Rgb8) == 3, "pixels are written as packed RGB");
  if (image.width <= 0 || image.height <= 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  PngWriter writer;
  if (!writer.png || !writer.info) return false;
  std::vector<png_bytep> rows(image.height);
  for (int y = 0; y < image.height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(const_cast<Rgb8*>(&image.pixels[y * image.width]));
  const bool written = WriteRows(file.get(), writer, image, rows) && std::fflush(file.get()) == 0;
  if (!written) {
    file.reset();
    std::remove(path.c_str());
  }
  return written;
}

}  // namespace bivak
