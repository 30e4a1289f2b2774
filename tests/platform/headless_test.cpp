// The headless contract, through a small program run as a child: keys from standard input,
// the transcript with its colours, clears, the end-of-input code, the speaker log, snapshots,
// virtual time and the choice of front-end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/records/session_records.h"
#include "platform/text/program.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

const std::string kProgram = BIVAK_CONTRACT_PROGRAM;

// The mode is the child's sole argument and the input is its whole standard input. Tests that need
// several arguments or a special standard output call RunChild themselves.
ChildRun RunContract(const std::string& mode, std::string_view input,
                     const std::vector<std::pair<std::string, std::string>>& environment = {}) {
  return RunChild(kProgram, {mode}, input, environment);
}

TEST(Headless, LinesAreEchoedAsTypedWithBackspacesAndColours) {
  // The literal is split before "c" because a hex escape takes every hex digit that follows, so
  // "\x08c" would be read as one escape. Both 0x7f and 0x08 rub out a character here, and the
  // carriage return adds no line of its own.
  const ChildRun run = RunContract("lines",
                                   "ahoj\nab\x7f\x08"
                                   "c\r\nčau\nquit\n",
                                   {{"BIVAK_TRANSCRIPT_COLOURS", "1"}});
  EXPECT_EQ(run.exit_code, 0);
  // The echo carries no colour; only the program's answer is wrapped in light red and then set
  // back to 0;37. Each rub-out stays in the transcript as \b, so "ab", two erasures and "c" read
  // "ab\b\bc", while the line handed over is just "c".
  EXPECT_EQ(run.output,
            "ahoj\n\x1b[0;91mahoj\n\x1b[0;37m"
            "ab\b\bc\n\x1b[0;91mc\n\x1b[0;37m"
            "čau\n\x1b[0;91mčau\n\x1b[0;37m"
            "quit\n");
  EXPECT_EQ(run.errors, "");
}

TEST(Headless, EveryCharacterIsOneKeyAndOthersAreNone) {
  // The pair with the NUL needs an explicit length, since a plain literal would end at the NUL.
  // The last two bytes begin a three-byte sequence that the end of the input cuts short, and they
  // add no key after 40.
  const std::string input =
      std::string("a\r\n\x08\x7f\x1b") + "č€\xff" + std::string("\0\x48", 2) + "Z\xc3(\xe2\x82";
  const ChildRun run = RunContract("keys", input);
  // a, ENTER (CR ignored), Backspace, Delete, Escape, č; € and the stray byte are no key;
  // NUL and the scan code; Z; a broken sequence gives no key but its next byte counts.
  EXPECT_EQ(run.output, "97\n13\n8\n127\n27\n135\n0\n72\n90\n40\n");
  EXPECT_EQ(run.exit_code, kEndOfInputExitCode);
  EXPECT_NE(run.errors.find("input has run out"), std::string::npos) << run.errors;
}

TEST(Headless, ClearIsAFormFeedAfterALineFeedWhenMidLine) {
  const ChildRun run = RunContract("clears", "");
  EXPECT_EQ(run.exit_code, 0);
  // Eighty characters fill a whole row, yet a single line feed stands before the form feed, not
  // one for the wrap and another for the clear.
  EXPECT_EQ(run.output, "ab\n\fc\n\f" + std::string(80, 'w') + "\n\f");
}

TEST(Headless, ColourSequencesFollowTheAnsiOrderOfDosColours) {
  const ChildRun plain = RunContract("colours", "");
  EXPECT_EQ(plain.output, std::string(19, 'x') + "\n");
  const ChildRun coloured = RunContract("colours", "", {{"BIVAK_TRANSCRIPT_COLOURS", "1"}});
  std::string expected;
  // DOS colour 1 is blue, which ANSI numbers 34, and DOS 4 is red, ANSI 31. Each sequence starts
  // with 0, a full reset, so the blink of "5;91" does not carry over into the "37" after it. The
  // 18 entries and the final x make the 19 characters of the plain run.
  for (const char* f : {"34", "32", "36", "31", "35", "33", "37", "90", "94", "92", "96", "91",
                        "95", "93", "97", "30", "5;91", "37"})
    expected += std::string("\x1b[0;") + f + "mx";
  expected += "x\n";  // 7 again is no change
  EXPECT_EQ(coloured.output, expected);
}

