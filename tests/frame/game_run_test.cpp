// The real game program headless: title, tone, the wait for ENTER, the play-again prompt and
// the farewell, byte for byte against golden transcripts, with the speaker log of the tone.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/program.h"
#include "tests/support/child_process.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

const std::string kGame = BIVAK_GAME_PROGRAM;
const std::string kDataDir = BIVAK_GAME_DATA_DIR;
const std::string kExpectedDir = BIVAK_EXPECTED_DIR;

struct GameRun {
  ChildRun child;
  std::string speaker_log;
};

GameRun RunGame(std::string_view script) {
  TempFolder folder;
  const std::string log = folder / "speaker.log";
  GameRun run;
  run.child = RunChild(kGame, {}, script,
                       {{"BIVAK_TRANSCRIPT_COLOURS", "1"}, {"BIVAK_SPEAKER_LOG", log}}, kDataDir);
  run.speaker_log = ReadWholeFile(log);
  return run;
}

// The speaker log of the tone's first `steps` steps: step i sounds 10 i Hz from 5 (i - 1) ms
// for 5 ms; the first, 10 Hz, is too low to play.
std::string ToneLog(int steps) {
  std::string log;
  for (int i = 2; i <= steps; ++i)
    log += std::to_string(5 * (i - 1)) + " " + std::to_string(10 * i) + "\n" +
           std::to_string(5 * i) + " 0\n";
  return log;
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string script;
  for (std::string_view line : lines) (script += line) += '\n';
  return script;
}

TEST(GameRun, EnterStopsTheToneAtOnceAndQuitSaysFarewell) {
  const GameRun run = RunGame("\n\nquit\n");
  EXPECT_EQ(run.child.exit_code, 0);
  EXPECT_EQ(run.speaker_log, "");  // one silent step
  EXPECT_EQ(CompareWithGolden(kExpectedDir + "/enter_then_quit.txt", run.child.output), "");
}

TEST(GameRun, WithoutKeysTheToneClimbsTo20000HzThenWaits) {
  const GameRun run = RunGame("");
  EXPECT_EQ(run.child.exit_code, kEndOfInputExitCode);
  EXPECT_EQ(run.speaker_log, ToneLog(2000));
  EXPECT_TRUE(run.speaker_log.ends_with("9995 20000\n10000 0\n"));
  EXPECT_EQ(CompareWithGolden(kExpectedDir + "/title_only.txt", run.child.output), "");
}

TEST(GameRun, KeysDuringTheToneAreDroppedUnseenAndTheWaitEchoes) {
  const std::string script =
      std::string("xy\0H", 4) + Lines({"", "abc", "quit"});  // x, y, Up, ENTER
  const GameRun run = RunGame(script);
  EXPECT_EQ(run.child.exit_code, 0);
  EXPECT_EQ(run.speaker_log, ToneLog(5));  // x, y, the 0 and the scan code of Up, ENTER
  EXPECT_EQ(CompareWithGolden(kExpectedDir + "/keys_during_tone.txt", run.child.output), "");
}

// One key is read per step of the tone, and an extended key is two reads: each takes a step,
// and its scan code is never taken for ENTER nor left over for the line after the tone.
TEST(GameRun, AnExtendedKeyTakesTwoStepsOfTheTone) {
  const struct {
    const char* name;
    std::string keys;  // typed during the tone
    int steps;         // the tone's steps until ENTER stops it
  } kCases[] = {
      {"Up", std::string("\0H\n", 3), 3},
      {"two arrows", std::string("\0K\0M\n", 5), 5},
      {"a letter between", std::string("\0Pq\n", 4), 4},
      {"scan code 13", std::string("\0\r\n", 3), 3},
  };
  for (const auto& c : kCases) {
    const GameRun run = RunGame(c.keys + Lines({"", "quit"}));
    EXPECT_EQ(run.child.exit_code, 0) << c.name;
    EXPECT_EQ(run.speaker_log, ToneLog(c.steps)) << c.name;
  }
}

TEST(GameRun, AnExtendedKeyAtTheToneEndLeavesNothingForTheLine) {
  // The 0 is read at the last step; its scan code (Up) must not reach the line as an "H".
  const std::string letters(1999, 'x');
  const GameRun plain = RunGame(letters + "x" + Lines({"abc", "quit"}));
  const GameRun arrow = RunGame(letters + std::string("\0H", 2) + Lines({"abc", "quit"}));
  EXPECT_EQ(arrow.child.exit_code, 0);
  EXPECT_EQ(arrow.speaker_log, ToneLog(2000));
  EXPECT_EQ(arrow.child.output, plain.child.output);
}

TEST(GameRun, AfterADeathThePromptRestartsWithTheWholeTitle) {
  const std::string to_the_axe =
      Lines({"s", "s", "z", "s", "z", "z", "z", "vezmi palku", "v", "v", "v", "s", "pouzij palku",
             "vezmi sekeru", "j", "pouzij sekeru"});
  // At the prompt: x, ESC, ENTER and F do nothing after a death; a restarts.
  const GameRun run = RunGame("\n\n" + to_the_axe + "x\x1b\nfa" + "\n\nquit\n");
  EXPECT_EQ(run.child.exit_code, 0);
  EXPECT_EQ(CompareWithGolden(kExpectedDir + "/death_then_restart.txt", run.child.output), "");
}

TEST(GameRun, TheOptionChangesNothingBeforeTheSlideShow) {
  const ChildRun plain = RunChild(kGame, {}, "\n\nquit\n", {}, kDataDir);
  const ChildRun option = RunChild(kGame, {"-nocensored"}, "\n\nquit\n", {}, kDataDir);
  EXPECT_EQ(option.exit_code, 0);
  EXPECT_EQ(option.output, plain.output);
}

TEST(GameRun, SnapshotsOfTheTitleAndTheFarewell) {
  TempFolder folder;
  const ChildRun run =
      RunChild(kGame, {}, "\n\nquit\n", {{"BIVAK_SNAPSHOTS", folder.string()}}, kDataDir);
  EXPECT_EQ(run.exit_code, 0);
  // The wait for the line after the tone, the river bank's command line, the farewell's
  // pause, the end.
  for (const char* name : {"0001.png", "0002.png", "0003.png", "0004.png"})
    EXPECT_EQ(ReadWholeFile(folder / name).substr(1, 3), "PNG") << name;
  EXPECT_EQ(ReadWholeFile(folder / "0005.png"), "");
}

}  // namespace
}  // namespace bivak::test
