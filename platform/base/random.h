// The pseudo-random generator: a 32-bit state, 0 at program start, never seeded from the clock.
#pragma once

#include <cstdint>

namespace bivak {

// state := state * 134775813 + 1 (mod 2^32); returns (state div 65536) mod n.
int RandomBelow(int n);

// The generator's state, for tests that replay a run.
std::uint32_t& RandomState();

}  // namespace bivak
