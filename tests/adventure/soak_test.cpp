// Soak run of the real game program, by hand only (not part of the normal test run): a million
// commands typed into one game. Every location hands back where to go next instead of calling
// it, so the program's peak memory after a million commands is what it was after ten thousand.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/adventure/soak_round.h"
#include "tests/support/game_run.h"

namespace bivak::test {
namespace {

std::string Commands(int count) {
  std::string script = "\n\n";
  for (int i = 0; i < count; ++i) {
    script += kSoakRound[static_cast<std::size_t>(i) % kSoakRound.size()];
    script += '\n';
  }
  return script + "quit\n";
}

TEST(SoakTest, MillionCommandsInFlatMemory) {
  const auto baseline =
      test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, Commands(10'000), false, true);
  ASSERT_EQ(baseline.exit_code, 0) << baseline.errors;
  const auto soak =
      test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, Commands(1'000'000), false, true);
  ASSERT_EQ(soak.exit_code, 0) << soak.errors;
  std::printf(
      "peak memory: %ld kB after 10,000 commands, %ld kB after 1,000,000 (ratio %.3f)\n",
      baseline.peak_memory_kb, soak.peak_memory_kb,
      static_cast<double>(soak.peak_memory_kb) / static_cast<double>(baseline.peak_memory_kb));
  ASSERT_GT(baseline.peak_memory_kb, 0);
  // Sampling may miss the last few kB of a peak; a game that kept every location on the stack
  // would grow by far more than this.
  EXPECT_LE(soak.peak_memory_kb, baseline.peak_memory_kb + 512);
}

}  // namespace
}  // namespace bivak::test
