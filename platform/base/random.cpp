// The program's pseudo-random generator: a linear congruence on a 32-bit state from 0.
#include "platform/base/random.h"

namespace bivak {

std::uint32_t& RandomState() {
  static std::uint32_t state = 0;
  return state;
}

int RandomBelow(int n) {
  std::uint32_t& state = RandomState();
  state = state * 134775813u + 1u;  // wraps modulo 2^32
  if (n <= 0) return 0;
  return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
}

}  // namespace bivak
