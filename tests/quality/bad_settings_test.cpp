// Every program, every setting, every kind of unusable value: the program ends with 64 and one
// line naming the variable, before any front-end starts and before any record is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// BadValues lists unusable values setting by setting; the first test runs the programs with one of
// them at a time among otherwise usable settings, and checks the exit code, the message and that
// nothing was written. The second test pins the exact text of two messages. Some values are paths
// below the TempFolder, so it has to outlive the runs. The snapshots folder and the log path are
// shared by the runs, so a trace left by one would be blamed on the next.
struct BadValue {
  std::string variable;
  std::string value;
  std::string kind;
};

// A value no setting takes: far too long, with a line end and an escape sequence in it.
std::string HugeValue() {
  // The length stays at 102,400, as four x's give way to the four bytes ESC [ 2 J. The control
  // bytes sit at 20 and 30, early enough to fall in the part of the value that the message quotes.
  std::string value(100 * 1024, 'x');
  value[20] = '\n';
  value.replace(30, 4, "\x1b[2J");
  return value;
}

std::vector<BadValue> BadValues(const std::string& folder) {
  const std::string file = folder + "/a-file";
  // The unnamed stream closes at the end of this statement, so the file is complete before a
  // program is given its path.
  std::ofstream(file) << "x";
  std::vector<BadValue> values = {
      {"BIVAK_DISPLAY", "", "empty"},
      {"BIVAK_DISPLAY", "windows", "unknown word"},
      {"BIVAK_SNAPSHOTS", "", "empty"},
      {"BIVAK_SNAPSHOTS", file, "a file for a folder"},
      {"BIVAK_SNAPSHOTS", file + "/below", "a folder that cannot be made"},
      {"BIVAK_SPEAKER_LOG", "", "empty"},
      {"BIVAK_SPEAKER_LOG", folder, "a folder for a file"},
      {"BIVAK_SPEAKER_LOG", folder + "/missing/speaker.log", "in a missing folder"},
      {"BIVAK_SPEAKER_LOG", file + "/speaker.log", "below a file"},
      {"BIVAK_TRANSCRIPT_COLOURS", "", "empty"},
      {"BIVAK_TRANSCRIPT_COLOURS", "yes", "unknown word"},
      {"BIVAK_VOLUME", "", "empty"},
      {"BIVAK_VOLUME", "loud", "no number"},
      {"BIVAK_VOLUME", "300", "out of range"},
      {"BIVAK_VOLUME", "-1", "negative"},
      {"BIVAK_PACE", "", "empty"},
      {"BIVAK_PACE", "fast", "unknown word"},
      {"BIVAK_RENDERER", "", "empty"},
      {"BIVAK_RENDERER", "opengl", "unknown word"},
      {"BIVAK_LANGUAGE", "", "empty"},
      {"BIVAK_LANGUAGE", "xx", "unknown word"},
  };
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive = std::string("BIVAK_DRIVE_") + letter;
    values.push_back({drive, file, "a file for a folder"});
    values.push_back({drive, folder + "/missing", "a missing folder"});
  }
  // Only neighbours are compared, so the entries of one variable must stay together above, or it
  // would get two huge values. The names are collected first because adding to values while
  // looping over it would invalidate the loop.
  std::vector<std::string> variables;
  for (const BadValue& v : values)
    if (variables.empty() || variables.back() != v.variable) variables.push_back(v.variable);
  for (const std::string& variable : variables) values.push_back({variable, HugeValue(), "huge"});
  return values;
}

TEST(BadSettings, EveryProgramRefusesEveryUnusableValueBeforeItStarts) {
  TempFolder folder;
  const std::string snapshots = folder.string() + "/snapshots";
  const std::string log = folder.string() + "/speaker.log";
  // Made beforehand because is_empty throws on a missing path.
  std::filesystem::create_directory(snapshots);
  const std::vector<BadValue> values = BadValues(folder.string());
  for (const char* program : {BIVAK_GAME, BIVAK_TEASER, BIVAK_INSTALLER}) {
    // The terminal cannot start here (no terminal on standard input), so a run that got as far
    // as its front-end would say so instead.
    for (const char* display : {"headless", "terminal"}) {
      for (const BadValue& bad : values) {
        // The bad value would replace "terminal" below, so this round would only repeat the
        // headless one.
        if (bad.variable == "BIVAK_DISPLAY" && std::string(display) == "terminal") continue;
        std::vector<std::pair<std::string, std::string>> environment = {
            {"BIVAK_DISPLAY", display},
            {"BIVAK_SNAPSHOTS", snapshots},
            {"BIVAK_SPEAKER_LOG", log},
            {"BIVAK_TRANSCRIPT_COLOURS", "1"}};
        // A bad value for one of the four base settings replaces it in place, so no name is passed
        // twice; one for BIVAK_VOLUME, for example, is appended.
        bool replaced = false;
        for (auto& [name, value] : environment)
          if (name == bad.variable) value = bad.value, replaced = true;
        if (!replaced) environment.emplace_back(bad.variable, bad.value);

        const ChildRun run = RunChild(program, {}, "\n\n\n", environment, folder.string());
        const std::string what =
            std::string(program) + " with " + bad.variable + " " + bad.kind + " (" + display + ")";
        EXPECT_EQ(run.exit_code, 64) << what << ": " << run.errors;
        EXPECT_EQ(run.output, "") << what;
        EXPECT_EQ(run.errors.rfind("bivak: " + bad.variable + "=\"", 0), 0u)
            << what << ": " << run.errors.substr(0, 200);
        // The first line end must be the last byte, so the one inside HugeValue has to arrive
        // escaped.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << what << ": " << run.errors;
        EXPECT_LT(run.errors.size(), 300u) << what;
        EXPECT_TRUE(std::filesystem::is_empty(snapshots)) << what;
        EXPECT_FALSE(std::filesystem::exists(log)) << what;
        if (::testing::Test::HasFailure()) return;  // one broken run says enough
      }
    }
  }
}

TEST(BadSettings, TheMessageShowsWhatIsAccepted) {
  TempFolder folder;
  const ChildRun run = RunChild(BIVAK_GAME, {}, "", {{"BIVAK_VOLUME", "loud"}}, folder.string());
  EXPECT_EQ(run.errors,
            "bivak: BIVAK_VOLUME=\"loud\" is not a whole number; use a whole number from 0 to "
            "100\n");
  const ChildRun huge =
      RunChild(BIVAK_INSTALLER, {}, "", {{"BIVAK_PACE", HugeValue()}}, folder.string());
  // The quoted part is 20 + 1 + 9 + 4 + 6 = 40 bytes of the value, while the size in brackets is
  // that of the whole.
  EXPECT_EQ(huge.errors, "bivak: BIVAK_PACE=\"" + std::string(20, 'x') + "\\x0A" +
                             std::string(9, 'x') + "\\x1B[2J" + std::string(6, 'x') +
                             "\"... (102400 bytes) is not known; use none, or leave it unset "
                             "for the period's pace\n");
}

}  // namespace
}  // namespace bivak::test
