// Writing a rendered screen as a PNG file.
#pragma once

#include <string>

#include "platform/records/screen_render.h"

namespace bivak {

// Writes `image` as an 8-bit RGB PNG; false (and nothing half-written left) when that fails.
bool WritePng(const std::string& path, const ScreenImage& image);

}  // namespace bivak
