// The frame of the game in process: the command-line option and the play-again prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow.h"
#include "game/world/world_state.h"
#include "platform/machine/machine.h"
#include "platform/text/program.h"
#include "platform/text/program_exit.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {
namespace {

// Runs the whole game with `arguments` on the script; gives the exit code.
int RunGameWith(std::vector<std::string> arguments, std::string_view script) {
  InstallFakeFrontend(script);
  std::vector<char*> argv{const_cast<char*>("game")};
  // The pointers borrow the buffers of the by-value strings, which live until this function
  // returns. The program name takes slot 0, so options start at 1.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  SetProgramArguments(static_cast<int>(argv.size()), argv.data());
  try {
    GameMain();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  // GameMain is expected to end by throwing ProgramExit; a plain return gives -1, which fails the
  // tests that expect 0.
  return -1;
}

TEST(GameFrame, UncensoredPicturesOnlyForExactlyOneExactOption) {
  const struct {
    std::vector<std::string> arguments;
    bool uncensored;
  } kCases[] = {
      {{}, false},
      {{"-nocensored"}, true},
      {{"/nocensored"}, true},
      {{"-NOCENSORED"}, false},
      {{"/NoCensored"}, false},
      {{"-nocensored", "x"}, false},
      {{"x", "-nocensored"}, false},
      {{"-nocensored "}, false},
      {{"nocensored"}, false},
  };
  for (const auto& c : kCases) {
    // Starts from the opposite value, so a case passes only if the run itself sets the flag, to
    // false as well as to true.
    UncensoredPictures = !c.uncensored;
    EXPECT_EQ(RunGameWith(c.arguments, "\r\rquit\r"), 0);
    EXPECT_EQ(UncensoredPictures, c.uncensored)
        << (c.arguments.empty() ? "(none)" : c.arguments[0]) << " of " << c.arguments.size();
  }
}

TEST(GameFrame, TheFarewellPausesSevenSeconds) {
  EXPECT_EQ(RunGameWith({}, "\r\rquit\r"), 0);
  // One 5 ms step of the tone, then the farewell's pause.
  EXPECT_EQ(Machine().clock_ms, 5u + 7000u);
  // Attribute 7 is light grey on black in text mode.
  EXPECT_EQ(Machine().text_attribute, 7);
}

struct PromptCase {
  const char* name;
  // Copied to WorldFlags.PoolOpened before the prompt; in these cases F decides only when it is
  // kOpenedBySpell.
  std::int16_t pool_opened;
  std::string keys;
  DestinationKind goes_to;
  std::size_t keys_left;  // keys after the one that decided
};

class PlayAgain : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PlayAgain, OnlyItsKeysDecide) {
  const PromptCase& c = GetParam();
  auto& frontend = InstallFakeFrontend(c.keys);
  // The flag is global, so each case sets it rather than inheriting the one before.
  WorldFlags.PoolOpened = c.pool_opened;
  EXPECT_EQ(PlayAgainPrompt().kind, c.goes_to);
  // Shows that the prompt stops reading at the deciding key: "Ax" restarts on A and leaves x, one
  // key.
  EXPECT_EQ(frontend.keys.size(), c.keys_left);
  // Each hex escape ends where a character that is no hex digit follows, here the space and the t.
  const std::string question =
      "                          Chce\xA8 hr\xA0t znovu?   Ano/Ne                            ";
  // The numbers in braces mark attribute changes: the question is written in 140, and 7 returns
  // only after the 39 spaces that bring the cursor to zero-based column 39.
  EXPECT_EQ(frontend.printed, "{140}" + question + "\n" + std::string(39, ' ') + "{7}");
  EXPECT_EQ(Machine().cursor_column, 39);  // at the 40th column
}

// OthersIgnored passes its length, 9, because the keys contain a zero byte that would otherwise
// end the string. Its literal is split before "bn" since b is a hex digit and would join the
// escape \x1e. Seven ignored keys and b come before n, which decides and leaves 0. In "xfa" x is
// skipped, f decides and a is left, hence 1.
INSTANTIATE_TEST_SUITE_P(
    GameFrame, PlayAgain,
    ::testing::Values(
        PromptCase{"SmallA", kClosed, "a", DestinationKind::kTitle, 0},
        PromptCase{"CapitalA", kClosed, "Ax", DestinationKind::kTitle, 1},
        PromptCase{"SmallN", kClosed, "n", DestinationKind::kExit, 0},
        PromptCase{"CapitalN", kClosed, "N", DestinationKind::kExit, 0},
        PromptCase{"OthersIgnored", kClosed,
                   std::string("\x1b\r xy\0\x1e"
                               "bn",
                               9),
                   DestinationKind::kExit, 0},
        PromptCase{"FIgnoredAfterDeath", kClosed, "fFa", DestinationKind::kTitle, 0},
        PromptCase{"FIgnoredAfterKeyWin", kOpenedByKey, "fFN", DestinationKind::kExit, 0},
        PromptCase{"FAfterSpellWin", kOpenedBySpell, "xfa", DestinationKind::kWin, 1},
        PromptCase{"CapitalFAfterSpellWin", kOpenedBySpell, "F", DestinationKind::kWin, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bivak::test
