// The window's icon: the program's icon picture, built in as a PNG and decoded when the window
// opens.
#include <png.h>

#include <cstddef>
#include <vector>

#include "platform/frontends/window/window_parts.h"

namespace bivak {

extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPng_SIZE;

void SetWindowIcon(SDL_Window* window) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, kWindowIconPng, kWindowIconPng_SIZE) == 0) return;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return;
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

}  // namespace bivak
