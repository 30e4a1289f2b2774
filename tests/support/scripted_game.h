// Scripted games through the real program, checked against golden transcripts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bivak::test {

// A script: the lines the player types, one ENTER after each.
using Lines = std::vector<std::string>;

// The parts one after another.
Lines Join(std::initializer_list<Lines> parts);

// The keys of a whole game: ENTER stops the title's tone, one more ENTER leaves the title;
// then `lines`.
std::string ScriptAfterTitle(const Lines& lines);

// A scripted game of its own, by name (also its golden file's name).
struct ScriptedGame {
  const char* name;
  Lines lines;
};

// Plays `game` in the game program headless from `data_dir`; expects it to end with 0 and its
// transcript (with colours) to equal `expected_dir`/NAME.txt.
void ExpectGameMatchesGolden(const std::string& program, const std::string& data_dir,
                             const std::string& expected_dir, const ScriptedGame& game);

// Names each case of a parameterised test after its game.
std::string GameTestName(const testing::TestParamInfo<ScriptedGame>& info);

}  // namespace bivak::test
