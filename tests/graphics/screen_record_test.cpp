// What the graphics kernel keeps of the words and small marks it draws, read back as words,
// with the built fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/graphics/graph.h"
#include "platform/graphics/screen_words.h"
#include "tests/graphics/graphics_fixture.h"

namespace bivak::test {
namespace {

// The cases compare only this string, so they judge the kernel's record and not the framebuffer.
std::string Words() {
  return ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks);
}

void Write(int color, int x, int y, std::string_view text) {
  SetColor(color);
  SetTextStyle(kTriplexFont, kHorizontalDirection, 4);
  OutTextXY(x, y, text);
}

// Draws every prefix from the same origin: "dome" is written as "d", "do", "dom" and "dome". The
// record then has to read four overlapping texts as one word. An empty text draws nothing.
void Typed(int color, int x, int y, std::string_view text) {
  for (std::size_t k = 1; k <= text.size(); ++k) Write(color, x, y, text.substr(0, k));
}

// A caron in `color` over letter `index` of the text last written at (x, y), as the captions
// draw it: a V of lines with its tip 2 pixels above the letter's ink.
void CaronOver(int x, int y, std::size_t index, int color) {
  const auto& texts = DrawnScreenWords.texts;
  const auto text =
      std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.x == x && t.y == y; });
  // Stops before the end iterator is dereferenced. The assertion returns from this helper alone;
  // the calling case goes on and still compares its words.
  ASSERT_NE(text, texts.end());
  const auto& letter = text->letters.at(index);
  const int cx = (letter.ink_left + letter.ink_right) / 2;
  const int cy = letter.ink_top - 2;
  SetColor(color);
  PutPixel(cx, cy, color);
  Line(cx, cy, cx - 4, cy - 4);
  Line(cx, cy, cx + 4, cy - 4);
  // The second pair starts one pixel higher but ends at the same points, which thickens the arms
  // towards the tip. The mark spans cx - 4 to cx + 4.
  Line(cx, cy - 1, cx - 4, cy - 4);
  Line(cx, cy - 1, cx + 4, cy - 4);
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. `draw` runs later, in the test body, once graphics is on.
struct RecordCase {
  const char* name;
  std::function<void()> draw;
  std::string words;
};

class ScreenRecordTest : public GraphicsTest, public ::testing::WithParamInterface<RecordCase> {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The driver must be in the current directory before StartGraphics looks for it there. If the
    // assertion fails, the test body is not run.
    InstallDataFiles();
    ASSERT_EQ(StartGraphics(), 0);
  }
};

TEST_P(ScreenRecordTest, KeepsWhatShows) {
  GetParam().draw();
  EXPECT_EQ(Words(), GetParam().words);
}

void FilledBar(int color) {
  SetFillStyle(kSolidFill, color);
  Bar(0, 0, 639, 200);
}