TEST(Headless, SpeakerLogAndSnapshotsOnVirtualTime) {
  TempFolder folder;
  const std::string log = folder / "speaker.log";
  const std::string snapshots = folder / "shots";  // made by the program
  const ChildRun run =
      RunContract("time", "", {{"BIVAK_SPEAKER_LOG", log}, {"BIVAK_SNAPSHOTS", snapshots}});
  EXPECT_EQ(run.exit_code, kEndOfInputExitCode);
  EXPECT_EQ(run.output, "done\n");
  // Each line holds a time in virtual milliseconds and a pitch in hertz, with 0 for silence. Exact
  // times can be compared because the clock does not depend on how fast the child runs.
  EXPECT_EQ(ReadWholeFile(log), "200 1000\n210 19\n211 0\n");
  // The 150 ms pause, the key wait, the end; the 50 ms pause takes none.
  for (const char* name : {"0001.png", "0002.png", "0003.png"}) {
    const std::string png = ReadWholeFile(snapshots + "/" + name);
    // This must stop the test, because substr throws when its start lies beyond the end of the
    // string. A PNG has 8 signature bytes, then 4 of length and 4 of chunk type, so width and
    // height are the big-endian numbers at 16 and 20: 0x0280 is 640 and 0x0190 is 400.
    ASSERT_GT(png.size(), 24u) << name;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x90", 8));  // 640 x 400
  }
  EXPECT_FALSE(std::filesystem::exists(snapshots + "/0004.png"));
}

TEST(Headless, RunTimeErrorIsALineAndTheExitCode) {
  const ChildRun run = RunContract("error", "");
  EXPECT_EQ(run.output, "Runtime error 100\n");
  EXPECT_EQ(run.exit_code, 100);
}

TEST(Headless, ArgumentsArriveInTheCodePage) {
  const ChildRun run = RunChild(kProgram, {"Příliš", "-nocensored", "a€"}, "");
  // The first line is the number of arguments, without the program's name. Czech letters survive
  // the way into the code page and back to UTF-8; the euro sign has no place there and becomes
  // "?".
  EXPECT_EQ(run.output, "3\nPříliš\n-nocensored\na?\n");
  EXPECT_EQ(run.exit_code, 0);
}

TEST(Headless, AnUnknownOrUnavailableDisplayIsRefused) {
  for (const char* display : {"bogus", "terminal"}) {
    const ChildRun run = RunContract("colours", "", {{"BIVAK_DISPLAY", display}});
    EXPECT_NE(run.exit_code, 0) << display;
    // Empty output shows that the refusal comes before the program writes anything.
    EXPECT_EQ(run.output, "") << display;
    EXPECT_NE(run.errors.find("BIVAK_DISPLAY"), std::string::npos) << run.errors;
  }
}

// Lines on standard error that begin with `start`.
int LinesStartingWith(const std::string& errors, const std::string& start) {
  int count = 0;
  for (std::size_t at = 0; at < errors.size(); at = errors.find('\n', at) + 1) {
    if (errors.compare(at, start.size(), start) == 0) ++count;
    // Without this break a last line with no line end would loop forever: npos + 1 wraps to 0 and
    // the scan would start again. Text that ends in a line feed stops through the loop condition
    // instead, and empty text gives 0.
    if (errors.find('\n', at) == std::string::npos) break;
  }
  return count;
}

