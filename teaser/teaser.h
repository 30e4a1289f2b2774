// The teaser: an animated advertisement screen for the game.
#pragma once

#include <string_view>

namespace bivak {

// Program entry of `teaser`: hatched panel, five rising captions with two marks and a subtitle,
// then four picture steps from coarse to sharp; ends with the last pictures left on screen.
void TeaserMain();

// Draws "figur" + suffix + "1" .. "3" at y 1, 155 and 309 and pauses 700 ms.
void ShowPictureStep(std::string_view suffix);

}  // namespace bivak