// Each case is a separate test with its own SetUp. The first also expects the two spaces in its
// text to be read back as one.
INSTANTIATE_TEST_SUITE_P(
    Drawing, ScreenRecordTest,
    ::testing::Values(RecordCase{"typed_letter_by_letter",
                                 [] { Typed(11, 40, 50, "jednom  dome"); }, "jednom dome"},
                      RecordCase{"a_mark_over_its_letter",
                                 [] {
                                   Typed(11, 40, 50, "dome");
                                   CaronOver(40, 50, 3, 11);
                                 },
                                 "domě"},
                      RecordCase{"a_mark_in_colour_0_is_a_shadow_and_no_accent",
                                 [] {
                                   Write(11, 40, 50, "dome");
                                   CaronOver(40, 50, 3, 0);
                                 },
                                 "dome"},
                      RecordCase{"strokes_in_two_colours_are_two_marks",
                                 [] {
                                   // A V whose left arm is one colour and right arm another: the
                                   // left arm alone is no accent, the right arm alone an acute.
                                   Write(11, 40, 50, "dome");
                                   const auto& e = DrawnScreenWords.texts[0].letters[3];
                                   const int cx = (e.ink_left + e.ink_right) / 2;
                                   const int cy = e.ink_top - 2;
                                   SetColor(11);
                                   Line(cx, cy, cx - 4, cy - 4);
                                   SetColor(12);
                                   // Starts at (cx + 1, cy - 1), diagonally beside the left arm's
                                   // tip, so the strokes touch and only their colours keep them
                                   // apart.
                                   Line(cx + 1, cy - 1, cx + 4, cy - 4);
                                 },
                                 "domé"},
                      RecordCase{"a_long_line_is_no_mark",
                                 [] {
                                   Write(11, 40, 50, "dome");
                                   SetColor(11);
                                   const auto& e = DrawnScreenWords.texts[0].letters[3];
                                   const int cx = (e.ink_left + e.ink_right) / 2;
                                   // 41 pixels wide against the caron's 9, though it passes close
                                   // above the letter: its size and not its place rules it out.
                                   Line(cx - 20, e.ink_top - 2, cx + 20, e.ink_top - 6);
                                 },
                                 "dome"},
                      RecordCase{"a_mark_grown_into_a_drawing_is_none",
                                 [] {
                                   Write(11, 40, 50, "dome");
                                   CaronOver(40, 50, 3, 11);
                                   SetColor(11);
                                   const int x = DrawnScreenWords.marks.back().right;
                                   const int y = DrawnScreenWords.marks.back().top;
                                   // Each stroke is as small as a caron arm, but the four climb
                                   // from y to y - 16, and the accent already formed has to go
                                   // with them.
                                   for (int k = 0; k < 4; ++k)
                                     Line(x, y - 4 * k, x + 4, y - 4 * k - 4);
                                 },
                                 "dome"},
                      RecordCase{"wiped_by_drawing_it_again_in_colour_0",
                                 [] {
                                   Write(11, 40, 50, "gone");
                                   // The same text at the same origin in colour 0 takes the first
                                   // one out of the record; the next text shows that recording
                                   // goes on.
                                   Write(0, 40, 50, "gone");
                                   Write(11, 40, 150, "stays");
                                 },
                                 "stays"},
                      RecordCase{"black_on_black_is_a_shadow_under_nothing",
                                 [] {
                                   Typed(0, 42, 52, "under");
                                   Write(11, 200, 52, "seen");
                                 },
                                 "seen"},
                      RecordCase{"black_on_a_colour_is_read",
                                 [] {
                                   FilledBar(13);
                                   // Each longer prefix is drawn over black letters already there,
                                   // and these repeats must not count as wiping.
                                   Typed(0, 40, 50, "0% 50%");
                                 },
                                 "0% 50%"},
                      RecordCase{"black_drawn_again_where_black_stands_stays",
                                 [] {
                                   FilledBar(13);
                                   Write(0, 40, 50, "100%");
                                   // The repeat that wipes a coloured text keeps a black one,
                                   // since the letters still stand out from the bar afterwards.
                                   Write(0, 40, 50, "100%");
                                 },
                                 "100%"},
                      RecordCase{"black_typed_from_black_onto_a_colour_keeps_the_whole_text",
                                 [] {
                                   SetFillStyle(kSolidFill, 13);
                                   // The bar starts at x 100 and the text at 40, so its first 60
                                   // pixels fall on black and don't show, yet the word is expected
                                   // whole.
                                   Bar(100, 0, 639, 200);
                                   Typed(0, 40, 50, "JESTRABWARE");
                                 },
                                 "JESTRABWARE"},
                      RecordCase{"a_shadow_and_its_text_read_once",
                                 [] {
                                   FilledBar(13);
                                   Write(12, 67, 71, "Instalace");
                                   // Lies 2 pixels up and left of the first copy. The shadow is
                                   // the coloured one here, so colour 0 can't be taken as the sign
                                   // of a shadow.
                                   Write(0, 65, 69, "Instalace");
                                 },
                                 "Instalace"},
                      RecordCase{"cleared_with_the_screen",
                                 [] {
                                   Write(11, 40, 50, "dome");
                                   CaronOver(40, 50, 3, 11);
                                   // Has to drop the text and the mark together: "ok" goes to the
                                   // same origin, where a leftover of either could alter the
                                   // result.
                                   ClearViewPort();
                                   Write(11, 40, 50, "ok");
                                 },
                                 "ok"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bivak::test
