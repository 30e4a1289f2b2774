// The teaser run headless: its rises, clicks and pauses tone for tone, keys that cut rises
// short, the last screen, and the picture library's failures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/screen_words.h"
#include "platform/machine/machine.h"
#include "teaser/teaser.h"
#include "tests/show/show_test_support.h"
#include "tests/support/caption_places_check.h"
#include "tests/support/child_process.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// The y of the five rising captions.
constexpr std::array<int, 5> kRiseRows = {30, 120, 160, 230, 310};

// The teaser's speaker log; `cut` rises (the first ones) end after their first step.
ExpectedLog TeaserLog(int cut) {
  // Expected speaker entries and clock time. Each rise steps g from 48 down to its caption's row
  // in tens, rounded: y 30 gives 35 / 10 = 3, so g runs 48 to 3, 46 steps from 4800 Hz to 300 Hz.
  // A step turns the tone on and turns it off 1 ms later, at the same millisecond as the next
  // step's tone.
  ExpectedLog log;
  for (int i = 0; i < 5; ++i) {
    const int last = (kRiseRows[i] + 5) / 10;
    for (int g = 48; g >= last; --g) {
      log.tones.push_back({log.ms, 100 * g});
      log.tones.push_back({log.ms + 1, 0});
      log.ms += 1;
      // The break comes after the clock has moved, so a cut rise still costs 1 ms and leaves two
      // entries.
      if (i < cut) break;
    }
  }
  log.Click();
  log.Pause(200);
  log.Click();
  log.Pause(500);
  log.Pause(1000);
  for (int step = 0; step < 4; ++step) log.Pause(700);
  return log;
}

class TeaserTest : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    std::vector<FixturePicture> pictures;
    // The colour tells the pictures apart: figur81 to figur83 get 1 to 3, and so on down to
    // figur1, figur2 and figur3 with 10, 11 and 12.
    std::uint8_t color = 1;
    for (std::string suffix : {"8", "4", "2", ""})
      for (int k = 1; k <= 3; ++k)
        pictures.push_back({"figur" + suffix + std::to_string(k), 320, 154, color++});
    WritePictures(pictures);
    WritePalette("REKLAMA.PAL", 30);
  }
};

TEST_F(TeaserTest, RisesClicksAndPausesAsTheScriptGives) {
  // -1 means that TeaserMain returned by itself instead of throwing ProgramExit.
  EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
  const ExpectedLog expected = TeaserLog(0);
  EXPECT_EQ(Recorded().tones, expected.tones);
  EXPECT_EQ(Machine().clock_ms, expected.ms);
  // The five rises have 160 steps with two entries each, 320 in all; the remaining 4 come from
  // what follows the rises.
  EXPECT_EQ(Recorded().tones.size(), 2u * (46 + 37 + 33 + 26 + 18) + 4u);
  EXPECT_EQ(Recorded().text, "");
  // The last step's pictures stay, in graphics mode.
  EXPECT_TRUE(Machine().graphics_mode);
  // The values 10, 11 and 12 are the colours SetUp gave figur1, figur2 and figur3, the last set
  // written.
  EXPECT_EQ(Machine().framebuffer[1 * kScreenWidth + 1], 10);
  EXPECT_EQ(Machine().framebuffer[155 * kScreenWidth + 320], 11);
  EXPECT_EQ(Machine().framebuffer[462 * kScreenWidth + 1], 12);
}

TEST_F(TeaserTest, TheLastScreenReadsLineByLineWithItsAccents) {
  EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
  EXPECT_EQ(ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks),
            "Prepare for\nJESTRABWARE's\ngame\nKVOŘT\nBivák\nThe text adventure.");
}

// The catalogue tool measures each translated caption where the teaser draws the Czech one.
TEST_F(TeaserTest, TheCatalogueToolKnowsWhereEveryCaptionStands) {
  EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
  EXPECT_EQ(PlacesDisagreements("teaser", {DrawnScreenWords.texts}, {}), "");
}

