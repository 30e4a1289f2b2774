// The 16 colours of the DOS text console, each with its name, the ANSI colour that stands for
// it in a terminal and the RGB the VGA shows for it at power-on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bivak {

// A text colour by its console number, as SetTextColor takes it.
enum DosColor : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,  // the console's normal colour
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// Added to a text colour, the text blinks: kBlinking + kLightRed is the console's 140.
inline constexpr int kBlinking = 128;

struct DosColorEntry {
  DosColor color;
  std::string_view name;
  int ansi;  // the terminal's colour number: 0-7, bright ones 8-15
  std::uint8_t red, green, blue;
};

inline constexpr std::array<DosColorEntry, 16> kDosColors = {{
    {kBlack, "black", 0, 0, 0, 0},
    {kBlue, "blue", 4, 0, 0, 170},
    {kGreen, "green", 2, 0, 170, 0},
    {kCyan, "cyan", 6, 0, 170, 170},
    {kRed, "red", 1, 170, 0, 0},
    {kMagenta, "magenta", 5, 170, 0, 170},
    {kBrown, "brown", 3, 170, 85, 0},
    {kLightGrey, "light grey", 7, 170, 170, 170},
    {kDarkGrey, "dark grey", 8, 85, 85, 85},
    {kLightBlue, "light blue", 12, 85, 85, 255},
    {kLightGreen, "light green", 10, 85, 255, 85},
    {kLightCyan, "light cyan", 14, 85, 255, 255},
    {kLightRed, "light red", 9, 255, 85, 85},
    {kLightMagenta, "light magenta", 13, 255, 85, 255},
    {kYellow, "yellow", 11, 255, 255, 85},
    {kWhite, "white", 15, 255, 255, 255},
}};

// Each colour in its place, each ANSI colour once, bright colours bright in both.
constexpr bool DosColorTableIsSound() {
  for (std::size_t i = 0; i < kDosColors.size(); ++i) {
    if (kDosColors[i].color != static_cast<int>(i)) return false;
    if ((kDosColors[i].ansi & 8) != (kDosColors[i].color & 8)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kDosColors[j].ansi == kDosColors[i].ansi) return false;
  }
  return true;
}
static_assert(DosColorTableIsSound());

// The entry of a text colour (0-15; higher bits are ignored).
constexpr const DosColorEntry& DosColorOf(int color) {
  return kDosColors[static_cast<unsigned>(color) & 15];
}

// The SGR parameter that sets `color` as the foreground (30-37, 90-97) or background (40-47,
// 100-107) in an ANSI terminal.
constexpr int AnsiForeground(int color) {
  const int ansi = DosColorOf(color).ansi;
  return ansi < 8 ? 30 + ansi : 90 + ansi - 8;
}
constexpr int AnsiBackground(int color) {
  return AnsiForeground(color) + 10;
}

}  // namespace bivak
