// Reading the graphics screen's words: which strokes make which accent, which letter a mark
// stands over, and how texts join into lines and paragraphs.
#include "platform/graphics/screen_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace bivak::test {
namespace {

using Text = ScreenText;
using Mark = ScreenMark;
using Stroke = ScreenStroke;

// Checks two functions on hand-built drawings: AccentOfMark, which names the accent a mark's
// strokes form, and ScreenWords, which joins texts and marks into the words a reader sees.
// MakeText lays out block letters with known ink, the mark builders draw accents by their lowest
// point, and Over, DiaeresisOver and SideCaronBeside place those marks from the letters'
// measurements. Two tables then pair inputs with expected results. Rows are counted downwards, so
// a smaller y is higher on the screen.
constexpr int kFont = 1;
constexpr int kOtherFont = 2;
constexpr int kSize = 4;

// A text of letters `advance` wide whose ink stands 2 pixels inside its advance: a small
// letter's from 2/5 of `height` below the top, a capital's or a tall letter's from 1/10, down
// to `height`; its line reaches a fifth of `height` further down.
Text MakeText(int x, int y, std::string_view text, int font = kFont, int size = kSize,
              int advance = 10, int height = 20) {
  Text made;
  made.x = x;
  made.y = y;
  made.text = text;
  made.color = 15;
  made.font = font;
  made.size = size;
  made.space_width = advance;
  made.line_top = y;
  made.line_bottom = y + height + height / 5;
  // One letter is made for each byte, so texts keep to one-byte characters and get their accents
  // as marks. Mismatched breaks this match of counts on purpose.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int left = x + static_cast<int>(i) * advance;
    ScreenLetter letter{left, left + advance};
    if (text[i] != ' ') {
      const bool tall = std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhklt").find(text[i]) !=
                        std::string_view::npos;
      letter.ink = true;
      letter.ink_left = left + 2;
      letter.ink_right = left + advance - 2;
      letter.ink_top = y + (tall ? height / 10 : 2 * height / 5);
      letter.ink_bottom = y + height;
      // The letter is a full block, so its top reaches as far right as the rest; SideCaronBeside
      // measures from here.
      letter.top_ink_right = letter.ink_right;
    }
    made.letters.push_back(letter);
  }
  return made;
}

// Derives the box from both ends of each stroke. The list must hold at least one stroke, since the
// box starts from the first. Acute(10, 10) gives columns 10 to 14 and rows 5 to 10.
Mark MakeMark(std::vector<Stroke> strokes, int color = 15) {
  Mark mark;
  mark.color = color;
  mark.left = mark.right = strokes.front().x1;
  mark.top = mark.bottom = strokes.front().y1;
  for (const Stroke& s : strokes) {
    mark.left = std::min({mark.left, s.x1, s.x2});
    mark.right = std::max({mark.right, s.x1, s.x2});
    mark.top = std::min({mark.top, s.y1, s.y2});
    mark.bottom = std::max({mark.bottom, s.y1, s.y2});
  }
  mark.strokes = std::move(strokes);
  return mark;
}