// In a translation the names stand plain, as in its title, so neither the marks nor their
// clicks come; the rest is the script as it is, each language's words its golden file
// (show_LL/teaser.txt).
TEST_F(TeaserTest, InATranslationTheScreenReadsAsWrittenForIt) {
  for (const char* language : {"en", "de", "sk"}) {
    SCOPED_TRACE(language);
    ResetMachine();
    ResetRecording();
    test::ScopedSettings settings;
    settings.Change([&](Settings& s) { s.language = language; });
    EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
    const std::string words = ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks);
    const std::string difference = test::CompareWithGolden(
        std::string(BIVAK_EXPECTED_DIR) + "/show_" + language + "/teaser.txt", words + "\n");
    EXPECT_TRUE(difference.empty()) << difference;
    ExpectedLog expected = TeaserLog(0);
    expected.tones.resize(expected.tones.size() - 4);  // the two clicks
    EXPECT_EQ(Recorded().tones, expected.tones);
    EXPECT_EQ(Machine().clock_ms, expected.ms - 2 * 10 - 200 - 500);
  }
}

TEST_F(TeaserTest, EachWaitingKeyCutsOneRiseShort) {
  Machine().keys.Push('a');
  Machine().keys.Push('b');
  EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
  // Two keys shorten the first two rises from 92 and 74 entries to 2 each.
  EXPECT_EQ(Recorded().tones, TeaserLog(2).tones);
  EXPECT_TRUE(Machine().keys.empty());
}

TEST_F(TeaserTest, AMissingPictureNameEndsWithExitCode2) {
  // This replaces the twelve pictures from SetUp, leaving figur83 as the first name that cannot be
  // found.
  WritePictures({{"figur81", 4, 4, 1}, {"figur82", 4, 4, 2}});
  EXPECT_EQ(ExitCodeOf(TeaserMain), 2);
  EXPECT_EQ(Recorded().text, "FIGUR83 nenalezen v katalogu!\nPožádejte autora o výměnu souboru.\n");
}

TEST_F(TeaserTest, MissingFilesAreReportedAndTheTeaserGoesOn) {
  Remove("REKLAMA.PAL");
  Remove("BIVAK.PIC");
  EXPECT_EQ(ExitCodeOf(TeaserMain), -1);
  std::string expected = "Nenalezen soubor palety.\nPožádejte autora o něj.\n";
  // One message for each of the 4 x 3 pictures, while the palette is reported once.
  for (int i = 0; i < 12; ++i)
    expected += "Nenalezen soubor s obrázky: BIVAK.PIC\nPožádejte o něj autora.\n";
  EXPECT_EQ(Recorded().text, expected);
  EXPECT_EQ(Recorded().tones, TeaserLog(0).tones);
}

// Every step of the rising captions, at each pause: the screens and the drawing charged are those
// of the golden file.
TEST_F(TeaserTest, EveryRisingStepShowsTheScreenAndCostOfTheGoldenFile) {
  StepRecorder& recorder = InstallStepRecorder("");
  ASSERT_EQ(ExitCodeOf(TeaserMain), -1);
  const std::string difference = test::CompareWithGolden(
      std::string(BIVAK_EXPECTED_DIR) + "/show/teaser_steps.txt", recorder.steps);
  EXPECT_TRUE(difference.empty()) << difference;
}

// The real program, headless, on the data folder: its speaker log file line for line.
TEST(TeaserProgram, HeadlessSpeakerLogMatchesTheScript) {
  const std::filesystem::path data = BIVAK_DATA_DIR;
  if (!std::filesystem::exists(data / "BIVAK.PIC") || !std::filesystem::exists(data / "VGA.DRV"))
    GTEST_SKIP() << "the data folder is not built yet";
  test::TempFolder folder;
  const std::string log = folder / "speaker.log";
  // RunChild drops an inherited BIVAK_SPEAKER_LOG before it sets this one.
  const test::ChildRun run = test::RunChild((data / "teaser").string(), {}, "",
                                            {{"BIVAK_SPEAKER_LOG", log}}, data.string());
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::string expected;
  for (const Tone& tone : TeaserLog(0).tones)
    expected += std::to_string(tone.ms) + " " + std::to_string(tone.hz) + "\n";
  EXPECT_EQ(test::ReadWholeFile(log), expected);
}

}  // namespace
}  // namespace bivak::test
