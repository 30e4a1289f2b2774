// The settings: every value read through one module, every unusable one refused with one line.
#include "platform/machine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/dos/dos_path.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// Checks how settings are read, refused, shown and put to use. Read hands ReadSettings a map built
// by the test, and the SettingsReading that comes back holds either usable settings or the name of
// the refused variable with a one-line message. Tables of accepted and refused values cover the
// single settings, and further tests cover the order of checks, the languages of the build and the
// quoting of values in messages. The last test makes a reading current and follows it into
// DriveFolder, which works on shared state.
SettingsReading Read(std::map<std::string, std::string> values) {
  return ReadSettings(MapLookup(std::move(values)));
}

TEST(Settings, UnsetMeansTheDefaults) {
  const SettingsReading reading = Read({{"HOME", "/home/somebody"}});
  ASSERT_TRUE(reading.ok()) << reading.problem;
  const Settings& s = reading.settings;
  EXPECT_EQ(s.display, DisplayChoice::kAutomatic);
  EXPECT_EQ(s.snapshot_dir, "");
  EXPECT_EQ(s.speaker_log, "");
  EXPECT_FALSE(s.transcript_colours);
  EXPECT_EQ(s.volume, kDefaultVolume);
  EXPECT_TRUE(s.period_pacing);
  EXPECT_FALSE(s.accelerated_renderer);
  EXPECT_EQ(s.terminal_colours, TerminalColours::kDetected);
  EXPECT_EQ(s.terminal_background, TerminalBackground::kAsked);
  EXPECT_FALSE(s.drawn_cursor);
  EXPECT_EQ(s.language, "cs");
  // Index 0 is drive A:, so 2 is C: and 25 is Z:. With no drive set, A: and B: are the current
  // directory, C: takes HOME, and the others are unmapped, which an empty string stands for.
  EXPECT_EQ(s.drives[0], ".");
  EXPECT_EQ(s.drives[1], ".");
  EXPECT_EQ(s.drives[2], "/home/somebody");
  for (int drive = 3; drive < kDriveCount; ++drive) EXPECT_EQ(s.drives[drive], "") << drive;
  EXPECT_EQ(Read({}).settings.drives[2], "");  // no HOME: C: is unmapped
}

