// Whether a translation fits its place on the screen: a line of the 80-column text screen, or a
// caption on the graphics screen in its stroked font, whose every letter the fonts and the
// accent marks can draw.
#pragma once

#include <array>
#include <string>

#include "platform/graphics/stroke_font.h"
#include "tools/catalogue/caption_places.h"
#include "tools/catalogue/po_file.h"

namespace bivak::catalogue {

// The three stroked fonts by number less one: triplex, small, sans serif.
using CaptionFonts = std::array<StrokeFont, 3>;

// Reads TRIP.FNT, LITT.FNT and SANS.FNT from `folder`; false, with a problem, when one cannot
// be read.
bool LoadCaptionFonts(const std::string& folder, CaptionFonts& fonts, Problems& problems);

// The most columns a line of the entries of `context` may take, or 0 for entries that are no
// lines (the command reader's words, the play-again keys, picture names): 79 on the text screen,
// whose 80th column makes the console wrap and the line's end then leave an empty line; 45 in
// the installed FILE_ID.DIZ, a board's description.
int ColumnsOfLine(std::string_view context);

// Each line of the translation `text` (Kamenický bytes) within `columns`; but where a Czech
// line of the text screen fills all 80 columns, its line ended by the console's own wrap, the
// translation must fill them too.
void CheckLine(const std::string& where, int columns, const std::string& czech,
               const std::string& text, Problems& problems);

// A caption's translation (Kamenický bytes) in its place: every letter drawn by the place's
// font, or as a plain letter of it and an accent mark; its width, with what follows it, within
// the place.
void CheckCaption(const std::string& where, const CaptionPlace& place, const std::string& text,
                  const CaptionFonts& fonts, Problems& problems);

}  // namespace bivak::catalogue
