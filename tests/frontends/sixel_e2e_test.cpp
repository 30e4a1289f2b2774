// The terminal front-end on a pseudo-terminal that the test answers for: a terminal whose
// device attributes list sixel gets the picture as sixel, scaled to its pixels, and keys typed
// while it was asked still reach the program, and a small one gets the word on its size; a
// terminal that never answers costs a short wait and gets half blocks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/frontends/e2e_support.h"
#include "tests/frontends/pty_program.h"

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
  ASSERT_TRUE(probe.ReadUntil("\x1b\\", 5000)) << "no sixel picture";
  // 28 rows of 20 pixels (two left free) leave room for 746 x 560 at 4:3.
  EXPECT_NE(probe.output.find("\x1bPq\"1;1;746;559"), std::string::npos);
  EXPECT_EQ(probe.output.find("▄"), std::string::npos) << "half blocks besides sixel";
  // The typed x ended the picture probe; its last picture then waits for one more key.
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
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
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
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
