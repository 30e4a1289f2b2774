// The terminal front-end on a pseudo-terminal that the test answers for: a terminal whose
// device attributes list sixel gets the picture as sixel, scaled to its pixels and kept within
// the largest picture and the colour registers it takes, and keys typed while it was asked
// still reach the program, and a small one gets the word on its size; a terminal that never
// answers costs a short wait and gets half blocks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <set>

#include "tests/frontends/cell_terminal_model.h"
#include "tests/frontends/e2e_support.h"
#include "tests/frontends/pty_program.h"
#include "tests/frontends/sixel_terminal_model.h"

namespace bivak::test {
namespace {

using Clock = std::chrono::steady_clock;

// The probe on a pseudo-terminal of 100 x 30 cells that says it is an xterm of 256 colours.
class ProbeOnPty : public PtyProgram {
 public:
  explicit ProbeOnPty(const char* mode)
      : PtyProgram({BIVAK_PROBE, mode}, {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}},
                   100, 30) {}
};

TEST(SixelTerminalTest, ASixelTerminalGetsTheScreenAsSixel) {
  ProbeOnPty probe("picture");
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000)) << "no device-attributes query";
  EXPECT_NE(probe.output.find("\x1b[14t"), std::string::npos) << "no pixel-size query";
  // A key typed before the answers must not be lost.
  probe.Type("x\x1b[4;600;1000t\x1b[?64;1;4;22c");
  ASSERT_TRUE(probe.ReadUntil("\x1bPq", 5000)) << "no sixel picture";
  // The typed x ended the picture probe; its last picture then waits for one more key.
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
  // 28 rows of 20 pixels (two left free) leave room for 746 x 560 at 4:3.
  EXPECT_NE(probe.output.find("\x1bPq\"1;1;746;559"), std::string::npos);
  EXPECT_EQ(probe.output.find("▄"), std::string::npos) << "half blocks besides sixel";
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

// In a terminal smaller than the screen, the sixel picture has the word asking for a larger
// one under it, as the text screens do.
TEST(SixelTerminalTest, ASmallSixelTerminalGetsTheWordUnderThePicture) {
  PtyProgram probe({BIVAK_PROBE, "picture"},
                   {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}}, 60, 20);
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000)) << "no device-attributes query";
  probe.Type("\x1b[4;320;480t\x1b[?64;1;4;22c");
  ASSERT_TRUE(probe.ReadUntil("Terminál je menší než 80 × 25 (nyní 60 × 20)", 5000))
      << "no word on the size";
  const std::size_t word = probe.output.find("Terminál je menší");
  EXPECT_LT(probe.output.find("\x1bPq"), word) << "no picture before it";
  EXPECT_NE(probe.output.rfind("\x1b[20;1H", word), std::string::npos) << "not on the last line";
  probe.Type("x");
  ASSERT_TRUE(probe.ReadUntil("Konec programu: stiskněte klávesu.\x1b[0m", 5000)) << "no end hint";
  // The end line took the place of the word on the size whole.
  CellTerminalModel cells(60, 20, 0xaaaaaa, 0);
  cells.Show(probe.output);
  EXPECT_EQ(cells.Text(19), U"Konec programu: stiskněte klávesu.");
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

// Answers the probe's queries as a sixel terminal: its size in pixels, then its limits.
void AnswerAsSixelTerminal(PtyProgram& probe, const std::string& size, const std::string& limits) {
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000)) << "no device-attributes query";
  probe.Type(size + "\x1b[?63;1;4;22c");
  ASSERT_TRUE(probe.ReadUntil("\x1b[?2;1;0S", 5000)) << "no sixel-limits query";
  EXPECT_NE(probe.output.find("\x1b[?2;4;0S"), std::string::npos) << "no maximum asked";
  EXPECT_NE(probe.output.find("\x1b[?1;1;0S"), std::string::npos) << "no registers asked";
  probe.Type(limits + "\x1b[?63;1;4;22c");
}

// Every picture within what the terminal takes: xterm's 1000 x 1000 at 130 x 44 cells of
// 10 x 20, where a picture of the terminal's room would be 1120 wide; a terminal of 8 colour
// registers; and one whose largest picture is smaller than half blocks show, which gets those.
TEST(SixelTerminalTest, EveryPictureIsWithinTheTerminalsLimits) {
  const struct {
    const char* name;
    int columns, rows;
    const char* size;
    const char* limits;
    int max_width, max_height, registers;
    bool sixel;
  } cases[] = {
      {"xterm", 130, 44, "\x1b[4;880;1300t",
       "\x1b[?2;0;1000;880S\x1b[?2;0;1000;1000S\x1b[?1;0;1024S", 1000, 1000, 1024, true},
      {"8 registers", 100, 30, "\x1b[4;600;1000t", "\x1b[?2;3;0S\x1b[?2;3;0S\x1b[?1;0;8S", 0, 0, 8,
       true},
      {"tiny pictures", 100, 30, "\x1b[4;600;1000t", "\x1b[?2;0;64;64S\x1b[?2;0;64;64S", 64, 64,
       256, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtyProgram probe({BIVAK_PROBE, "picture"},
                     {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}}, c.columns,
                     c.rows);
    ASSERT_GT(probe.pid(), 0);
    AnswerAsSixelTerminal(probe, c.size, c.limits);
    if (c.sixel) {
      ASSERT_TRUE(probe.ReadUntil("\x1bPq", 5000)) << "no sixel picture";
    } else {
      ASSERT_TRUE(probe.ReadUntil("▄", 5000)) << "no half blocks";
    }
    probe.Type("x");
    ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
    SixelTerminalModel terminal(c.columns, c.rows, 10, 20, c.max_width, c.max_height, c.registers);
    terminal.Show(probe.output);
    EXPECT_EQ(terminal.dropped(), 0) << "a picture the terminal does not take";
    if (c.max_width > 0) {
      EXPECT_LE(terminal.widest(), c.max_width);
    }
    if (c.sixel) {
      // The probe's sixteen bars and frame: a picture to see, in as many colours as it has
      // registers for.
      std::set<std::uint32_t> colours(terminal.pixels().begin(), terminal.pixels().end());
      EXPECT_GE(colours.size(), std::size_t(std::min(c.registers, 16)));
      std::size_t lit = 0;
      for (const std::uint32_t pixel : terminal.pixels()) lit += pixel != 0 ? 1 : 0;
      EXPECT_GT(lit, terminal.pixels().size() / 3);
    } else {
      EXPECT_EQ(terminal.shown(), 0);
    }
    probe.Type("x");
    EXPECT_EQ(probe.Exit(5000), 0);
  }
}

TEST(SixelTerminalTest, ATerminalThatDoesNotAnswerGetsHalfBlocksSoon) {
  ProbeOnPty probe("picture");
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000));
  const auto asked = Clock::now();
  ASSERT_TRUE(probe.ReadUntil("▄", 5000)) << "no half blocks";
  EXPECT_LT(Clock::now() - asked, std::chrono::seconds(2));
  EXPECT_EQ(probe.output.find("\x1bPq"), std::string::npos);
  probe.Type("x");
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

}  // namespace
}  // namespace bivak::test
