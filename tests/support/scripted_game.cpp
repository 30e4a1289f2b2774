// Scripted games through the real program, checked against golden transcripts.
#include "tests/support/scripted_game.h"

#include "tests/support/game_run.h"
#include "tests/support/golden.h"

namespace bivak::test {

// Builds a game's script from reusable pieces, turns it into keystrokes, plays it in the headless
// program and compares the transcript with the golden file named after the game.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string ScriptAfterTitle(const Lines& lines) {
  std::string script = "\n\n";
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

void ExpectGameMatchesGolden(const std::string& program, const std::string& data_dir,
                             const std::string& expected_dir, const ScriptedGame& game) {
  const auto run = RunHeadless(program, data_dir, ScriptAfterTitle(game.lines));
  // A bad exit code does not stop the check: the transcript is still compared, so one run can
  // report both failures.
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const std::string golden = expected_dir + "/" + game.name + ".txt";
  const std::string difference = CompareWithGolden(golden, run.transcript);
  EXPECT_TRUE(difference.empty()) << difference;
}

std::string GameTestName(const testing::TestParamInfo<ScriptedGame>& info) {
  return info.param.name;
}

}  // namespace bivak::test
