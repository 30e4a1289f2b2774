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

// A text of the text screen (Kamenický bytes): each of its lines within 79 columns, for the
// 80th makes the console wrap and the line's end then leaves an empty line; where the Czech
// fills all 80 columns (its line ended by the wrap), exactly 80.
void CheckTextScreenLine(const std::string& where, const std::string& czech,
                         const std::string& text, Problems& problems);

// A caption's translation (Kamenický bytes) in its place: every letter drawn by the place's
// font, or as a plain letter of it and an accent mark; its width, with what follows it, within
// the place.
void CheckCaption(const std::string& where, const CaptionPlace& place, const std::string& text,
                  const CaptionFonts& fonts, Problems& problems);

}  // namespace bivak::catalogue