// The marks as the captions draw them, by their lowest point (x, y).
Mark Acute(int x, int y) {
  return MakeMark({{x, y, x + 2, y - 5}, {x + 1, y, x + 3, y - 5}, {x + 2, y, x + 4, y - 5}});
}
// The arms run up and out from the lowest point and are drawn again from one and two rows higher
// to thicken them. The first stroke is a single pixel and so has no slope.
Mark Caron(int x, int y) {
  return MakeMark({{x, y, x, y},
                   {x, y, x - 4, y - 4},
                   {x, y, x + 4, y - 4},
                   {x, y - 1, x - 4, y - 4},
                   {x, y - 1, x + 4, y - 4},
                   {x, y - 2, x - 3, y - 3},
                   {x, y - 2, x + 3, y - 3}});
}
// A closed outline around a hole two columns wide. Ring(10, 10) covers columns 8 to 13 and rows 6
// to 10, with columns 10 and 11 empty in rows 7 to 9.
Mark Ring(int x, int y) {
  std::vector<Stroke> strokes = {{x - 1, y - 4, x + 2, y - 4}};
  for (int r = y - 3; r <= y - 1; ++r) {
    strokes.push_back({x - 2, r, x - 1, r});
    strokes.push_back({x + 2, r, x + 3, r});
  }
  strokes.push_back({x - 1, y, x + 2, y});
  return MakeMark(strokes);
}
// Both strokes are single pixels, so the slope shows only in how they stand to each other.
Mark TinyAcute(int x, int y) {
  return MakeMark({{x, y, x, y}, {x + 1, y - 1, x + 1, y - 1}});
}
Mark TinyCaron(int x, int y) {
  return MakeMark({{x, y, x, y}, {x + 1, y - 1, x + 1, y - 1}, {x - 1, y - 1, x - 1, y - 1}});
}
Mark Circumflex(int x, int y) {
  return MakeMark({{x, y - 4, x, y - 4},
                   {x, y - 4, x - 4, y},
                   {x, y - 4, x + 4, y},
                   {x, y - 3, x - 4, y},
                   {x, y - 3, x + 4, y},
                   {x, y - 2, x - 3, y - 1},
                   {x, y - 2, x + 3, y - 1}});
}
// TinyCaron upside down: the middle pixel is now the upper one, and that alone separates the two
// accents.
Mark TinyCircumflex(int x, int y) {
  return MakeMark({{x, y - 1, x, y - 1}, {x - 1, y, x - 1, y}, {x + 1, y, x + 1, y}});
}
Mark TinyRing(int x, int y) {
  return MakeMark({{x, y - 2, x, y - 2},
                   {x - 1, y - 1, x - 1, y - 1},
                   {x + 1, y - 1, x + 1, y - 1},
                   {x, y, x, y}});
}
// Two level strokes make a block of two by two pixels. Length matters: the level_on_two_rows case
// has the same pattern five pixels wide and expects no accent.
Mark Dot(int x, int y) {
  return MakeMark({{x, y - 1, x + 1, y - 1}, {x, y, x + 1, y}});
}
// Upright strokes that step to the left on the way down, from x + 1 and x + 2 to x and x + 1. The
// upright_stepping_right case steps the other way and must give no accent.
Mark SideCaron(int x, int y) {
  return MakeMark({{x + 1, y - 3, x + 1, y - 2},
                   {x + 2, y - 3, x + 2, y - 2},
                   {x, y - 1, x, y},
                   {x + 1, y - 1, x + 1, y}});
}
Mark TinySideCaron(int x, int y) {
  return MakeMark({{x, y - 1, x, y - 1}, {x, y, x, y}});
}

struct AccentCase {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores
  // and needs each name to be unique.
  const char* name;
  Mark mark;
  AccentKind kind;
};

class AccentOfMarkTest : public ::testing::TestWithParam<AccentCase> {};

TEST_P(AccentOfMarkTest, TheStrokesGiveTheAccent) {
  EXPECT_EQ(AccentOfMark(GetParam().mark), GetParam().kind);
}

// Keeps the box of an acute but has the flag set and no strokes, so a reading that went by the box
// alone would fail.
Mark TooBig() {
  Mark mark = Acute(10, 10);
  mark.too_big = true;
  mark.strokes.clear();
  return mark;
}

