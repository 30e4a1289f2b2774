// The programs' string: at most 255 Kamenický bytes with a length, no heap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bivak {

inline constexpr int kShortStringCapacity = 255;

struct ShortString {
  std::uint8_t length = 0;
  std::array<char, kShortStringCapacity> chars{};

  constexpr ShortString() = default;
  // Keeps the first 255 bytes of text, as an assignment to a string of that size does.
  constexpr ShortString(std::string_view text) { Assign(text); }

  constexpr void Assign(std::string_view text) {
    length = static_cast<std::uint8_t>(text.size() < kShortStringCapacity ? text.size()
                                                                          : kShortStringCapacity);
    for (std::size_t i = 0; i < length; ++i) chars[i] = text[i];
  }
  // Appends what still fits.
  constexpr void Append(std::string_view text) {
    for (char c : text) {
      if (length == kShortStringCapacity) return;
      chars[length++] = c;
    }
  }
  constexpr void Clear() { length = 0; }
  constexpr bool empty() const { return length == 0; }
  constexpr std::string_view view() const { return {chars.data(), length}; }
  constexpr operator std::string_view() const { return view(); }

  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const ShortString& a, std::string_view b) {
    return a.view() == b;
  }
};

}  // namespace bivak