TEST(Settings, UsableValuesAreTaken) {
  TempFolder folder;
  WriteWholeFile(folder / "old.log", "old");
  struct Case {
    std::string variable;
    std::string value;
    // A plain function pointer, to which only a lambda without captures converts, so the folder
    // comes in as an argument.
    bool (*holds)(const Settings&, const TempFolder&);
  };
  // The volume rows take both ends of the range, and 042 must be read as decimal 42, not as octal
  // 34. The speaker log may be a file still to be made, one that exists, or a device such as
  // /dev/null.
  const Case cases[] = {
      {"BIVAK_DISPLAY", "window",
       [](const Settings& s, const TempFolder&) { return s.display == DisplayChoice::kWindow; }},
      {"BIVAK_DISPLAY", "terminal",
       [](const Settings& s, const TempFolder&) { return s.display == DisplayChoice::kTerminal; }},
      {"BIVAK_DISPLAY", "headless",
       [](const Settings& s, const TempFolder&) { return s.display == DisplayChoice::kHeadless; }},
      {"BIVAK_SNAPSHOTS", folder / "new/deeper",
       [](const Settings& s, const TempFolder& f) {
         // Accepting the value also makes the folder, here two levels at once, since the test
         // itself makes neither.
         return s.snapshot_dir == f / "new/deeper" &&
                std::filesystem::is_directory(f / "new/deeper");
       }},
      {"BIVAK_SPEAKER_LOG", folder / "speaker.log",
       [](const Settings& s, const TempFolder& f) { return s.speaker_log == f / "speaker.log"; }},
      {"BIVAK_SPEAKER_LOG", folder / "old.log",
       [](const Settings& s, const TempFolder& f) { return s.speaker_log == f / "old.log"; }},
      {"BIVAK_SPEAKER_LOG", "/dev/null",
       [](const Settings& s, const TempFolder&) { return s.speaker_log == "/dev/null"; }},
      {"BIVAK_TRANSCRIPT_COLOURS", "1",
       [](const Settings& s, const TempFolder&) { return s.transcript_colours; }},
      {"BIVAK_TRANSCRIPT_COLOURS", "0",
       [](const Settings& s, const TempFolder&) { return !s.transcript_colours; }},
      {"BIVAK_VOLUME", "0", [](const Settings& s, const TempFolder&) { return s.volume == 0; }},
      {"BIVAK_VOLUME", "100", [](const Settings& s, const TempFolder&) { return s.volume == 100; }},
      {"BIVAK_VOLUME", "042", [](const Settings& s, const TempFolder&) { return s.volume == 42; }},
      {"BIVAK_PACE", "none", [](const Settings& s, const TempFolder&) { return !s.period_pacing; }},
      {"BIVAK_RENDERER", "accelerated",
       [](const Settings& s, const TempFolder&) { return s.accelerated_renderer; }},
      {"BIVAK_TERMINAL_COLOURS", "24bit",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_colours == TerminalColours::kTrueColor;
       }},
      {"BIVAK_TERMINAL_COLOURS", "256",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_colours == TerminalColours::k256;
       }},
      {"BIVAK_TERMINAL_COLOURS", "16",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_colours == TerminalColours::k16;
       }},
      {"BIVAK_TERMINAL_COLOURS", "none",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_colours == TerminalColours::kNone;
       }},
      {"BIVAK_TERMINAL_BACKGROUND", "light",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_background == TerminalBackground::kLight;
       }},
      {"BIVAK_TERMINAL_BACKGROUND", "dark",
       [](const Settings& s, const TempFolder&) {
         return s.terminal_background == TerminalBackground::kDark;
       }},
      {"BIVAK_TERMINAL_CURSOR", "drawn",
       [](const Settings& s, const TempFolder&) { return s.drawn_cursor; }},
      {"BIVAK_TERMINAL_CURSOR", "terminal",
       [](const Settings& s, const TempFolder&) { return !s.drawn_cursor; }},
      {"BIVAK_LANGUAGE", "en",
       [](const Settings& s, const TempFolder&) { return s.language == "en"; }},
      {"BIVAK_LANGUAGE", "cs",
       [](const Settings& s, const TempFolder&) { return s.language == "cs"; }},
      {"BIVAK_DRIVE_Z", folder.string(),
       [](const Settings& s, const TempFolder& f) { return s.drives[25] == f.string(); }},
      {"BIVAK_DRIVE_A", "",
       [](const Settings& s, const TempFolder&) {
         return s.drives[0].empty();  // an empty drive setting unmaps the drive
       }},
  };
  for (const Case& c : cases) {
    // One variable at a time and no HOME, so a refusal can only come from the value under test.
    const SettingsReading reading = Read({{c.variable, c.value}});
    EXPECT_TRUE(reading.ok()) << c.variable << "=" << c.value << ": " << reading.problem;
    EXPECT_TRUE(c.holds(reading.settings, folder)) << c.variable << "=" << c.value;
  }
  // A check that opened the log for writing and truncated it would leave an empty file here.
  EXPECT_EQ(ReadWholeFile(folder / "old.log"), "old");  // checked, not yet written
}

