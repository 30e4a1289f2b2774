// The captions of the slide show, the teaser and the installer with their places. The slide
// show's pages come from its own table; the few other captions are written out here as their
// programs draw them (the tests caption_places_* compare them with what the programs draw).
#include "tools/catalogue/caption_places.h"

#include <array>

#include "game/bonus/slide_show_pages.h"
#include "platform/base/kamenicky.h"
#include "platform/graphics/graph.h"

namespace bivak::catalogue {
namespace {

constexpr int kScreenRight = 640;
// The installer's panel: inside its engraved line, columns 56 to 583.
constexpr int kPanelLeft = 56;
constexpr int kPanelRight = 584;
// The labels at x 105: "Soubor:" leaves the copied file's name, which follows it, its room.
constexpr int kFileLabelRight = 105 + 150;
constexpr int kCopiedLabelRight = 105 + 470;

constexpr Anchor kLeft = Anchor::kLeft;
constexpr Anchor kCentred = Anchor::kCentred;
constexpr Anchor kCentredLikeCzech = Anchor::kCentredLikeCzech;

constexpr std::array<CaptionPlace, 15> kDrawnCaptions = {{
    // The slide show's title page, each caption with its shadow two or three pixels to the
    // right (the title centred on the screen, so it takes twice that), and its closing word;
    // the page number stands after "Page ".
    {"game", "", "JESTRABWARE presents"_k, kTriplexFont, 4, kLeft, 145, 0, kScreenRight - 2, ""},
    {"game", "", "slide show"_k, kTriplexFont, 4, kLeft, 240, 0, kScreenRight - 2, ""},
    {"game", "", "O Jenickovi a Marence"_k, kTriplexFont, 5, kCentred, 0, 0, kScreenRight - 6, ""},
    {"game", "", "Page "_k, kSmallFont, 4, kLeft, 570, 0, kScreenRight, "10/10"_k},
    {"game", "", "KONEC"_k, kSansSerifFont, 10, kLeft, 140, 0, kScreenRight, ""},
    // The teaser's rising captions and its last line, in the panel right of the picture.
    {"teaser", "", "Prepare for"_k, kTriplexFont, 6, kLeft, 350, 0, kScreenRight, ""},
    {"teaser", "", "JESTRABWARE's"_k, kTriplexFont, 4, kLeft, 385, 0, kScreenRight, ""},
    {"teaser", "", "game"_k, kSansSerifFont, 6, kLeft, 430, 0, kScreenRight, ""},
    {"teaser", "", "KVORT"_k, kTriplexFont, 7, kLeft, 408, 0, kScreenRight, ""},
    {"teaser", "", "Bivak"_k, kTriplexFont, 5, kLeft, 445, 0, kScreenRight, ""},
    {"teaser", "", "The text adventure."_k, kTriplexFont, 3, kLeft, 390, 0, kScreenRight, ""},
    // The installer's panel: the title (its shadow two pixels to the right) and the heading
    // centred where the Czech ones stand, the labels at their left edge.
    {"installer", "", "Instalace programu KVORT,Bivak"_k, kTriplexFont, 4, kCentredLikeCzech, 65,
     kPanelLeft, kPanelRight - 2, ""},
    {"installer", "", "Kopiruje se na hard disk"_k, kSmallFont, 7, kCentredLikeCzech, 165,
     kPanelLeft, kPanelRight, ""},
    {"installer", "", "Soubor:"_k, kSmallFont, 6, kLeft, 105, kPanelLeft, kFileLabelRight, ""},
    {"installer", "", "Jiz nainstalovano:"_k, kSmallFont, 6, kLeft, 105, kPanelLeft,
     kCopiedLabelRight, ""},
}};

std::vector<CaptionPlace> Gather() {
  std::vector<CaptionPlace> places(kDrawnCaptions.begin(), kDrawnCaptions.end());
  for (const SlidePage& page : SlidePages)
    for (const CaptionLine& line : page.lines)
      places.push_back({"game", page.context, line.text, line.font, line.size, kLeft, line.x, 0,
                        kScreenRight, ""});
  return places;
}

}  // namespace

const std::vector<CaptionPlace>& CaptionPlaces() {
  static const std::vector<CaptionPlace> places = Gather();
  return places;
}

}  // namespace bivak::catalogue
