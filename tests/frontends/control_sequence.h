// Reading the control sequences (CSI ... final byte) of what a program writes to its terminal,
// for the terminal models of the front-end tests.
#pragma once

#include <cstddef>
#include <string_view>

namespace bivak::test {

struct ControlSequence {
  std::string_view parameters;  // between CSI and the final byte
  char final_byte;
  std::size_t end;  // just past the final byte
};

// The control sequence whose CSI starts at `at` of `stream`; false when it is cut off.
inline bool ReadControlSequence(std::string_view stream, std::size_t at, ControlSequence& out) {
  std::size_t end = at + 2;
  while (end < stream.size() && !(stream[end] >= '@' && stream[end] <= '~')) ++end;
  if (end >= stream.size()) return false;
  out = {stream.substr(at + 2, end - at - 2), stream[end], end + 1};
  return true;
}

}  // namespace bivak::test