TEST(Headless, ARecordThatCannotBeWrittenIsReportedOnceAndTheRunDoesNotEndWell) {
  TempFolder folder;
  const std::string log = folder / "speaker.log";
  const std::string shots = folder / "shots";
  std::filesystem::create_directories(shots + "/0001.png");  // in the way of the first snapshot
  const std::string pipe = folder / "pipe";
  // Opening a FIFO for writing without blocking fails at once when it has no reader, which is the
  // "No such device or address" expected below; a blocking open would hang the child.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // that nobody reads
  const std::string transcript = "bivak: cannot write the transcript to standard output (";
  struct Case {
    const char* name;
    const char* mode;
    std::string input;
    test::Environment environment;
    test::ChildOptions output;
    std::string reported;  // the start of the one line that reports the lost record
    int exit_code;         // 74 for a run that would end with 0; input that runs out keeps 66
  };
  // Opening /dev/full succeeds and only writing fails, so its reports say that the rest is lost,
  // while the unread pipe fails on opening and its log is not kept at all. Cases that give just
  // the transcript prefix leave the system's reason open.
  const Case cases[] = {
      {"transcript to a full disk",
       "lines",
       "ahoj\nquit\n",
       {},
       {.output_file = "/dev/full"},
       transcript + "No space left on device); the rest of it is lost\n",
       kLostRecordExitCode},
      {"transcript to a closed output",
       "lines",
       "ahoj\nquit\n",
       {},
       {.close_output = true},
       transcript + "Bad file descriptor); the rest of it is lost\n",
       kLostRecordExitCode},
      {"transcript into a pipe whose reader has gone",
       "lines",
       "ahoj\nquit\n",
       {},
       {.output_reader_gone = true},
       transcript + "Broken pipe); the rest of it is lost\n",
       kLostRecordExitCode},
      {"a closed output at the end of the input",
       "time",
       "",
       {},
       {.close_output = true},
       transcript,
       kEndOfInputExitCode},
      {"speaker log to a full disk",
       "time",
       "",
       {{"BIVAK_SPEAKER_LOG", "/dev/full"}},
       {},
       "bivak: cannot write the speaker log \"/dev/full\" (No space left on device); the rest of "
       "it is lost\n",
       kEndOfInputExitCode},
      {"speaker log into a pipe that nobody reads",
       "time",
       "",
       {{"BIVAK_SPEAKER_LOG", pipe}},
       {},
       "bivak: cannot write the speaker log \"" + pipe +
           "\" (No such device or address); it is not kept\n",
       kEndOfInputExitCode},
      {"a snapshot that cannot be written",
       "lines",
       "quit\n",
       {{"BIVAK_SNAPSHOTS", shots}},
       {},
       "bivak: cannot write the snapshot " + shots + "/0001.png; no more snapshots are written\n",
       kLostRecordExitCode},
      {"the program's own failure stands",
       "error",
       "",
       {},
       {.output_file = "/dev/full"},
       transcript,
       100},
  };
  for (const Case& c : cases) {
    const ChildRun run = RunChild(kProgram, {c.mode}, c.input, c.environment, "", c.output);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.name << ": " << run.errors;
    // The prefix is common to all the reports, so a repeated report, or one about a second record,
    // would also break the count.
    EXPECT_EQ(LinesStartingWith(run.errors, "bivak: cannot write"), 1)
        << c.name << ": " << run.errors;
    EXPECT_NE(run.errors.find(c.reported), std::string::npos) << c.name << ": " << run.errors;
  }
  // A log opened while standard output is closed does not take its place: no transcript in it.
  const ChildRun closed =
      RunChild(kProgram, {"time"}, "", {{"BIVAK_SPEAKER_LOG", log}}, "", {.close_output = true});
  // POSIX gives a newly opened file the lowest free descriptor. With standard output closed that
  // could be 1, and the transcript's "done" would then land among the tones.
  EXPECT_EQ(ReadWholeFile(log), "200 1000\n210 19\n211 0\n");
  EXPECT_EQ(closed.exit_code, kEndOfInputExitCode);
}

TEST(Headless, RandomBytesNeverCrashTheLineReader) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 generator(2024);
  for (int round = 0; round < 4; ++round) {
    std::string input(20000, '\0');
    for (char& c : input) c = static_cast<char>(generator());
    const ChildRun run = RunContract("lines", input);
    // Random bytes normally run out without a "quit" line, but one could turn up by chance and end
    // the program with 0, so both codes count as proper ends.
    EXPECT_TRUE(run.exit_code == kEndOfInputExitCode || run.exit_code == 0) << run.exit_code;
  }
}

}  // namespace
}  // namespace bivak::test
