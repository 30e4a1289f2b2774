// The line editor: cursor keys, insertion and Delete in the middle of a line, the limit, the
// wrap at column 80 and the scroll at the bottom; the line given back is the line on the screen
// and the transcript keeps its form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {
namespace {

const std::string kLeft("\0K", 2);
const std::string kRight("\0M", 2);
const std::string kHome("\0G", 2);
const std::string kEnd("\0O", 2);
const std::string kDelete("\0S", 2);
const std::string kUp("\0H", 2);

std::string Repeat(int count, char c) {
  return std::string(static_cast<std::size_t>(count), c);
}

// Rows `first` to `first + 2` of the text screen, trailing blanks cut, joined by '|'; empty
// rows at the end are left out.
std::string ScreenRows(int first) {
  std::string shown;
  for (int row = first; row < std::min(first + 3, kTextRows); ++row) {
    std::string text;
    for (int column = 0; column < kTextColumns; ++column)
      text += static_cast<char>(Machine().text[row * kTextColumns + column].character);
    text.erase(text.find_last_not_of(' ') + 1);
    shown += (row == first ? "" : "|") + text;
  }
  shown.erase(shown.find_last_not_of('|') + 1);
  return shown;
}

struct EditCase {
  const char* name;
  std::string keys;     // after the prompt "> "; ENTER is added
  std::string line;     // what ReadLine gives
  std::string printed;  // the transcript, prompt and final line end included
  std::string screen;   // ScreenRows(first_row) after ENTER
  int start_row = 0;    // the row of the prompt
  int first_row = 0;
};

void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

class LineEditorCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorCases, GivesTheEditedLineAsTheScreenShowsIt) {
  const EditCase& c = GetParam();
  auto& frontend = InstallFakeFrontend(c.keys + "\r");
  Machine().cursor_row = c.start_row;
  WriteText("> ");
  ShortString line;
  ReadLine(line);
  EXPECT_EQ(std::string(line.view()), c.line);
  EXPECT_EQ(frontend.printed, c.printed);
  EXPECT_EQ(ScreenRows(c.first_row), c.screen);
  EXPECT_EQ(Machine().cursor_column, 0);
}

// With the prompt, a row holds 78 characters of the line; a full line is 78 + 48.
const std::string k126 = Repeat(126, 'k');
const std::string kFullLine = "> " + Repeat(78, 'k') + "\n" + Repeat(48, 'k');

