// The installer's graphics screen: golden snapshots with the bars part-way and full, and the
// bar lengths after given byte counts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "installer/install_screen.h"
#include "installer/install_state.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/screen_words.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_record.h"
#include "tests/installer/expected_file.h"
#include "tests/support/caption_places_check.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// The screen as a person sees it, against tests/expected/installer/`name`.
void ExpectScreenMatchesGolden(const std::string& name) {
  EXPECT_EQ(CompareScreenWithGolden(ExpectedPath(name), Machine()), "");
}

// The pixels between the ink of the label "Soubor:" (drawn at 105, 195) and the ink of the
// file's name after it on its row; -1 when either is missing.
int GapAfterFileLabel() {
  int label_right = -1;
  int name_left = -1;
  for (const ScreenText& text : DrawnScreenWords.texts) {
    if (text.y != 195) continue;
    for (const ScreenLetter& letter : text.letters) {
      if (!letter.ink) continue;
      if (text.x == 105) label_right = std::max(label_right, letter.ink_right);
      if (text.x > 105 && (name_left < 0 || letter.ink_left < name_left))
        name_left = letter.ink_left;
    }
  }
  return label_right < 0 || name_left < 0 ? -1 : name_left - label_right;
}

// Returns the raw framebuffer value, a colour number rather than RGB. Rows lie one after another,
// kScreenWidth values each. Nothing checks the range, so x and y must be on the screen.
int PixelAt(int x, int y) {
  return Machine().framebuffer[y * kScreenWidth + x];
}

// Each test starts with graphics on and the fixed part of the screen drawn, but no file panel: a
// test calls DrawFilePanel for a file, then ShowProgress to move the bars.
class InstallerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFakeFrontend();
    // The palette is read from the current directory, the driver and fonts from A:.
    std::filesystem::copy_file(std::string(BIVAK_TEST_DATA_DIR) + "/INSTALL.PAL",
                               folder.path() / "INSTALL.PAL");
    // The folder must be entered after the palette is copied into it and before the drawing below,
    // which needs it as the current directory.
    folder.Enter();
    settings.Change([](Settings& s) { s.drives[0] = BIVAK_TEST_DATA_DIR; });  // A:
    int driver = kDetectDriver;
    int mode = 0;
    InitGraph(driver, mode, "A:\\");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without
    // graphics.
    ASSERT_EQ(GraphResult(), 0);
    // The list is a global shared by the tests of this process, so it is cleared before its first
    // two entries are set.
    InstallFileList = {};
    InstallFileList[0] = std::string_view("BIVAK.PIC");
    InstallFileList[1] = std::string_view("START.BAT");
    DrawInstallerScreen();
  }
  void TearDown() override { CloseGraph(); }

  // UpdateProgressBars takes no arguments and works from these globals, so all four are set first.
  // The first pair drives the file bar, the second the overall bar.
  void ShowProgress(std::int64_t file_done, std::int64_t file_size, std::int64_t total_done,
                    std::int64_t total) {
    BytesCopiedFile = file_done;
    SourceSize = file_size;
    BytesCopiedTotal = total_done;
    ExpectedTotalBytes = total;
    UpdateProgressBars();
  }

  TempFolder folder;
  test::ScopedSettings settings;
};

// The black labels on the panel are read, its title's black copy over its shadow once, and
// each file's name in place of the one before.
TEST_F(InstallerScreenTest, TheScreenReadsTopToBottomWithTheFileBeingCopied) {
  const std::string words = [] {
    return ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks);
  }();
  EXPECT_EQ(words,
            "Instalace programu KVOŘT,Bivák\nKopíruje se na hard disk\nSoubor:\n"
            "Již nainstalováno:");
  for (const char* name : {"BIVAK.PIC", "START.BAT"}) {
    DrawFilePanel(std::string_view(name) == "BIVAK.PIC" ? 0 : 1);
    EXPECT_EQ(ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks),
              std::string("Instalace programu KVOŘT,Bivák\nKopíruje se na hard disk\nSoubor: ") +
                  name + "\n0% 50% 100%\nJiž nainstalováno:\n0% 50% 100%");
  }
}

// The catalogue tool measures each translated caption where the installer draws the Czech one.
TEST_F(InstallerScreenTest, TheCatalogueToolKnowsWhereEveryCaptionStands) {
  DrawFilePanel(0);
  EXPECT_EQ(PlacesDisagreements("installer", {DrawnScreenWords.texts},
                                {"BIVAK.PIC", "0%", "50%", "100%"}),
            "");
}

