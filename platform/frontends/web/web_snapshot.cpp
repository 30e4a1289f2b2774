// Snapshots in the browser edition: the page receives each one (its test hook compares them)
// instead of a PNG file.
#include <emscripten.h>

#include <vector>

#include "platform/frontends/web/web_parts.h"
#include "platform/records/png_file.h"

// clang-format off
EM_JS(int, bivak_web_snapshot, (const char* path, const std::uint8_t* rgba, int width, int height), {
  return Module.bivakHost.snapshot(UTF8ToString(path),
                                   HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
// clang-format on

namespace bivak {

bool WritePng(const std::string& path, const ScreenImage& image) {
  static std::vector<std::uint8_t> rgba;
  ToRgba(image, rgba);
  return bivak_web_snapshot(path.c_str(), rgba.data(), image.width, image.height) != 0;
}

}  // namespace bivak
