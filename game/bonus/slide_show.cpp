// The bonus slide show: title page, ten typed pages and "KONEC", each left with ENTER.
#include "game/bonus/slide_show.h"

#include "game/bonus/slide_show_pages.h"
#include "game/flow.h"
#include "pictures/captions.h"
#include "pictures/graphics_init.h"
#include "pictures/letter_marks.h"
#include "pictures/palette.h"
#include "pictures/picture_store.h"
#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/graphics/graph.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/timer.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kTitlePauseMs = 500;
constexpr int kClosingPauseMs = 500;

// The ENTER of a page. What is typed before it is read and dropped without echo, so nothing
// lands on the picture; the scan code of an extended key is dropped with its 0.
void WaitForEnterSilently() {
  for (;;) {
    const char key = ReadKeyPress();
    if (key == kEnterKey) return;
    if (key == 0) ReadKeyPress();
  }
}

void DrawMark(MarkKind kind, int x, int y, int color) {
  switch (kind) {
    case MarkKind::kAcute:
      DrawAcute(x, y, color);
      break;
    case MarkKind::kCaron:
      DrawCaron(x, y, color);
      break;
    case MarkKind::kRing:
      DrawRing(x, y, color);
      break;
  }
}

void ShowTitlePage() {
  PaletteName = "BEGIN.PAL"_k;
  LoadPalette();
  // The censor's stamp has words on it: each language names the strips that carry its own.
  static constexpr std::array<std::string_view, 3> kCensored = {
      // Translators: the censored title picture's top strip, with the censor's stamp in your
      // language (art/README.md tells how a stamp is drawn); while there is none, keep the
      // Czech name: the Czech stamp is shown.
      MarkIn("censored title picture", "beginc1"_k),
      // Translators: the censored title picture's middle strip (see its top strip).
      MarkIn("censored title picture", "beginc2"_k),
      // Translators: the censored title picture's bottom strip (see its top strip).
      MarkIn("censored title picture", "beginc3"_k)};
  static constexpr std::array<std::string_view, 3> kUncensored = {"begin1"_k, "begin2"_k,
                                                                  "begin3"_k};
  for (int i = 0; i < 3; ++i) {
    PictureX = 160;
    PictureY = static_cast<std::int16_t>(1 + 160 * i);
    ShowPicture(UncensoredPictures ? kUncensored[i] : TrIn("censored title picture", kCensored[i]));
  }
  // Every caption and mark has its shadow in colour 0 first, down and to the right. A
  // translation's accented letters get their marks after each caption; the Czech captions are
  // plain letters, completed by the marks drawn by hand.
  // Translators: at the top of the title, from x 145: at most 495 pixels, about 28 letters.
  TypeMarkedCaption(0, 147, 2, kTriplexFont, 4, Tr("JESTRABWARE presents"_k));
  TypeMarkedCaption(7, 145, 0, kTriplexFont, 4, Tr("JESTRABWARE presents"_k));
  Pause(kTitlePauseMs);
  // Translators: below the line above, from x 240: at most 400 pixels, about 23 letters.
  TypeMarkedCaption(0, 242, 52, kTriplexFont, 4, Tr("slide show"_k));
  TypeMarkedCaption(15, 240, 50, kTriplexFont, 4, Tr("slide show"_k));
  Pause(kTitlePauseMs);
  // Translators: the fairy tale's title, centred on the screen in large letters: at most 640
  // pixels, about 28 letters.
  const std::string_view title = Tr("O Jenickovi a Marence"_k);
  if (!CzechShown()) {
    const int x = CentredCaptionX(kTriplexFont, 5, BaseLetters(title));
    TypeMarkedCaption(0, x + 3, 403, kTriplexFont, 5, title);
    TypeMarkedCaption(15, x, 400, kTriplexFont, 5, title);
  } else {
    TypeCaption(0, 93, 403, kTriplexFont, 5, title);
    TypeCaption(15, 90, 400, kTriplexFont, 5, title);
    DrawCaron(228, 421, 0);
    DrawCaron(225, 418, 15);
    DrawCaron(450, 421, 0);
    DrawCaron(447, 418, 15);
    DrawAcute(209, 420, 0);
    DrawAcute(206, 417, 15);
  }
  WaitForEnterSilently();
  ClearViewPort();
}

void ShowPage(int number, const SlidePage& page) {
  PaletteName = page.palette;
  LoadPalette();
  SetFillStyle(kInterleaveFill, page.backdrop_color);
  Bar(page.backdrop_x1, page.backdrop_y1, page.backdrop_x2, page.backdrop_y2);
  for (int i = 0; i < page.picture_count; ++i) {
    PictureX = page.pictures[i].x;
    PictureY = page.pictures[i].y;
    ShowPicture(page.pictures[i].name);
  }
  for (const CaptionLine& line : page.lines) {
    TypeMarkedCaption(line.color, line.x, line.y, line.font, line.size,
                      TrIn(page.context, line.text));
    // The marks drawn by hand complete the Czech words.
    if (!CzechShown()) continue;
    for (int m = 0; m < line.mark_count; ++m)
      DrawMark(line.marks[m].kind, line.marks[m].x, line.marks[m].y, line.color);
  }
  // Translators: small, at x 570 before the page's number ("Page 10/10"): with the number at
  // most 70 pixels, about 5 letters and a space (which is why the Czech keeps "Page").
  ShortString footer(Tr("Page "_k));
  if (number >= 10) footer.Append(std::string_view(&"0123456789"[number / 10], 1));
  footer.Append(std::string_view(&"0123456789"[number % 10], 1));
  footer.Append("/10"_k);
  TypeMarkedCaption(15, 570, 460, kSmallFont, 4, footer);
}

}  // namespace

void RunBonusSlideShow() {
  MarksClick = true;  // the game's marks click
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  DriverPath = ""_k;
  InitGraphics();
  ShowTitlePage();
  for (int number = 1; number <= kSlidePageCount; ++number) {
    ShowPage(number, SlidePages[number - 1]);
    if (number < kSlidePageCount) {
      WaitForEnterSilently();
      ClearViewPort();
    }
  }
  // The last page stays: the closing word is typed over it.
  Pause(kClosingPauseMs);
  // Translators: typed large at x 140 below the page's last line, which it completes ("A to už
  // je vlastně KONEC"): at most 500 pixels, about 9 capitals; keep that last line short enough
  // to leave it room.
  TypeMarkedCaption(8, 140, 300, kSansSerifFont, 10, Tr("KONEC"_k));
  WaitForEnterSilently();
  CloseGraph();
  EndLine();
  EndLine();
  EndLine();
}

}  // namespace bivak
