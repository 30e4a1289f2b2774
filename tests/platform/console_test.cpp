// The console: wrap, scroll, colours, clears, the line reader and text on the graphics screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/program.h"
#include "platform/text/program_exit.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {
namespace {

// Writes to the console and reads lines from scripted keys, then checks the outcome in two places:
// the cells, cursor and colours in Machine(), and the fake frontend's printed transcript. The
// transcript shows a colour change as a number in braces, a clear as a form feed and an erased
// character as a backspace. Each test installs a fake frontend first, because the expected
// positions count from the top left corner and the transcript from empty. Cells are stored row
// after row, which is how a column and a row become one index here.
char CellAt(int column, int row) {
  return static_cast<char>(Machine().text[row * kTextColumns + column].character);
}

TEST(Console, EightiethCharacterWrapsAndALineEndAfterItLeavesAnEmptyLine) {
  auto& frontend = InstallFakeFrontend();
  WriteText(std::string(80, 'a'));
  EXPECT_EQ(Machine().cursor_column, 0);
  // The wrap comes with the 80th character itself; it doesn't wait for an 81st.
  EXPECT_EQ(Machine().cursor_row, 1);
  WriteText("b");
  EndLine();
  EXPECT_EQ(Machine().cursor_row, 2);
  WriteText(std::string(80, 'c'));
  EndLine();
  // The 80 characters fill row 2 and wrap to row 3, and the line end moves on to row 4, so row 3
  // stays empty.
  EXPECT_EQ(Machine().cursor_row, 4);  // the wrap and the line end: one empty line
  // A wrap is told to the frontend as a line end too, hence two line ends after the last 80
  // characters.
  EXPECT_EQ(frontend.printed, std::string(80, 'a') + "\nb\n" + std::string(80, 'c') + "\n\n");
}

TEST(Console, WritingBelowTheLastLineScrollsUp) {
  InstallFakeFrontend();
  for (int row = 0; row < kTextRows; ++row) WriteLine(std::string(1, static_cast<char>('A' + row)));
  // 25 lines and 25 line ends: the first line has scrolled away, the cursor is on the last.
  EXPECT_EQ(CellAt(0, 0), 'B');
  // "Y" is the 25th letter. It was written on the last row and moved up one when its own line end
  // scrolled the screen.
  EXPECT_EQ(CellAt(0, kTextRows - 2), 'Y');
  EXPECT_EQ(CellAt(0, kTextRows - 1), ' ');
  EXPECT_EQ(Machine().cursor_row, kTextRows - 1);
  // The 80th character of the last line scrolls at once.
  WriteText(std::string(80, 'z'));
  EXPECT_EQ(CellAt(79, kTextRows - 2), 'z');
  EXPECT_EQ(Machine().cursor_row, kTextRows - 1);
  EXPECT_EQ(Machine().cursor_column, 0);
}

TEST(Console, ColoursAboveFifteenBlinkAndOnlyChangesAreTold) {
  auto& frontend = InstallFakeFrontend();
  SetTextColor(7);  // already 7
  SetTextColor(140);
  WriteText("x");
  SetTextColor(12);
  SetTextColor(31);
  // 140 is 128 + 12: the blink bit and colour 12, 8Ch. The cell keeps it although the colour
  // changes afterwards.
  EXPECT_EQ(Machine().text[0].attribute, 0x8C);
  // 31 is 16 + 15; it becomes colour 15 with the blink bit, 128 + 15 = 143, or 8Fh.
  EXPECT_EQ(Machine().text_attribute, 0x8F);
  EXPECT_EQ(frontend.printed, "{140}x{12}{143}");
}

TEST(Console, ClearTellsWhetherTheCursorWasAtALineStart) {
  auto& frontend = InstallFakeFrontend();
  ClearScreen();
  WriteText("ab");
  ClearScreen();
  // The first clear finds the cursor at column 0 and adds only a form feed. The second finds it
  // after "ab", so a line end goes before the form feed.
  EXPECT_EQ(frontend.printed, "\fab\n\f");
  EXPECT_EQ(CellAt(0, 0), ' ');
  EXPECT_EQ(Machine().cursor_column, 0);
}

// The line and the transcript are kept apart because they differ once a key is erased: the line
// loses the character, while the transcript keeps it and adds a backspace.
struct LineCase {
  const char* name;
  std::string keys;
  std::string line;     // what ReadLine gives
  std::string printed;  // what the console showed
};

class ReadLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLineCases, GivesTheLineAndEchoesAsTyped) {
  const LineCase& c = GetParam();
  auto& frontend = InstallFakeFrontend(c.keys);
  ShortString line;
  ReadLine(line);
  EXPECT_EQ(std::string(line.view()), c.line);
  EXPECT_EQ(frontend.printed, c.printed);
}