TEST(Settings, UnusableValuesAreRefusedWithOneLine) {
  TempFolder folder;
  // A regular file where a directory is needed, used both as the value itself and as the parent in
  // the /below and /x.log rows.
  WriteWholeFile(folder / "file", "x");
  const std::string file = folder / "file";
  struct Case {
    std::string variable;
    std::string value;
    std::string line;  // the whole message, or its start when it ends in the host's reason
  };
  // The messages name the variable and its quoted value, then what is wrong, and most rows go on
  // to what can be used. Matching is exact, so Headless and EN are refused. The volume of twenty
  // digits does not fit 64 bits and must still be called out of range, not a bad number. In the
  // expected strings / binds tighter than +, so a path is joined before the text around it is
  // added.
  const Case cases[] = {
      {"BIVAK_DISPLAY", "", "bivak: BIVAK_DISPLAY=\"\" is empty; use window, terminal or headless"},
      {"BIVAK_DISPLAY", "windows",
       "bivak: BIVAK_DISPLAY=\"windows\" is not known; use window, terminal or headless"},
      {"BIVAK_DISPLAY", "Headless",
       "bivak: BIVAK_DISPLAY=\"Headless\" is not known; use window, terminal or headless"},
      {"BIVAK_SNAPSHOTS", "",
       "bivak: BIVAK_SNAPSHOTS=\"\" is empty; use a directory (made when missing)"},
      {"BIVAK_SNAPSHOTS", file,
       "bivak: BIVAK_SNAPSHOTS=\"" + file +
           "\" is no directory; use a directory (made when "
           "missing)"},
      {"BIVAK_SNAPSHOTS", file + "/below",
       "bivak: BIVAK_SNAPSHOTS=\"" + file + "/below\" cannot be made ("},
      {"BIVAK_SPEAKER_LOG", "",
       "bivak: BIVAK_SPEAKER_LOG=\"\" is empty; use a file that can be "
       "written"},
      {"BIVAK_SPEAKER_LOG", folder.string(),
       "bivak: BIVAK_SPEAKER_LOG=\"" + folder.string() +
           "\" is a directory; use a file "
           "that can be written"},
      {"BIVAK_SPEAKER_LOG", folder / "missing/x.log",
       "bivak: BIVAK_SPEAKER_LOG=\"" + folder / "missing/x.log" +
           "\" is in no directory that "
           "exists ("},
      {"BIVAK_SPEAKER_LOG", file + "/x.log", "bivak: BIVAK_SPEAKER_LOG=\"" + file + "/x.log\" "},
      {"BIVAK_TRANSCRIPT_COLOURS", "",
       "bivak: BIVAK_TRANSCRIPT_COLOURS=\"\" is empty; use 1 (on) "
       "or 0 (off)"},
      {"BIVAK_TRANSCRIPT_COLOURS", "yes",
       "bivak: BIVAK_TRANSCRIPT_COLOURS=\"yes\" is not known; "
       "use 1 (on) or 0 (off)"},
      {"BIVAK_VOLUME", "", "bivak: BIVAK_VOLUME=\"\" is empty; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "loud",
       "bivak: BIVAK_VOLUME=\"loud\" is not a whole number; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "-1",
       "bivak: BIVAK_VOLUME=\"-1\" is not a whole number; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", " 5",
       "bivak: BIVAK_VOLUME=\" 5\" is not a whole number; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "50%",
       "bivak: BIVAK_VOLUME=\"50%\" is not a whole number; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "101",
       "bivak: BIVAK_VOLUME=\"101\" is out of range; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "300",
       "bivak: BIVAK_VOLUME=\"300\" is out of range; use a whole number from 0 to 100"},
      {"BIVAK_VOLUME", "99999999999999999999",
       "bivak: BIVAK_VOLUME=\"99999999999999999999\" is out of range; use a whole number from 0 "
       "to 100"},
      {"BIVAK_PACE", "",
       "bivak: BIVAK_PACE=\"\" is empty; use none, or leave it unset for the "
       "period's pace"},
      {"BIVAK_PACE", "fast",
       "bivak: BIVAK_PACE=\"fast\" is not known; use none, or leave it "
       "unset for the period's pace"},
      {"BIVAK_RENDERER", "opengl",
       "bivak: BIVAK_RENDERER=\"opengl\" is not known; use "
       "accelerated, or leave it unset to draw with the processor"},
      {"BIVAK_TERMINAL_COLOURS", "truecolor",
       "bivak: BIVAK_TERMINAL_COLOURS=\"truecolor\" is not known; use 24bit, 256, 16, none, "
       "or leave it unset to ask the terminal"},
      {"BIVAK_TERMINAL_BACKGROUND", "",
       "bivak: BIVAK_TERMINAL_BACKGROUND=\"\" is empty; use dark, light, or leave it unset to "
       "ask the terminal"},
      {"BIVAK_TERMINAL_CURSOR", "Drawn",
       "bivak: BIVAK_TERMINAL_CURSOR=\"Drawn\" is not known; use terminal (its own cursor, in "
       "light grey) or drawn"},
      {"BIVAK_LANGUAGE", "xx",
       "bivak: BIVAK_LANGUAGE=\"xx\" is not known; use cs (Czech, as designed), en"},
      {"BIVAK_LANGUAGE", "EN",
       "bivak: BIVAK_LANGUAGE=\"EN\" is not known; use cs (Czech, as designed), en"},
      {"BIVAK_LANGUAGE", "",
       "bivak: BIVAK_LANGUAGE=\"\" is empty; use cs (Czech, as designed), en"},
      {"BIVAK_DRIVE_D", file,
       "bivak: BIVAK_DRIVE_D=\"" + file +
           "\" is no directory; use an "
           "existing directory, or nothing to leave the drive unmapped"},
      {"BIVAK_DRIVE_Q", folder / "missing",
       "bivak: BIVAK_DRIVE_Q=\"" + folder / "missing" +
           "\" cannot be reached (No such file or directory); use an existing directory, or "
           "nothing "
           "to leave the drive unmapped"},
      {"BIVAK_DRIVE_C", std::string(5000, 'd'),
       "bivak: BIVAK_DRIVE_C=\"" + std::string(40, 'd') +
           "\"... (5000 bytes) cannot be reached (File name too long)"},
  };
  for (const Case& c : cases) {
    // HOME is the root directory, which exists, so only the variable under test can fail. In the
    // BIVAK_DRIVE_C row the setting must win over HOME.
    const SettingsReading reading = Read({{c.variable, c.value}, {"HOME", "/"}});
    EXPECT_FALSE(reading.ok()) << c.variable << "=" << c.value;
    EXPECT_EQ(reading.variable, c.variable);
    // Only the start is compared, because some messages end in a reason worded by the host, and
    // the language rows stop at en although a build may list more after it. A message shorter than
    // the expected line still fails.
    EXPECT_EQ(reading.problem.substr(0, c.line.size()), c.line);
    EXPECT_EQ(reading.problem.find('\n'), std::string::npos) << reading.problem;
  }
  // Checking a drive makes no folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// Every language of po/LINGUAS that the build carries is taken by its code, with no code of its
// own, and a refusal names them all.
TEST(Settings, EveryLanguageOfTheBuildIsTaken) {
  // Grows with the loop into the list a refusal must show. cs is written by hand, as the loop adds
  // only the codes it finds in BIVAK_BUILT_LANGUAGES.
  std::string accepted = "use cs (Czech, as designed)";
  const std::string_view languages = BIVAK_BUILT_LANGUAGES;
  // Splits the list at commas. With "en,sk" the first pass takes 0 to 2 and the second 3 to 5,
  // where find meets no comma and min turns its npos into the size, 5. start then becomes 6, which
  // ends the loop. An empty list runs no pass.
  for (std::size_t start = 0; start < languages.size();) {
    const std::size_t end = std::min(languages.find(',', start), languages.size());
    const std::string code(languages.substr(start, end - start));
    const SettingsReading reading = Read({{"BIVAK_LANGUAGE", code}, {"HOME", "/"}});
    ASSERT_TRUE(reading.ok()) << code << ": " << reading.problem;
    EXPECT_EQ(reading.settings.language, code);
    accepted += ", " + code;
    start = end + 1;
  }
  const SettingsReading refused = Read({{"BIVAK_LANGUAGE", "xx"}, {"HOME", "/"}});
  // Searched for as one string, so the codes must appear in the order of the build's list and with
  // the same separators.
  EXPECT_NE(refused.problem.find(accepted), std::string::npos) << refused.problem;
}

TEST(Settings, TheFirstUnusableSettingIsTheOneReported) {
  // std::map sorts by key, so the order written here is lost and cannot decide the outcome. The
  // display is reported ahead of both the volume and the drive.
  const SettingsReading reading =
      Read({{"BIVAK_VOLUME", "loud"}, {"BIVAK_DISPLAY", "x"}, {"BIVAK_DRIVE_A", "/nonexistent"}});
  EXPECT_EQ(reading.variable, "BIVAK_DISPLAY");
}

TEST(Settings, NoSnapshotFolderIsMadeForARunThatWillNotStart) {
  TempFolder folder;
  // The snapshot value is usable by itself, and UsableValuesAreTaken shows that such a folder gets
  // made. Here a drive is refused as well, so making the folder has to wait until the drives have
  // passed; made as soon as it was checked, it would be left behind.
  const SettingsReading reading =
      Read({{"BIVAK_SNAPSHOTS", folder / "shots"}, {"BIVAK_DRIVE_Z", folder / "missing"}});
  EXPECT_EQ(reading.variable, "BIVAK_DRIVE_Z");
  EXPECT_FALSE(std::filesystem::exists(folder / "shots"));
}

TEST(Settings, ValuesAreShownShortAndSafe) {
  struct Case {
    std::string value;
    std::string shown;
  };
  // At most 40 characters are shown, counted by character and not by byte: the row with ř shows it
  // and 39 letters, though the value has 52 bytes. Quotes and backslashes get a backslash, control
  // bytes become \x and two hex digits, and well-formed letters stay. The size is added only when
  // something was cut, so exactly 40 characters show none.
  const Case cases[] = {
      {"", "\"\""},
      {"plain", "\"plain\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
      {"line\nend\x1b[2J\x7F", "\"line\\x0Aend\\x1B[2J\\x7F\""},
      {"žluťoučký", "\"žluťoučký\""},
      {"\xC2\x85", "\"\\xC2\\x85\""},                 // a C1 control character
      {"bad\xC1\x81\xFF", "\"bad\\xC1\\x81\\xFF\""},  // malformed UTF-8, byte by byte
      {"\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},           // a real U+FFFD stays
      {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
      {std::string(100000, 'x'), "\"" + std::string(40, 'x') + "\"... (100000 bytes)"},
      {std::string(41, '\n'), "\"" +
                                  [] {
                                    std::string s;
                                    // Each newline turns into four visible characters, so 40 of
                                    // them take 160. A limit counted on the escaped text would cut
                                    // after the tenth.
                                    for (int i = 0; i < 40; ++i) s += "\\x0A";
                                    return s;
                                  }() +
                                  "\"... (41 bytes)"},
      {"ř" + std::string(50, 'a'), "\"ř" + std::string(39, 'a') + "\"... (52 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedSettingValue(c.value), c.shown);
}

TEST(Settings, DriveFoldersFollowTheCurrentSettings) {
  // SetCurrentSettings changes state that DriveFolder reads without being handed it, so the change
  // could reach other tests in the same process; saved is declared ahead of it.
  test::ScopedSettings saved;
  TempFolder z;
  const SettingsReading reading =
      Read({{"HOME", "/home/somebody"}, {"BIVAK_DRIVE_Z", z.string()}, {"BIVAK_DRIVE_A", ""}});
  // Stops the test on a refusal, before the settings of a failed reading could become the current
  // ones.
  ASSERT_TRUE(reading.ok()) << reading.problem;
  SetCurrentSettings(reading.settings);
  // DriveFolder counts A: as 1, one more than the index into drives, and 0 gives the current
  // directory even though A: is unmapped here. So 2 is B:, 3 is C: from HOME and 26 is Z:, while
  // 27 lies past the last letter and gives an empty string.
  EXPECT_EQ(DriveFolder(0), ".");
  EXPECT_EQ(DriveFolder(1), "");  // unmapped by its empty setting
  EXPECT_EQ(DriveFolder(2), ".");
  EXPECT_EQ(DriveFolder(3), "/home/somebody");
  EXPECT_EQ(DriveFolder(4), "");
  EXPECT_EQ(DriveFolder(26), z.string());
  EXPECT_EQ(DriveFolder(27), "");
}

}  // namespace
}  // namespace bivak::test
