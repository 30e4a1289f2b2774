// Drawing the installer's graphics screen and advancing its progress bars.
#include "installer/install_screen.h"

#include "installer/install_state.h"
#include "pictures/captions.h"
#include "pictures/letter_marks.h"
#include "pictures/palette.h"
#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/graphics/graph.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

void FillBar(int x1, int y1, int x2, int y2, int color) {
  SetFillStyle(kSolidFill, color);
  Bar(x1, y1, x2, y2);
}

void DrawBackgroundAndPanel() {
  // Ten bands of 48 rows; each band's last row is painted over by the next one.
  for (int i = 0; i <= 9; ++i) FillBar(0, 48 * i, 639, 48 * i + 48, i);
  FillBar(40, 50, 599, 439, 13);

  // Bevel, five pixels wide: lit top and left, shaded bottom and right.
  SetColor(11);
  for (int k = 0; k <= 4; ++k) {
    Line(40, 50 + k, 599 - k, 50 + k);
    Line(40 + k, 50, 40 + k, 438 - k);
  }
  SetColor(12);
  for (int k = 0; k <= 4; ++k) {
    Line(40 + k, 439 - k, 599, 439 - k);
    Line(599 - k, 51 + k, 599 - k, 439);
  }

  // Engraved line 14 pixels inside the panel's edge.
  SetColor(12);
  Line(54, 64, 585, 64);
  Line(54, 65, 584, 65);
  Line(54, 64, 54, 424);
  Line(55, 64, 55, 423);
  SetColor(11);
  Line(54, 425, 585, 425);
  Line(55, 424, 585, 424);
  Line(585, 65, 585, 425);
  Line(584, 66, 584, 425);
}

// The x that centres `text` where `czech` stands at `czech_x`, in the current text style; the
// Czech itself stays where it is.
int CentredLikeCzech(int czech_x, std::string_view czech, std::string_view text) {
  return czech_x + (TextWidth(czech) - TextWidth(BaseLetters(text))) / 2;
}

// The label before the file's name, whose width places the name after it.
// Translators: the label before the name of the file being copied, at x 105; the name follows
// it: at most 150 pixels, about 20 letters.
constexpr std::string_view kFileLabel = Mark("Soubor:"_k);

void DrawTitleAndLabels() {
  // The title twice: a colour-12 shadow two pixels below and right of the black copy.
  // Translators: the title, in large type centred where the Czech stands: at most 520 pixels,
  // about 28 letters. This type's comma is as wide as a comma and a space, so no space follows
  // it ("KVORT,Bivak" shows as "KVORT, Bivak").
  constexpr std::string_view kTitle = Mark("Instalace programu KVORT,Bivak"_k);
  const std::string_view title = Tr(kTitle);
  // The marks drawn by hand complete the Czech words; a translation's accented letters get
  // theirs where its letters stand.
  const bool czech = CzechShown();
  SetTextStyle(kTriplexFont, kHorizontalDirection, 4);
  const int title_x = CentredLikeCzech(65, kTitle, title);
  OutMarkedText(title_x + 2, 71, kTriplexFont, 4, 12, title);
  if (czech) DrawCaron(432, 76, 12);
  if (czech) DrawAcute(527, 82, 12);
  OutMarkedText(title_x, 69, kTriplexFont, 4, 0, title);
  if (czech) DrawCaron(430, 74, 0);
  if (czech) DrawAcute(525, 80, 0);

  // Translators: the heading below the title, centred where the Czech stands: at most 500
  // pixels, about 40 letters.
  constexpr std::string_view kHeading = Mark("Kopiruje se na hard disk"_k);
  const std::string_view heading = Tr(kHeading);
  SetTextStyle(kSmallFont, kHorizontalDirection, 7);
  const int heading_x = CentredLikeCzech(165, kHeading, heading);
  OutMarkedText(heading_x, 131, kSmallFont, 7, 4, heading);
  if (czech) TinyAcute(204, 136, 6);
  OutMarkedText(heading_x, 130, kSmallFont, 7, 9, heading);
  if (czech) TinyAcute(204, 135, 8);

  OutMarkedText(105, 195, kSmallFont, 6, 15, Tr(kFileLabel));
  // Translators: the label above the bar of the whole installation, at x 105: at most 470
  // pixels, about 60 letters.
  OutMarkedText(105, 305, kSmallFont, 6, 15, Tr("Jiz nainstalovano:"_k));
  if (czech) TinyCaron(126, 311, 15);
  if (czech) TinyAcute(241, 311, 15);
}

// Where the file's name stands: after the label, as far from it as in Czech (at x 180).
int FileNameX() {
  SetTextStyle(kSmallFont, kHorizontalDirection, 6);
  return 180 + TextWidth(BaseLetters(Tr(kFileLabel))) - TextWidth(kFileLabel);
}

// Percent labels above a bar whose frame starts at row `label_y` + 32.
void DrawPercentLabels(int label_y) {
  OutTextXY(95, label_y, "0%"_k);
  OutTextXY(307, label_y, "50%"_k);
  OutTextXY(515, label_y, "100%"_k);
}

}  // namespace

void DrawInstallerScreen() {
  PaletteName = "INSTALL.PAL"_k;
  LoadPalette();
  DrawBackgroundAndPanel();
  DrawTitleAndLabels();
}

void DrawFilePanel(int index) {
  const int name_x = FileNameX();
  FillBar(name_x - 5, 195, name_x + 220, 217, 13);  // erases the previous name
  SetColor(14);
  SetTextStyle(kSmallFont, kHorizontalDirection, 6);
  OutTextXY(name_x, 195, InstallFileList[index]);

  SetColor(0);
  SetTextStyle(kSmallFont, kHorizontalDirection, 5);
  // File bar: frame, ticks through it (the long ones at the ends and the half), labels.
  Rectangle(99, 249, 531, 271);
  for (int x : {100, 315, 530}) Line(x, 235, x, 285);
  for (int x : {208, 423}) Line(x, 240, x, 280);
  DrawPercentLabels(217);
  FillBar(kBarLeft, kFileBarTop, kBarLeft + kBarWidth, kFileBarBottom, 13);

  // Overall bar: the ticks stop at its frame, for its inside keeps what earlier files filled.
  Rectangle(99, 359, 531, 381);
  for (int x : {100, 315, 530}) {
    Line(x, 345, x, 359);
    Line(x, 381, x, 395);
  }
  for (int x : {208, 423}) {
    Line(x, 350, x, 359);
    Line(x, 381, x, 390);
  }
  DrawPercentLabels(327);
}

int BarLength(std::int64_t done, std::int64_t total) {
  if (total <= 0 || done >= total) return kBarWidth;
  if (done <= 0) return 0;
  // round(430 * done / total) with halves up, in integers (64 bits: no overflow on big files).
  return static_cast<int>((2 * kBarWidth * done + total) / (2 * total));
}

void UpdateProgressBars() {
  const int file_length = BarLength(BytesCopiedFile, SourceSize);
  const int overall_length = BarLength(BytesCopiedTotal, ExpectedTotalBytes);
  FillBar(kBarLeft, kFileBarTop, kBarLeft + file_length, kFileBarBottom, 11);
  FillBar(kBarLeft, kOverallBarTop, kBarLeft + overall_length, kOverallBarBottom, 11);
}

}  // namespace bivak
