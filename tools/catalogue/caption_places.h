// Where each caption of the three programs stands on the graphics screen, so that the catalogue
// tool can tell whether a translation of it fits there and can be drawn.
#pragma once

#include <string_view>
#include <vector>

namespace bivak::catalogue {

enum class Anchor {
  kLeft,             // the text starts at x
  kCentred,          // the text is centred between left and right
  kCentredLikeCzech  // the text is centred where the Czech one, starting at x, stands centred
};

struct CaptionPlace {
  std::string_view program;  // "game", "teaser", "installer"
  std::string_view context;  // of its catalogue entry; empty for none
  std::string_view czech;    // its Czech text (Kamenický), the entry's msgid
  int font = 0;              // 1 triplex, 2 small, 3 sans serif
  int size = 0;
  Anchor anchor = Anchor::kLeft;
  int x = 0;
  int left = 0, right = 0;       // the columns its text may take, right exclusive
  std::string_view followed_by;  // what the program writes on after it ("10/10" after "Page ")
};

// Every caption of the programs that a catalogue translates.
const std::vector<CaptionPlace>& CaptionPlaces();

}  // namespace bivak::catalogue
