// The teaser's script: panel, rising captions, silent marks with their clicks, picture steps.
#include "teaser/teaser.h"

#include <array>
#include <vector>

#include "pictures/captions.h"
#include "pictures/graphics_init.h"
#include "pictures/letter_marks.h"
#include "pictures/palette.h"
#include "pictures/picture_store.h"
#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/graphics/graph.h"
#include "platform/sound/speaker.h"
#include "platform/text/timer.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kClickHz = 1000;
constexpr int kClickMs = 10;
constexpr int kStepPauseMs = 700;

struct RisingCaption {
  int x, y, color, font, size;
  std::string_view text;
};

constexpr std::array<RisingCaption, 5> kRisingCaptions = {{
    // Translators: the five captions read "Prepare for JESTRABWARE's game KVORT Bivak", one a
    // line in the panel right of the picture; keep each within the screen.
    {350, 30, 4, kTriplexFont, 6, Mark("Prepare for"_k)},
    {385, 120, 6, kTriplexFont, 4, Mark("JESTRABWARE's"_k)},
    {430, 160, 7, kSansSerifFont, 6, Mark("game"_k)},
    {408, 230, 13, kTriplexFont, 7, Mark("KVORT"_k)},
    {445, 310, 3, kTriplexFont, 5, Mark("Bivak"_k)},
}};

// The teaser's marks are silent; it sounds the click itself.
void Click() {
  SpeakerOn(kClickHz);
  Pause(kClickMs);
  SpeakerOff();
}

void ShowMarks() {
  DrawCaron(495, 245, 10);
  Click();
  Pause(200);
  // The acute of Bivák stands on its a; the period screen had it 32 pixels to the left, over
  // the i and the v, where it reads as no Czech letter at all.
  DrawAcute(515, 325, 8);
  Click();
  Pause(500);
}

// A translation's accented letters get their marks as the Czech names do, each with its click
// and a pause, in the colour of their caption; the last one is followed by the Czech marks'
// longer pause.
void ShowMarksOf(const std::vector<PlacedMark>& marks, int color) {
  for (const PlacedMark& mark : marks) {
    DrawPlacedMark(mark, color);
    Click();
    Pause(200);
  }
}

void ShowTranslationMarks() {
  bool any = false;
  for (const RisingCaption& caption : kRisingCaptions) {
    const auto marks =
        MarksOfText(caption.x, caption.y, caption.font, caption.size, Tr(caption.text));
    ShowMarksOf(marks, caption.color);
    any = any || !marks.empty();
  }
  if (any) Pause(300);
}

}  // namespace

void ShowPictureStep(std::string_view suffix) {
  static constexpr std::array<std::int16_t, 3> kRows = {1, 155, 309};
  for (int k = 1; k <= 3; ++k) {
    PictureName = "figur"_k;
    PictureName.Append(suffix.substr(0, 1));
    const char digit = static_cast<char>('0' + k);
    PictureName.Append(std::string_view(&digit, 1));
    PictureX = 1;
    PictureY = kRows[k - 1];
    LoadAndDrawPicture();
  }
  Pause(kStepPauseMs);
}

void TeaserMain() {
  DriverPath = ""_k;
  InitGraphics();
  SetFillStyle(kLightBackslashFill, 15);
  Bar(0, 0, 321, 464);
  PaletteName = "REKLAMA.PAL"_k;
  LoadPalette();
  SetColor(15);
  for (const RisingCaption& caption : kRisingCaptions) {
    RiseCaption(caption.x, caption.y, caption.color, caption.font, caption.size,
                BaseLetters(Tr(caption.text)));
  }
  // The marks complete the Czech names, drawn by hand; a translation's where its letters stand.
  if (CzechShown()) {
    ShowMarks();
  } else {
    ShowTranslationMarks();
  }
  const std::string_view tagline = Tr("The text adventure."_k);
  SetColor(8);
  SetTextStyle(kTriplexFont, kHorizontalDirection, 3);
  OutTextXY(390, 380, BaseLetters(tagline));
  ShowMarksOf(MarksOfText(390, 380, kTriplexFont, 3, tagline), 8);
  Pause(1000);
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  for (std::string_view suffix : {"8"_k, "4"_k, "2"_k, ""_k}) ShowPictureStep(suffix);
  // Graphics stays on: the last pictures remain on the screen.
}

}  // namespace bivak
