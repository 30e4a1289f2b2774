// Whether the catalogue tool's places of a program's captions agree with what the program drew,
// so that the tool measures every translated caption where it stands. A test that includes it
// links bivak_caption_places (and bivak_game, whose slide show pages the places take).
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/machine/screen_record.h"
#include "tools/catalogue/caption_places.h"

namespace bivak::test {

// Whether `place` is where `text` was drawn: its font, size and Czech text (or its start, when
// the program writes on after it), at its x or a shadow's few pixels off (a centred one
// anywhere).
inline bool DrawnAt(const catalogue::CaptionPlace& place, const ScreenText& text) {
  const bool same_text = text.text == place.czech ||
                         (!place.followed_by.empty() && text.text.starts_with(place.czech));
  return same_text && text.font == place.font && text.size == place.size &&
         (place.anchor == catalogue::Anchor::kCentred || std::abs(text.x - place.x) <= 3);
}

// Empty when every place of `program` was drawn on one of `screens` and every text drawn there
// has a place, but for those starting with one of `untranslated` (a file's name, a number);
// else what disagrees.
inline std::string PlacesDisagreements(std::string_view program,
                                       const std::vector<std::vector<ScreenText>>& screens,
                                       const std::vector<std::string_view>& untranslated) {
  std::string problems;
  const auto drawn = [&](const catalogue::CaptionPlace& place) {
    for (const auto& texts : screens)
      for (const ScreenText& text : texts)
        if (DrawnAt(place, text)) return true;
    return false;
  };
  for (const catalogue::CaptionPlace& place : catalogue::CaptionPlaces())
    if (place.program == program && !drawn(place))
      problems += "not drawn where its place says: " + KamenickyToUtf8(place.czech) + "\n";
  for (const auto& texts : screens) {
    for (const ScreenText& text : texts) {
      bool placed = false;
      for (const catalogue::CaptionPlace& place : catalogue::CaptionPlaces())
        placed = placed || (place.program == program && DrawnAt(place, text));
      for (const std::string_view start : untranslated)
        placed = placed || text.text.starts_with(start);
      if (!placed)
        problems += "drawn at x " + std::to_string(text.x) +
                    " with no place: " + KamenickyToUtf8(text.text) + "\n";
    }
  }
  return problems;
}

}  // namespace bivak::test
