// One DAC register of the VGA: the colour that a palette register selects.
#pragma once

#include <cstdint>

namespace bivak {

// A DAC register: 6-bit levels 0..63.
struct DacColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

}  // namespace bivak