// Accents with a full and a tiny builder must give the same kind in both sizes. The kNone rows are
// near misses, such as a stroke that falls to the right or a rising one joined by a level one, and
// catch a rule that is too loose.
INSTANTIATE_TEST_SUITE_P(
    Marks, AccentOfMarkTest,
    ::testing::Values(AccentCase{"acute", Acute(10, 10), AccentKind::kAcute},
                      AccentCase{"caron", Caron(10, 10), AccentKind::kCaron},
                      AccentCase{"ring", Ring(10, 10), AccentKind::kRing},
                      AccentCase{"tiny_acute", TinyAcute(10, 10), AccentKind::kAcute},
                      AccentCase{"tiny_caron", TinyCaron(10, 10), AccentKind::kCaron},
                      AccentCase{"circumflex", Circumflex(10, 10), AccentKind::kCircumflex},
                      AccentCase{"tiny_circumflex", TinyCircumflex(10, 10),
                                 AccentKind::kCircumflex},
                      AccentCase{"tiny_ring", TinyRing(10, 10), AccentKind::kRing},
                      AccentCase{"dot", Dot(10, 10), AccentKind::kDot},
                      AccentCase{"one_pixel_a_dot", MakeMark({{10, 10, 10, 10}}), AccentKind::kDot},
                      AccentCase{"side_caron", SideCaron(10, 10), AccentKind::kSideCaron},
                      AccentCase{"tiny_side_caron", TinySideCaron(10, 10), AccentKind::kSideCaron},
                      AccentCase{"upright_stepping_right",
                                 MakeMark({{10, 7, 10, 8}, {11, 9, 11, 10}}), AccentKind::kNone},
                      AccentCase{"falling_only", MakeMark({{10, 5, 12, 10}}), AccentKind::kNone},
                      AccentCase{"upright_only", MakeMark({{10, 5, 10, 10}}), AccentKind::kNone},
                      AccentCase{"level_on_two_rows", MakeMark({{10, 5, 14, 5}, {10, 6, 14, 6}}),
                                 AccentKind::kNone},
                      AccentCase{"rising_and_level", MakeMark({{10, 10, 12, 5}, {10, 10, 14, 10}}),
                                 AccentKind::kNone},
                      AccentCase{"grown_too_big", TooBig(), AccentKind::kNone}),
    [](const ::testing::TestParamInfo<AccentCase>& info) { return info.param.name; });

// A mark of `make` over letter `index` of `text`, its lowest point `above` pixels over the
// letter's ink.
Mark Over(const Text& text, std::size_t index, Mark (*make)(int, int), int above = 2) {
  const ScreenLetter& letter = text.letters[index];
  // Over a space: the middle of its advance, at a small letter's height.
  const int centre =
      letter.ink ? (letter.ink_left + letter.ink_right) / 2 : (letter.left + letter.right) / 2;
  // A space has no ink top of its own, so the first letter's is used; such a text must begin with
  // an inked letter.
  const int top = letter.ink ? letter.ink_top : text.letters[0].ink_top;
  // Built once at the origin to learn how far the box's middle lies from x, then again in place.
  // For an acute over kLetterE the ink's middle is 5 and the probe spans 0 to 4, so x is 3, and
  // the lowest row is 108 - 2 = 106.
  const Mark probe = make(0, 0);
  const int x = centre - (probe.left + probe.right) / 2;
  return make(x, top - above);
}

// The two dots of a diaeresis over letter `index` of `text`, each `gap` pixels off its middle.
std::vector<Mark> DiaeresisOver(const Text& text, std::size_t index, int gap = 3) {
  const ScreenLetter& letter = text.letters[index];
  const int centre = (letter.ink_left + letter.ink_right) / 2;
  // A dot is two pixels wide, so the right one starts one column early to end as far from the
  // middle as the left one begins. With ink from 2 to 8 and a gap of 3 they cover columns 2 to 3
  // and 7 to 8.
  return {Dot(centre - gap, letter.ink_top - 2), Dot(centre + gap - 1, letter.ink_top - 2)};
}

// A side caron beside the top of letter `index` of `text`.
Mark SideCaronBeside(const Text& text, std::size_t index) {
  const ScreenLetter& letter = text.letters[index];
  // The mark is four rows high, so adding 3 lines its top up with the letter's. In the Slovak case
  // the one for the d covers columns 70 to 72, and the ink of the t begins at 72, yet the mark
  // must go to the d.
  return SideCaron(letter.top_ink_right + 2, letter.ink_top + 3);
}

template <typename... Lists>
std::vector<Mark> Marks(Lists... lists) {
  std::vector<Mark> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

struct WordsCase {
  const char* name;
  std::vector<Text> texts;
  std::vector<Mark> marks;
  std::string words;
};

class ScreenWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ScreenWordsTest, ReadsAsShown) {
  EXPECT_EQ(ScreenWords(GetParam().texts, GetParam().marks), GetParam().words);
}