INSTANTIATE_TEST_SUITE_P(
    Console, LineEditorCases,
    ::testing::Values(
        EditCase{"InsertsAtTheCursor", "abc" + kLeft + kLeft + "X", "aXbc", "> abcX\n", "> aXbc"},
        EditCase{"RightStepsBackOver", "abc" + kHome + kRight + kRight + "X", "abXc", "> abcX\n",
                 "> abXc"},
        EditCase{"HomeAndDeleteTakeTheFirst", "abc" + kHome + kDelete, "bc", "> abc\b\n", "> bc"},
        EditCase{"EndAppendsAgain", "abc" + kHome + kEnd + "d", "abcd", "> abcd\n", "> abcd"},
        EditCase{"BackspaceTakesTheOneBeforeTheCursor", "abcd" + kLeft + kLeft + "\b", "acd",
                 "> abcd\b\n", "> acd"},
        EditCase{"BackspaceAtTheStartDoesNothing", "ab" + kHome + "\b", "ab", "> ab\n", "> ab"},
        EditCase{"DeleteAtTheEndDoesNothing", "ab" + kDelete, "ab", "> ab\n", "> ab"},
        EditCase{"CursorStopsAtBothEnds", "ab" + kHome + kLeft + "X" + kEnd + kRight + "Y", "XabY",
                 "> abXY\n", "> XabY"},
        EditCase{"DeleteOnAnEmptyLineDoesNothing", kDelete + kLeft + kRight + "a", "a", "> a\n",
                 "> a"},
        EditCase{"InsertIntoAFullLineIsRefused", k126 + kHome + "X" + kLeft + "Y", k126,
                 kFullLine + "\n", "> " + Repeat(78, 'k') + "|" + Repeat(48, 'k')},
        EditCase{"DeleteMakesRoomInAFullLine", k126 + kHome + kDelete + "X", "X" + Repeat(125, 'k'),
                 kFullLine + "\bX\n", "> X" + Repeat(77, 'k') + "|" + Repeat(48, 'k')},
        EditCase{"InsertPushesTheEndOverTheWrap", Repeat(77, 'a') + kHome + "X",
                 "X" + Repeat(77, 'a'), "> " + Repeat(77, 'a') + "X\n\n", "> X" + Repeat(77, 'a')},
        EditCase{"InsertShiftsTheTailAcrossTheWrap", Repeat(80, 'a') + kHome + "X",
                 "X" + Repeat(80, 'a'), "> " + Repeat(78, 'a') + "\naaX\n",
                 "> X" + Repeat(77, 'a') + "|aaa"},
        EditCase{"LeftGoesBackOverTheWrap", Repeat(80, 'a') + kLeft + kLeft + kLeft + "X",
                 Repeat(77, 'a') + "X" + "aaa", "> " + Repeat(78, 'a') + "\naaX\n",
                 "> " + Repeat(77, 'a') + "X|aaa"},
        EditCase{"DeletePullsTheTailBackOverTheWrap", Repeat(78, 'a') + "bc" + kHome + kDelete,
                 Repeat(77, 'a') + "bc", "> " + Repeat(78, 'a') + "\nbc\b\n",
                 "> " + Repeat(77, 'a') + "b|c"},
        EditCase{"BackspaceInTheMiddleAcrossTheWrap", Repeat(80, 'a') + kLeft + kLeft + "\b",
                 Repeat(79, 'a'), "> " + Repeat(78, 'a') + "\naa\b\n",
                 "> " + Repeat(78, 'a') + "|a"},
        // On the last row the wrap that an insertion causes scrolls, as typing there does; ENTER
        // scrolls once more.
        EditCase{"InsertOnTheLastRowScrolls", Repeat(77, 'a') + kHome + "X", "X" + Repeat(77, 'a'),
                 "> " + Repeat(77, 'a') + "X\n\n", "> X" + Repeat(77, 'a'), 24, 22},
        EditCase{"InsertAfterAScrollFindsTheLineMoved", Repeat(80, 'a') + kHome + "X",
                 "X" + Repeat(80, 'a'), "> " + Repeat(78, 'a') + "\naaX\n",
                 "> X" + Repeat(77, 'a') + "|aaa", 24, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEditor, UpReplacesTheWholeLineWhereverTheCursorIs) {
  auto& frontend = InstallFakeFrontend("jih\rsever" + kHome + kRight + kUp + "\r");
  ShortString line;
  ReadLine(line);
  ReadLine(line);
  EXPECT_EQ(line, std::string_view("jih"));
  EXPECT_EQ(frontend.printed, "jih\nsever\b\b\b\b\bjih\n");
  EXPECT_EQ(ScreenRows(1), "jih");
}

// A front-end that gives one step of keys a wait and notes, at each, the line being read as
// LineBeingRead tells it ("text@cursor", or "-" outside ReadLine).
class WatchingLine : public FakeFrontend {
 public:
  std::vector<std::string> steps;
  std::vector<std::string> seen;

 protected:
  bool MoreKeys() override {
    const LineInEditing line = LineBeingRead();
    seen.push_back(line.reading ? std::string(line.text) + "@" + std::to_string(line.cursor) : "-");
    if (steps.empty()) return false;
    keys = steps.front();
    steps.erase(steps.begin());
    return true;
  }
};

// What a front-end that also shows the line elsewhere (the browser's typing field) learns each
// time the program waits: the line and its cursor as the screen has them, through editing,
// history and the end of the line; nothing while the program waits for a single key.
TEST(LineEditor, TellsTheLineBeingReadAndItsCursorAtEachWait) {
  ResetMachine();
  auto owned = std::make_unique<WatchingLine>();
  WatchingLine& frontend = *owned;
  frontend.keys_at = FakeFrontend::KeysAt::kWait;
  frontend.steps = {"abc", kHome, "x", kRight + kDelete, "\r", kUp, "\r", "n"};
  SetCurrentFrontend(std::move(owned));
  ShortString line;
  ReadLine(line);
  ReadLine(line);
  EXPECT_EQ(ReadKeyPress(), 'n');
  EXPECT_EQ(frontend.seen, (std::vector<std::string>{"@0", "abc@3", "abc@0", "xabc@1", "xac@2",
                                                     "@0", "xac@3", "-"}));
}

// Up reaches back 32 lines and no further: after 40 lines, 33 Ups stop at the 32nd newest.
TEST(LineEditor, TheHistoryKeepsTheLast32Lines) {
  std::string keys;
  for (int i = 1; i <= 40; ++i) keys += "h" + std::to_string(i) + "\r";
  for (int i = 0; i < 33; ++i) keys += kUp;
  InstallFakeFrontend(keys + "\r");
  ShortString line;
  for (int i = 1; i <= 40; ++i) ReadLine(line);
  ReadLine(line);
  EXPECT_EQ(line, std::string_view("h9"));
}

TEST(LineEditor, EditsInGraphicsModeRedrawTheGlyphs) {
  InstallFakeFrontend("ab" + kLeft + "X\r");
  Machine().graphics_mode = true;
  ShortString line;
  ReadLine(line);
  ASSERT_EQ(line, std::string_view("aXb"));
  for (int column = 0; column < 3; ++column) {
    const auto glyph = TextGlyph(static_cast<std::uint8_t>(line.chars[column]));
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x) {
        const int expected = (glyph[y] & (0x80 >> x)) ? 7 : 0;
        ASSERT_EQ(Machine().framebuffer[y * kScreenWidth + column * kGlyphWidth + x], expected)
            << "column " << column << " x " << x << " y " << y;
      }
  }
}

// Random editing from random places on an empty screen, checked against a plain string with
// a cursor: the line given back, the screen (nothing stale left behind), the transcript's count.
TEST(LineEditor, RandomEditsKeepLineScreenAndTranscriptInStep) {
  const std::array<std::string, 9> keys = {"a",    "b",   "\x87", "\b",   kLeft,
                                           kRight, kHome, kEnd,   kDelete};
  std::mt19937 random(20240601);
  for (int round = 0; round < 400; ++round) {
    std::string script;
    std::string model;
    std::size_t cursor = 0;
    const int key_count = std::uniform_int_distribution<int>(0, 220)(random);
    for (int k = 0; k < key_count; ++k) {
      // Typing twice as often as editing, so that lines grow past the wrap and the limit.
      const int pick = std::uniform_int_distribution<int>(0, 11)(random);
      const std::string& key = keys[pick < 6 ? pick % 3 : pick - 3];
      script += key;
      if (key.size() == 1 && key[0] != '\b') {
        if (model.size() < 126) model.insert(cursor++, key);
      } else if (key == "\b") {
        if (cursor > 0) model.erase(--cursor, 1);
      } else if (key == kLeft) {
        if (cursor > 0) --cursor;
      } else if (key == kRight) {
        cursor = std::min(cursor + 1, model.size());
      } else if (key == kHome) {
        cursor = 0;
      } else if (key == kEnd) {
        cursor = model.size();
      } else if (cursor < model.size()) {
        model.erase(cursor, 1);
      }
    }
    auto& frontend = InstallFakeFrontend(script + "\r");
    Machine().cursor_row = std::uniform_int_distribution<int>(0, kTextRows - 1)(random);
    Machine().cursor_column = std::uniform_int_distribution<int>(0, kTextColumns - 1)(random);
    ShortString line;
    ReadLine(line);
    ASSERT_EQ(std::string(line.view()), model) << "round " << round;

    std::string screen;
    for (const TextCell& cell : Machine().text) screen += static_cast<char>(cell.character);
    const auto first = screen.find_first_not_of(' ');
    const std::string shown = first == std::string::npos
                                  ? ""
                                  : screen.substr(first, screen.find_last_not_of(' ') + 1 - first);
    ASSERT_EQ(shown, model) << "round " << round;

    const auto backspaces = std::count(frontend.printed.begin(), frontend.printed.end(), '\b');
    const auto line_ends = std::count(frontend.printed.begin(), frontend.printed.end(), '\n');
    ASSERT_EQ(static_cast<long>(frontend.printed.size()) - 2 * backspaces - line_ends,
              static_cast<long>(model.size()))
        << "round " << round;
  }
}

}  // namespace
}  // namespace bivak::test
