// The editable palette sources of art/palettes: sixteen lines "INDEX #rrggbb what it is for".
#pragma once

#include <array>
#include <string>

#include "art_pictures.h"

namespace bivak {

// Reads a palette source. Blank lines and lines starting with ';' are comments; every other
// line is "INDEX #rrggbb" followed by free text, the indices 0..15 in order.
bool ReadPaletteSource(const std::string& path, std::array<Rgb, 16>& palette, std::string& error);

}  // namespace bivak