// Four keys more than a line takes. The first 126 are echoed as 80 and 46 around the wrap, the
// last four are dropped without an echo, and ENTER still ends the line.
const std::string k130(130, 'k');
// An extended key is a zero byte and a code. In that case the second code is 0Dh, the same as
// ENTER, and must not end the line. The length 7 is given because the text holds zero bytes, and
// the literal is split so that "b" isn't taken as another hex digit of 0Dh.
INSTANTIATE_TEST_SUITE_P(
    Console, ReadLineCases,
    ::testing::Values(LineCase{"Plain", "sever\r", "sever", "sever\n"},
                      LineCase{"Empty", "\r", "", "\n"},
                      LineCase{"Backspace", "ab\bc\r", "ac", "ab\bc\n"},
                      LineCase{"DeleteKeyErasesToo", "ab\x7f\r", "a", "ab\b\n"},
                      LineCase{"BackspaceOnEmptyDoesNothing", "\b\ba\r", "a", "a\n"},
                      LineCase{"ControlKeysAreNoPartOfALine", "a\x1b\tb\r", "ab", "ab\n"},
                      LineCase{"ExtendedKeysAreSkippedWhole",
                               std::string("a\0\x3b\0\x0d"
                                           "b\r",
                                           7),
                               "ab", "ab\n"},
                      LineCase{"AtMost126Characters", k130 + "\r", std::string(126, 'k'),
                               std::string(80, 'k') + "\n" + std::string(46, 'k') + "\n"},
                      LineCase{"KamenickyBytesPass", "\x87\xA9\r", "\x87\xA9", "\x87\xA9\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Console, BackspaceAcrossTheWrapReturnsToTheLineAbove) {
  InstallFakeFrontend(std::string(80, 'q') + "\b\r");
  ShortString line;
  ReadLine(line);
  // The 80th character had already wrapped the cursor to row 1, so the backspace must go back to
  // column 79 of row 0 and blank it there.
  EXPECT_EQ(line.length, 79);
  EXPECT_EQ(CellAt(79, 0), ' ');
  EXPECT_EQ(Machine().cursor_row, 1);  // the line end after the erased character
}

TEST(Console, UpAndDownBringBackEarlierLines) {
  auto& frontend = InstallFakeFrontend();
  // The length is needed: without it the string would end at the leading zero byte and be empty.
  const std::string up("\0\x48", 2);
  const std::string down("\0\x50", 2);
  // The third read goes up twice, past "sever" to "jih". The fourth goes up to "jih", the latest
  // line entered, and down again to an empty line before "x" is typed.
  frontend.keys = "jih\rsever\r" + up + up + "\r" + up + down + "x\r";
  ShortString line;
  ReadLine(line);
  ReadLine(line);
  ReadLine(line);
  EXPECT_EQ(line, std::string_view("jih"));
  ReadLine(line);
  EXPECT_EQ(line, std::string_view("x"));
  // A recalled line replaces the shown one by erasing it character by character: five backspaces
  // for "sever", three for "jih".
  EXPECT_EQ(frontend.printed, "jih\nsever\nsever\b\b\b\b\bjih\njih\b\b\bx\n");
}

// When the keys run out before ENTER, ReadLine throws ProgramExit and the unfinished "ab" is not
// returned as a line.
TEST(Console, EndOfKeysEndsTheProgramWithItsCode) {
  InstallFakeFrontend("ab");
  ShortString line;
  try {
    ReadLine(line);
    FAIL() << "ReadLine returned without ENTER";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, kEndOfInputExitCode);
  }
}

TEST(Console, TextInGraphicsModeIsDrawnOnTheFramebuffer) {
  auto& frontend = InstallFakeFrontend();
  Machine().graphics_mode = true;
  SetTextColor(14);
  WriteText("\xDB");  // the full block: every pixel of the cell
  EXPECT_EQ(Machine().framebuffer[0], 14);
  // A cell is 8 by 16 pixels, so this is its bottom right pixel; index 8, checked next, already
  // belongs to the neighbouring cell.
  EXPECT_EQ(Machine().framebuffer[15 * kScreenWidth + 7], 14);
  EXPECT_EQ(Machine().framebuffer[8], 0);
  EXPECT_EQ(Machine().text[0].character, ' ');  // the text cells stay as they were
  EXPECT_EQ(frontend.printed, "{14}\xDB");
  // Graphics mode has 30 rows of 16 pixels; below the last the picture scrolls up.
  for (int row = 0; row < 30; ++row) EndLine();
  // From row 0, 29 line ends reach row 29 and the 30th scrolls, which takes the block drawn in the
  // top row off the screen.
  EXPECT_EQ(Machine().cursor_row, 29);
  EXPECT_EQ(Machine().framebuffer[0], 0);
}

}  // namespace
}  // namespace bivak::test
