// A picture of palette indices, as the picture tools pass it between PNG files and the store.
#pragma once

#include <cstdint>
#include <vector>

namespace bivak::tools {

struct IndexPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height, rows top first
};

}  // namespace bivak::tools