// Shared because a case needs the same text twice: as input, and as the measure by which Over sets
// the marks.
const Text kHorse = MakeText(0, 100, "zlutoucky kun");
const Text kLetterA = MakeText(0, 100, "a");
const Text kLetterE = MakeText(0, 100, "e");
const Text kAB = MakeText(0, 100, "a b");
// The drop capitals are 30 wide and their line runs from 0 to 72, beside body lines at 10 and 40.
// Body text at x = 32 starts 2 past the capital and continues its word; at x = 60 it starts 30
// past and is a word of its own.
const Text kDropJ = MakeText(0, 0, "J", kOtherFont, 8, 30, 60);
const Text kDropV = MakeText(0, 0, "V", kOtherFont, 8, 30, 60);

// Three characters with only two measured letters: the whole text must be left out, not just the
// third character.
Text Mismatched() {
  Text text = MakeText(0, 0, "abc");
  text.letters.pop_back();
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ScreenWordsTest,
    ::testing::Values(
        WordsCase{"nothing_drawn", {}, {}, ""},
        WordsCase{"accents_on_their_letters",
                  {kHorse},
                  {Over(kHorse, 0, Caron), Over(kHorse, 3, Caron), Over(kHorse, 6, Caron),
                   Over(kHorse, 8, Acute), Over(kHorse, 11, Ring), Over(kHorse, 12, Caron)},
                  "žluťoučký kůň"},
        WordsCase{"small_marks_on_their_letters",
                  {kHorse},
                  {Over(kHorse, 0, TinyCaron), Over(kHorse, 8, TinyAcute)},
                  "žlutoucký kun"},
        WordsCase{"a_letter_without_its_own_accented_form_takes_a_combining_mark",
                  {MakeText(0, 100, "x")},
                  {Over(MakeText(0, 100, "x"), 0, Caron)},
                  "x\u030C"},
        WordsCase{"two_accents_on_one_letter_both_combining",
                  {kLetterE},
                  {Over(kLetterE, 0, Acute), Over(kLetterE, 0, Caron, 4)},
                  "e\u0301\u030C"},
        WordsCase{"a_mark_and_its_shadow_give_one_accent",
                  {kLetterE},
                  {Over(kLetterE, 0, Acute), Over(kLetterE, 0, Acute, 1)},
                  "é"},
        WordsCase{"a_mark_over_a_space_belongs_to_no_letter", {kAB}, {Over(kAB, 1, Acute)}, "a b"},
        WordsCase{"two_dots_over_a_letter_are_its_diaeresis",
                  {MakeText(0, 100, "Grosse aou")},
                  Marks(DiaeresisOver(MakeText(0, 100, "Grosse aou"), 2),
                        DiaeresisOver(MakeText(0, 100, "Grosse aou"), 7),
                        DiaeresisOver(MakeText(0, 100, "Grosse aou"), 8),
                        DiaeresisOver(MakeText(0, 100, "Grosse aou"), 9)),
                  "Grösse äöü"},
        WordsCase{"one_dot_is_no_accent", {kLetterA}, {DiaeresisOver(kLetterA, 0)[0]}, "a"},
        WordsCase{"the_marks_slovak_adds",
                  {MakeText(0, 100, "kon lrdt L")},
                  {Over(MakeText(0, 100, "kon lrdt L"), 1, Circumflex),
                   Over(MakeText(0, 100, "kon lrdt L"), 2, Caron),
                   Over(MakeText(0, 100, "kon lrdt L"), 4, Acute),
                   Over(MakeText(0, 100, "kon lrdt L"), 5, Acute),
                   SideCaronBeside(MakeText(0, 100, "kon lrdt L"), 6),
                   SideCaronBeside(MakeText(0, 100, "kon lrdt L"), 7),
                   SideCaronBeside(MakeText(0, 100, "kon lrdt L"), 9)},
                  "kôň ĺŕďť Ľ"},
        WordsCase{"a_side_caron_far_from_its_letter_is_none",
                  {MakeText(0, 100, "l")},
                  {SideCaron(MakeText(0, 100, "l").letters[0].top_ink_right + 6, 105)},
                  "l"},
        WordsCase{"a_mark_below_the_middle_of_its_letter_is_none",
                  {kLetterA},
                  {Over(kLetterA, 0, Acute, -12)},
                  "a"},
        WordsCase{
            "a_mark_far_above_its_letter_is_none", {kLetterA}, {Over(kLetterA, 0, Acute, 7)}, "a"},
        WordsCase{"a_mark_of_no_accent_is_none",
                  {kLetterA},
                  {Over(kLetterA, 0,
                        [](int x, int y) {
                          // A single pixel reads as a dot in the accent table, and one dot alone
                          // changes no letter. The lambda captures nothing, so it converts to the
                          // function pointer Over takes.
                          return MakeMark({{x, y, x, y}});
                        })},
                  "a"},
        WordsCase{"blanks_run_together_and_none_at_the_ends",
                  {MakeText(0, 0, "  jednom   dome  ")},
                  {},
                  "jednom dome"},
        WordsCase{"a_shadow_is_read_once",
                  {MakeText(2, 2, "Bivak"), MakeText(0, 0, "Bivak")},
                  {},
                  "Bivak"},
        WordsCase{"a_copy_further_off_is_read_again",
                  {MakeText(0, 0, "Bivak"), MakeText(6, 0, "Bivak")},
                  {},
                  "Bivak\nBivak"},
        WordsCase{"a_paragraph_s_lines_join_with_a_space",
                  {MakeText(0, 0, "Johnem a"), MakeText(0, 30, "Mariah.")},
                  {},
                  "Johnem a Mariah."},
        WordsCase{"a_word_broken_at_a_line_s_end_is_whole",
                  {MakeText(0, 0, "deti do-"), MakeText(0, 30, "hraly")},
                  {},
                  "deti dohraly"},
        WordsCase{"a_hyphen_before_a_capital_stays",
                  {MakeText(0, 0, "extra-"), MakeText(0, 30, "Tuhou")},
                  {},
                  "extra- Tuhou"},
        WordsCase{"a_dash_between_words_stays",
                  {MakeText(0, 0, "domu -"), MakeText(0, 30, "Gamese")},
                  {},
                  "domu - Gamese"},
        WordsCase{"lines_far_apart_stand_apart",
                  {MakeText(0, 0, "Soubor:"), MakeText(0, 60, "Jiz nainstalovano:")},
                  {},
                  "Soubor:\nJiz nainstalovano:"},
        WordsCase{"another_font_stands_apart",
                  {MakeText(0, 0, "Internetu."), MakeText(400, 30, "Page 1/10", kOtherFont)},
                  {},
                  "Internetu.\nPage 1/10"},
        WordsCase{"another_size_stands_apart",
                  {MakeText(0, 0, "slide show"), MakeText(0, 30, "O Jenickovi", kFont, 5)},
                  {},
                  "slide show\nO Jenickovi"},
        WordsCase{"a_drop_capital_joins_its_word",
                  {kDropJ, MakeText(32, 10, "ednoho dne"), MakeText(32, 40, "deti")},
                  {},
                  "Jednoho dne deti"},
        WordsCase{"a_drop_capital_far_from_its_line_is_a_word",
                  {kDropV, MakeText(60, 10, "jednom")},
                  {},
                  "V jednom"},
        WordsCase{"a_drop_capital_takes_its_accent",
                  {kDropJ, MakeText(32, 10, "ednoho")},
                  {Over(kDropJ, 0, Caron)},
                  "J\u030Cednoho"},
        WordsCase{"a_line_drawn_later_above_is_read_first",
                  {MakeText(0, 30, "second"), MakeText(0, 0, "first")},
                  {},
                  "first second"},
        WordsCase{"a_text_drawn_later_to_the_left_on_a_line_is_read_first",
                  {MakeText(100, 0, "world"), MakeText(0, 0, "hello")},
                  {},
                  "hello world"},
        WordsCase{"a_text_drawn_over_others_is_read_last",
                  {MakeText(0, 0, "A to uz je"), MakeText(0, 80, "Page 10/10", kOtherFont),
                   MakeText(20, 10, "KONEC", kOtherFont, 10, 40, 60)},
                  {},
                  "A to uz je\nPage 10/10\nKONEC"},
        WordsCase{"a_text_not_measured_letter_by_letter_is_left_out",
                  {Mismatched(), MakeText(0, 30, "ok")},
                  {},
                  "ok"}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bivak::test
