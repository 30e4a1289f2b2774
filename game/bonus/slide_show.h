// The bonus slide show of the spell win: a title page and ten pages in 640 x 480 graphics.
#pragma once

namespace bivak {

// Switches to graphics, shows the title page and the ten pages (each left with ENTER),
// returns to text mode and prints three empty lines. Ends the program itself when graphics
// cannot be started (exit code 1) or a picture is missing from the catalogue (exit code 2).
void RunBonusSlideShow();

}  // namespace bivak
