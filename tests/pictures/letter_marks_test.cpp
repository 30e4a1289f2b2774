// A translation's accented letters on the captions: each drawn as a plain letter of the built
// stroked fonts and a mark over it, read back as the letter it is, in every font and size the
// programs' captions use; a sheet of them against a golden snapshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/captions.h"
#include "pictures/letter_marks.h"
#include "platform/base/kamenicky.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/screen_words.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_record.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// Every letter of the code page that a caption draws as a letter and a mark, and the sharp s,
// which the fonts draw themselves.
constexpr std::string_view kSmallLetters = "áäčďéěíĺľňóôöŕřšťúůüýžß";
constexpr std::string_view kCapitals = "ÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ";

struct Style {
  int font, size;
};

// Every font and size a caption of the programs is drawn in.
constexpr Style kCaptionStyles[] = {
    {kTriplexFont, 3}, {kTriplexFont, 4},   {kTriplexFont, 5},   {kTriplexFont, 6},
    {kTriplexFont, 7}, {kSansSerifFont, 6}, {kSansSerifFont, 8}, {kSansSerifFont, 10},
    {kSmallFont, 4},   {kSmallFont, 6},     {kSmallFont, 7},
};

class LetterMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frontend_ = &InstallFakeFrontend();
    folder_.Enter();
    for (const char* name : {"VGA.DRV", "TRIP.FNT", "LITT.FNT", "SANS.FNT"})
      std::filesystem::copy_file(std::filesystem::path(BIVAK_DATA_DIR) / name,
                                 folder_.path() / name);
    int driver = kDetectDriver;
    int mode = 0;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), 0);
    MarksClick = false;
  }
  void TearDown() override {
    CloseGraph();
    SetCurrentFrontend(nullptr);
  }

  static std::string Words() { return ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks); }

  FakeFrontend* frontend_ = nullptr;
  TempFolder folder_;
};

// Each letter apart, between two plain ones as in a word, so that its mark is read alone.
TEST_F(LetterMarksTest, EveryMarkedLetterReadsAsItselfInEveryCaptionStyle) {
  for (const Style& style : kCaptionStyles) {
    for (const std::string_view letters : {kSmallLetters, kCapitals}) {
      const std::string bytes = Utf8ToKamenicky(letters);
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        ClearViewPort();
        const std::string word = "n" + bytes.substr(i, 1) + "n";
        OutMarkedText(100, 200, style.font, style.size, 15, word);
        EXPECT_EQ(Words(), KamenickyToUtf8(word))
            << "font " << style.font << " size " << style.size;
      }
    }
  }
}

// Whole words, the marks of neighbouring letters drawn one after another.
TEST_F(LetterMarksTest, WordsOfSlovakAndGermanReadAsWritten) {
  for (const Style& style : kCaptionStyles) {
    for (const char* words : {"Tagsüber", "Größe: äöüß", "ÄÖÜ", "Ľúbostná báseň", "kôň ďateľ",
                              "Ĺ Ŕ ĺ ŕ Ô", "vŕba", "päťdesiat"}) {
      ClearViewPort();
      OutMarkedText(20, 200, style.font, style.size, 15, Utf8ToKamenicky(words));
      EXPECT_EQ(Words(), words) << "font " << style.font << " size " << style.size;
    }
  }
}

// A mark stands centred over its letter's ink, as the Czech marks are placed by hand.
TEST_F(LetterMarksTest, MarksStandCentredOverTheirLetters) {
  for (const Style& style : kCaptionStyles) {
    const std::string text = Utf8ToKamenicky("áčůäô ÁČŮÄÔ");
    SetTextStyle(style.font, kHorizontalDirection, style.size);
    const std::vector<ScreenLetter> letters = MeasureLetters(50, 100, BaseLetters(text));
    for (const PlacedMark& mark : MarksOfText(50, 100, style.font, style.size, text)) {
      ClearViewPort();
      DrawPlacedMark(mark, 15);
      int left = kScreenWidth, right = -1;
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
          if (Machine().framebuffer[y * kScreenWidth + x] != 0) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      // The letter whose ink centre is nearest the mark's.
      double nearest = kScreenWidth;
      for (const ScreenLetter& letter : letters)
        if (letter.ink)
          nearest = std::min(
              nearest, std::abs((left + right) / 2.0 - (letter.ink_left + letter.ink_right) / 2.0));
      EXPECT_LE(nearest, 1.0) << "font " << style.font << " size " << style.size << " mark at "
                              << mark.x;
    }
  }
}

// A caption of plain letters, as every Czech one is, is typed exactly as TypeCaption types it;
// a translation's marks follow its letters, each with the game's click.
TEST_F(LetterMarksTest, PlainCaptionsAreTypedAsEverAndMarksClickAfterTheLetters) {
  // The tones from the clock's reading at the start.
  const auto tones_since = [this](std::uint64_t start) {
    std::vector<Tone> tones = frontend_->tones;
    for (Tone& tone : tones) tone.ms -= start;
    frontend_->tones.clear();
    return tones;
  };
  TypeMarkedCaption(11, 40, 50, kTriplexFont, 4, "jednom  dome"_k);
  const auto marked = Machine().framebuffer;
  const auto marked_tones = tones_since(0);
  ClearViewPort();
  const std::uint64_t start = Machine().clock_ms;
  TypeCaption(11, 40, 50, kTriplexFont, 4, "jednom  dome"_k);
  EXPECT_TRUE(marked == Machine().framebuffer);
  EXPECT_EQ(marked_tones, tones_since(start));

  ClearViewPort();
  frontend_->tones.clear();
  MarksClick = true;
  TypeMarkedCaption(11, 40, 50, kTriplexFont, 4, "übö"_k);
  MarksClick = false;
  // Three letters (u, b, o), then the clicks of the two marks.
  ASSERT_EQ(frontend_->tones.size(), 10u);
  for (std::size_t i = 6; i < 10; i += 2) {
    EXPECT_EQ(frontend_->tones[i].hz, 1000);
    EXPECT_EQ(frontend_->tones[i + 1].ms - frontend_->tones[i].ms, 10u);
  }
}

// The sheet a person looks at: the letters Slovak and German add, in the captions' styles.
TEST_F(LetterMarksTest, TheSheetOfLettersLooksAsReviewed) {
  const std::string letters = Utf8ToKamenicky("äöüß ôľĺŕ ÄÖÜ ÔĽĹŔ ďť veľký");
  int top = 0;  // where the next line's marks may start
  for (const Style& style : kCaptionStyles) {
    SetTextStyle(style.font, kHorizontalDirection, style.size);
    const std::vector<ScreenLetter> probe = MeasureLetters(0, 0, "Hg");
    // Eight rows for the capitals' marks above their ink, then the line down to its g.
    const int y = top + 8 - probe[0].ink_top;
    OutMarkedText(4, y, style.font, style.size, 15, letters);
    top = y + probe[1].ink_bottom + 2;
  }
  const std::string difference =
      CompareScreenWithGolden(std::string(BIVAK_EXPECTED_DIR) + "/letter_marks.png", Machine());
  EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
}  // namespace bivak::test