TEST_F(InstallerScreenTest, BarsPartWay) {
  DrawFilePanel(0);
  // Two blocks of 61,440 are 122,880 of 200,000 bytes, or 264 of 430 pixels; 500,000 of 1,255,394
  // gives 171.
  ShowProgress(2 * 61'440, 200'000, 500'000, 1'255'394);
  ExpectScreenMatchesGolden("screen_partway.png");
}

TEST_F(InstallerScreenTest, BarsFull) {
  DrawFilePanel(0);
  // The two files add up: 1,100,000 + 155,394 = 1,255,394. So the overall bar is full only after
  // the second call, while the file bar fills twice.
  ShowProgress(200'000, 200'000, 1'100'000, 1'255'394);
  DrawFilePanel(1);
  ShowProgress(155'394, 155'394, 1'255'394, 1'255'394);
  ExpectScreenMatchesGolden("screen_full.png");
}

// In a translation the title and heading stand centred where the Czech ones are, with the
// marks of its own letters, and the file's name follows its shorter label as closely as the
// Czech one does; the screen is its golden picture (screen_full_LL.png).
TEST_F(InstallerScreenTest, InATranslationTheScreenReadsAsWrittenForIt) {
  DrawFilePanel(1);
  const int czech_gap = GapAfterFileLabel();
  ASSERT_GT(czech_gap, 0);
  const struct {
    const char* language;
    std::vector<const char*> words, czech_words;
  } kEditions[] = {
      // The title's comma is as wide as a comma and a space, as it is in Czech.
      {"en",
       {"Installing KVORT,Bivak", "Copying to the hard disk", "File: START.BAT",
        "Installed so far:"},
       {"Instalace", "Kopiruje", "Soubor", "nainstalov", "Kopíruje"}},
      {"de",
       {"Installation von KVORT,Bivak", "Wird auf die Festplatte kopiert", "Datei: START.BAT",
        "Bereits installiert:"},
       {"Instalace", "Kopiruje", "Soubor", "nainstalov", "Kopíruje"}},
      {"sk",
       {"Inštalácia programu KVORT,Bivak", "Kopíruje sa na hard disk", "Súbor: START.BAT",
        "Už nainštalované:"},
       {"Instalace", "Kopíruje se", "Soubor", "nainstalov", "Již"}},
  };
  for (const auto& edition : kEditions) {
    SCOPED_TRACE(edition.language);
    settings.Change([&](Settings& s) { s.language = edition.language; });
    ClearViewPort();
    DrawInstallerScreen();
    DrawFilePanel(0);
    ShowProgress(200'000, 200'000, 1'100'000, 1'255'394);
    DrawFilePanel(1);
    ShowProgress(155'394, 155'394, 1'255'394, 1'255'394);
    ExpectScreenMatchesGolden("screen_full_" + std::string(edition.language) + ".png");
    const std::string words = ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks);
    for (const char* translated : edition.words)
      EXPECT_NE(words.find(translated), std::string::npos) << translated << " in " << words;
    EXPECT_EQ(GapAfterFileLabel(), czech_gap);
    for (const char* czech : edition.czech_words)
      EXPECT_EQ(words.find(czech), std::string::npos) << czech << " in " << words;
  }
}

TEST_F(InstallerScreenTest, TheFileBarStartsEmptyWhileTheOverallBarKeepsItsLength) {
  DrawFilePanel(0);
  ShowProgress(100, 200, 600, 1'000);  // 215 and 258 pixels
  // Colour 11 is the filled part, 13 the empty one. A length of 215 fills the columns from
  // kBarLeft to kBarLeft + 215, both included. Row 260 crosses the file bar, row 370 the overall
  // bar.
  EXPECT_EQ(PixelAt(kBarLeft + 215, 260), 11);
  EXPECT_EQ(PixelAt(kBarLeft + 216, 260), 13);
  EXPECT_EQ(PixelAt(kBarLeft + 258, 370), 11);
  EXPECT_EQ(PixelAt(kBarLeft + 259, 370), 13);
  // No ShowProgress follows: drawing the panel for the next file must itself empty the file bar
  // and leave the overall bar at 258.
  DrawFilePanel(1);
  for (int x = kBarLeft; x <= kBarLeft + kBarWidth; ++x) {
    ASSERT_EQ(PixelAt(x, 260), 13) << x;
    ASSERT_EQ(PixelAt(x, 370), x <= kBarLeft + 258 ? 11 : 13) << x;
  }
}

// Follows from the fill including its end column: length 0 still covers the column at kBarLeft.
TEST_F(InstallerScreenTest, ALengthOfZeroStillPaintsTheFirstColumn) {
  DrawFilePanel(0);
  ShowProgress(0, 1'000, 0, 100'000);
  EXPECT_EQ(PixelAt(kBarLeft, 260), 11);
  EXPECT_EQ(PixelAt(kBarLeft + 1, 260), 13);
  EXPECT_EQ(PixelAt(kBarLeft, 370), 11);
  EXPECT_EQ(PixelAt(kBarLeft + 1, 370), 13);
}

TEST(BarLength, RoundsHalvesAwayFromZero) {
  // The full length is 430, so 1 of 860 is exactly half a pixel. Rounding halves to even would
  // give 0 for 0.5 and 2 for 2.5; the table wants 1 and 3. One byte short of the total already
  // rounds to a full bar.
  const struct {
    std::int64_t done, total;
    int length;
  } cases[] = {
      {0, 1'000, 0},
      {1, 860, 1},  // exactly 0.5
      {1, 861, 0},  // just under
      {3, 860, 2},  // 1.5
      {5, 860, 3},  // 2.5
      {100, 200, 215},
      {61'440, 1'255'394, 21},  // 21.04
      {1'255'393, 1'255'394, 430},
      {1'252'475, 1'255'394, 429},  // 429.0002
      {1'252'474, 1'255'394, 429},  // 428.9998
      {1'255'394, 1'255'394, 430},
      {2'000'000, 1'255'394, 430},          // more than expected stays inside the frame
      {0, 0, 430},                          // an empty file is done as soon as it is copied
      {4'000'000'000, 8'000'000'000, 215},  // far beyond 32 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
    EXPECT_EQ(BarLength(c.done, c.total), c.length);
  }
}

}  // namespace
}  // namespace bivak::test
