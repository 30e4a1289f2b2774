// End-to-end runs of the installer, headless, from a temporary floppy onto temporary disks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/installer/expected_file.h"
#include "tests/installer/installer_fixture.h"
#include "tests/support/png_image.h"

namespace bivak::test {
namespace {

// Runs the installer as a child process with its keyboard input given as a string, then judges it
// by exit code, printed text and the files left on the temporary disks. The input starts with the
// key for the floppy drive, 1 or 2, followed by the target path and a line end. A refusal that the
// installer words itself ends with exit code 0, so tests also look for the success line, while a
// run-time error's number becomes the exit code. Tests here that pass BIVAK_TEST_ settings, which
// fake free space or a full disk, give true as the second argument.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Moves on by one character after a match, so overlapping matches count: "aa" is found twice in
// "aaa", at 0 and at 1.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// GAMES has to exist beforehand, because the installer makes only the last folder of the path; a
// missing parent ends in error 3, as a later test shows.
TEST_F(InstallerTest, FullInstallationCopiesEveryFileAndTellsHowToStart) {
  // Keys other than 1 and 2 (ENTER, Escape, letters, 3) are ignored without echo.
  std::filesystem::create_directory(disk.path() / "D/GAMES");
  const ChildRun run = Install(
      "\n\x1bx3"
      "1D:\\GAMES\\HRA\n");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  ExpectInstalledIn(disk / "D/GAMES/HRA");
  // The golden transcript covers the whole output, so an echo of one of the ignored keys would
  // show up as a difference.
  ExpectMatchesGolden("full_install.txt", run.output);
  EXPECT_TRUE(
      Contains(run.output, "Pro spuštění programu zadej\nD:\nCD D:\\GAMES\\HRA\nSTART.BAT\n"));
}

// A translated edition: the same installation with its own golden transcript
// (full_install_LL.txt) and its own closing hint, every line within the 80 columns and no
// Czech word left.
TEST_F(InstallerTest, InATranslationTheInstallationReadsAsWrittenForIt) {
  // The search for Czech words is case-sensitive, which is why both "Zadej" and "zadej" are
  // listed. A word that an edition shares with Czech must stay out of its list, or a correct
  // translation would fail.
  const struct {
    const char* language;
    const char* hint;
    std::vector<const char*> czech_words;
  } kEditions[] = {
      {"en",
       "To start the program, type\nD:\nCD D:\\GAMES\\HRA\nSTART.BAT\n",
       {"Instalace", "disk C a", "Zadej", "mechaniky", "zadej", "Chyb"}},
      {"de",
       "Um das Programm zu starten, gib ein:\nD:\nCD D:\\GAMES\\HRA\nSTART.BAT\n",
       {"Instalace", "disk C a", "Zadej", "mechaniky", "zadej", "Chyb"}},
      // Slovak shares "mechaniky" and "nakopíruje" with Czech.
      {"sk",
       "Na spustenie programu zadaj\nD:\nCD D:\\GAMES\\HRA\nSTART.BAT\n",
       {"Instalace", "Zadej", "zadej", "Z které", "adresář", "úspěšně", "spuštění"}},
  };
  std::filesystem::create_directory(disk.path() / "D/GAMES");
  for (const auto& edition : kEditions) {
    SCOPED_TRACE(edition.language);
    // The folder is not emptied between editions, so the second and third runs also install over
    // the files of the one before.
    const ChildRun run =
        Install("1D:\\GAMES\\HRA\n", false, {{"BIVAK_LANGUAGE", edition.language}});
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ExpectInstalledIn(disk / "D/GAMES/HRA");
    ExpectMatchesGolden("full_install_" + std::string(edition.language) + ".txt", run.output);
    EXPECT_TRUE(Contains(run.output, edition.hint));
    std::size_t start = 0;
    while (start < run.output.size()) {
      // When the last line has no line end, find returns npos and the minimum brings it back to
      // the text's size. For "ab\ncd" the lines are 0 to 2 and 3 to 5; start then becomes 6 and
      // the loop ends.
      const std::size_t end = std::min(run.output.find('\n', start), run.output.size());
      // This counts bytes, not characters. An accented letter takes two bytes in UTF-8, so the
      // check is, if anything, stricter than 80 columns.
      EXPECT_LE(end - start, 80U) << run.output.substr(start, end - start);
      start = end + 1;
    }
    for (const char* czech : edition.czech_words)
      EXPECT_FALSE(Contains(run.output, czech)) << czech;
  }
}

// Drive 2 is chosen here, and the folder HRY does not exist yet, so the installer has to make it.
TEST_F(InstallerTest, InstallsIntoANewFolderByteForByte) {
  const ChildRun run = Install("2D:\\HRY\n");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  ExpectInstalledIn(disk / "D/HRY");
  EXPECT_TRUE(Contains(run.output, std::string(kSuccessLine) + "\nPro spuštění programu zadej\nD:\n"
                                                               "CD D:\\HRY\nSTART.BAT\n\n"));
}

TEST_F(InstallerTest, InstallingAgainReplacesTheFiles) {
  // Longer old copies: each must be cut to the new length.
  for (int i = 0; i < 26; ++i)
    WriteWholeFile(disk / ("D/HRY/" + TestFileName(i)), TestFileBytes(i) + "old tail");
  const ChildRun run = Install("1D:\\HRY\n");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // The old copies begin with exactly the right bytes, so a copy that overwrote them without
  // shortening the file would differ only by the tail, and fail here.
  ExpectInstalledIn(disk / "D/HRY");
  EXPECT_TRUE(Contains(run.output, kSuccessLine));
}

TEST_F(InstallerTest, ALowerCasePathIsUsedInCapitals) {
  const ChildRun run = Install("1d:\\hry\\\n");  // trailing backslash: two in a row
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  ExpectInstalledIn(disk / "D/HRY");
  // The folder is shown in capitals, but the trailing backslash stays as typed.
  EXPECT_TRUE(Contains(run.output, "\nD:\nCD D:\\HRY\\\nSTART.BAT\n"));
}

TEST_F(InstallerTest, FloppyDrivesAreRefused) {
  // The drive is taken from the first letter even without a colon, so "ANYTHING" means drive A and
  // is refused like the others.
  for (const char* path : {"A:\\HRY", "b:\\hry", "ANYTHING"}) {
    SCOPED_TRACE(path);
    const ChildRun run = Install(std::string("1") + path + "\n");
    // The refusal is an ordinary end of the program, not a run-time error, so only the text tells
    // it from a success.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(Contains(run.output, "Program lze nainstalovat na disk C a výše.\n"));
    EXPECT_FALSE(Contains(run.output, kSuccessLine));
    EXPECT_FALSE(std::filesystem::exists(floppy / "HRY"));
  }
}

TEST_F(InstallerTest, DrivesWithoutRoomAreAskedAgain) {
  // Q: is not mapped, H (of HRY) neither, an empty path names no drive; E: has one byte too
  // few. Then D: has room.
  const ChildRun run =
      Install("1Q:\\HRY\nHRY\n\nE:\\HRY\nD:\\HRY\n", true,
              {{"BIVAK_TEST_FREE_FOLDER", disk / "E"}, {"BIVAK_TEST_FREE_BYTES", "1299999"}});
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(Count(run.output,
                  "Na zadaném disku je málo místa. Zkuste zadat jiný disk.\n"
                  "Program potřebuje 1.3 MB volného místa.\n"),
            4);
  // The room is checked before the target folder is made, so a refused drive is left without one.
  EXPECT_FALSE(std::filesystem::exists(disk / "E/HRY"));
  ExpectInstalledIn(disk / "D/HRY");
}

TEST_F(InstallerTest, ExactlyTheNeededRoomIsEnough) {
  // Together with the test above this fixes the limit: 1,299,999 bytes are refused and 1,300,000
  // are accepted.
  const ChildRun run =
      Install("1E:\\HRY\n", true,
              {{"BIVAK_TEST_FREE_FOLDER", disk / "E"}, {"BIVAK_TEST_FREE_BYTES", "1300000"}});
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(Contains(run.output, "málo místa"));
  ExpectInstalledIn(disk / "E/HRY");
}

TEST_F(InstallerTest, GraphicsComeFromTheChosenFloppyDrive) {
  // A: holds no driver, B: does: drive 1 cannot start graphics, drive 2 can.
  const std::vector<std::pair<std::string, std::string>> no_driver_on_a = {
      {"BIVAK_DRIVE_A", floppy.path().string()}};
  const ChildRun on_a = Install("1D:\\HRY\n", false, no_driver_on_a);
  EXPECT_EQ(on_a.exit_code, 0);
  EXPECT_TRUE(Contains(on_a.output, "Nenalezen grafický driver.\nPožádejte firmu o úpravu hry.\n"));
  EXPECT_FALSE(Contains(on_a.output, kSuccessLine));
  EXPECT_TRUE(std::filesystem::is_directory(disk / "D/HRY"));  // created before graphics
  EXPECT_TRUE(std::filesystem::is_empty(disk / "D/HRY"));      // but nothing copied

  // The first run left an empty D:\HRY behind, so this one also shows that an existing folder is
  // accepted.
  const ChildRun on_b = Install("2D:\\HRY\n", false, no_driver_on_a);
  EXPECT_EQ(on_b.exit_code, 0) << on_b.errors;
  ExpectInstalledIn(disk / "D/HRY");
}

TEST_F(InstallerTest, AListThatIsMissingOrNamesNoFileEndsAtOnce) {
  // In the last case the end-of-file mark hides the name after it. That literal is split in two
  // because F is a hexadecimal digit and would otherwise be read as part of the \x1a escape.
  const struct {
    const char* what;
    const char* contents;  // nullptr: no list at all
  } cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"empty lines", "\r\n\r\n\n"},
      {"blanks", "   \r\n\t\r\n            \r\n"},
      {"an end-of-file mark first",
       "\x1a"
       "FILE1.DAT\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed in each round, so the list of the round before cannot stand in for the missing one.
    std::filesystem::remove(floppy.path() / "INSTALL.LST");
    if (c.contents != nullptr) WriteWholeFile(floppy / "INSTALL.LST", c.contents);
    const ChildRun run = Install("1D:\\HRY\n");
    EXPECT_EQ(run.exit_code, 0);
    // The whole output is compared: the keys were supplied, yet no question may appear before the
    // message.
    EXPECT_EQ(run.output,
              "\fChyba při čtení souboru INSTALL.LST.\nInstalace programu neúspěšná.\n");
    EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY"));
  }
}

TEST_F(InstallerTest, AMissingSourceFileStopsWithError2) {
  // File numbers count from 0 and names from 1, so index 7 is FILE8.DAT. The list is copied in
  // order, which makes FILE9.DAT the first file that must not appear.
  std::filesystem::remove(floppy.path() / TestFileName(7));
  const ChildRun run = Install("1D:\\HRY\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(Contains(run.output, "Chyba při kopírování souboru FILE8.DAT.\nRuntime error 2\n"));
  EXPECT_FALSE(Contains(run.output, kSuccessLine));
  EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY/FILE9.DAT"));  // nothing after it
}

TEST_F(InstallerTest, TargetsThatCannotBeCreatedStopWithTheirError) {
  WriteWholeFile(disk / "D/PLAIN", "a file, not a folder");
  // Puts a folder in the place of FILE1.DAT. The target folder itself is then fine, and the third
  // case fails only when the first file is created.
  std::filesystem::create_directories(disk.path() / "D/HRY" / TestFileName(0));
  const struct {
    const char* path;
    int error;
  } cases[] = {
      {"D:\\NONE\\HRY", 3},  // the parent folder is missing
      {"D:\\PLAIN", 3},      // a file stands where the folder should be
      {"D:\\HRY", 5},        // a folder stands where a file should be
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ChildRun run = Install(std::string("1") + c.path + "\n");
    EXPECT_EQ(run.exit_code, c.error);
    EXPECT_TRUE(Contains(run.output, "Runtime error " + std::to_string(c.error) + "\n"));
    EXPECT_FALSE(Contains(run.output, kSuccessLine));
  }
}

TEST_F(InstallerTest, AFullDiskIsAnErrorNotASuccess) {
  // The limit is on the bytes that the disk takes, not on the free space reported, so the
  // installer passes its check for room and fails in the middle of copying.
  const ChildRun run = Install("1D:\\HRY\n", true, {{"BIVAK_TEST_DISK_BYTES", "300000"}});
  EXPECT_EQ(run.exit_code, 101);
  EXPECT_TRUE(Contains(run.output, "Na cílovém disku došlo místo.\n"));
  EXPECT_TRUE(Contains(run.output, "Runtime error 101\n"));
  EXPECT_FALSE(Contains(run.output, kSuccessLine));
  // The first two files fit; the third was cut short and is gone.
  ExpectOnlyWholeCopiesIn(disk / "D/HRY");
  EXPECT_TRUE(std::filesystem::exists(disk / "D/HRY/FILE2.DAT"));
  EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY/FILE3.DAT"));
}

TEST_F(InstallerTest, TheLastSnapshotShowsTheScreenWhereTheCopyStopped) {
  // The run-time error leaves the graphics screen on: its bars stand part-way.
  TempFolder snapshots;
  const ChildRun run = Install(
      "1D:\\HRY\n", true,
      {{"BIVAK_TEST_DISK_BYTES", "300000"}, {"BIVAK_SNAPSHOTS", snapshots.path().string()}});
  EXPECT_EQ(run.exit_code, 101);
  // The folder is listed in no particular order, so the last snapshot is the one with the greatest
  // name. This relies on names that sort in the order in which the snapshots were taken.
  std::string last;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots.path()))
    last = std::max(last, entry.path().string());
  ASSERT_FALSE(last.empty());
  const RgbImage pixels = ReadPng(last);
  // When golden files are being rewritten, this run's picture becomes the expected one and nothing
  // is compared.
  if (UpdatingExpected()) {
    std::filesystem::copy_file(last, ExpectedPath("disk_full_last_snapshot.png"),
                               std::filesystem::copy_options::overwrite_existing);
    return;
  }
  const RgbImage expected = ReadPng(ExpectedPath("disk_full_last_snapshot.png"));
  ASSERT_FALSE(expected.empty()) << "run with BIVAK_UPDATE_EXPECTED=1";
  EXPECT_EQ(pixels.width, expected.width);
  EXPECT_EQ(pixels.height, expected.height);
  // Compared with a plain condition, so a difference is reported by the path of a picture to look
  // at and not by a dump of pixel bytes.
  if (pixels.rgb != expected.rgb) {
    // The picture is copied out of the snapshot folder, which belongs to this test alone.
    const std::string kept = ::testing::TempDir() + "/disk_full_last_snapshot.png";
    std::filesystem::copy_file(last, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the last snapshot differs from its golden file; this run's: " << kept;
  }
}

TEST_F(InstallerTest, ListNamesOutsideTheTargetAreRefused) {
  // "A..B" leads nowhere, but two dots in a row are refused wherever they stand. The longest names
  // here have 12 characters, so none is shortened before the check and the message quotes them
  // whole.
  for (const char* name :
       {"..\\EVIL.TXT", "C:EVIL.TXT", "SUB\\EVIL.TXT", "SUB/EVIL.TXT", "..", "A..B"}) {
    SCOPED_TRACE(name);
    // The bad name stands between two good ones: that nothing is copied shows that the whole list
    // is checked before the first file.
    WriteWholeFile(floppy / "INSTALL.LST", std::string("FILE1.DAT\n") + name + "\nFILE2.DAT\n");
    const ChildRun run = Install("1D:\\HRY\n");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(Contains(run.output, std::string("Chybný název souboru v INSTALL.LST: ") + name +
                                         "\nNázev nesmí obsahovat disk, cestu ani \"..\".\n"
                                         "Instalace programu neúspěšná.\n"));
    EXPECT_FALSE(Contains(run.output, "disketové"));  // refused before any question
    // An empty drive means that not even the target folder was made.
    for (const char* drive : {"C", "D", "E"})
      EXPECT_TRUE(std::filesystem::is_empty(disk.path() / drive));
  }
}

TEST_F(InstallerTest, AShortListInstallsWhatItNames) {
  // Only the first 12 characters of a line name the file; missing lines are no entries.
  WriteWholeFile(floppy / "LONGNAME.DAT", "twelve");
  // The last line has no line end and must still count. "LONGNAME.DAT" is exactly 12 characters,
  // so the comment after it is cut off.
  WriteWholeFile(floppy / "INSTALL.LST", "FILE1.DAT\nLONGNAME.DAT and a comment\n\nFILE3.DAT");
  const ChildRun run = Install("1D:\\HRY\n");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_TRUE(Contains(run.output, kSuccessLine));
  EXPECT_TRUE(ReadWholeFile(disk / "D/HRY/FILE1.DAT") == TestFileBytes(0));
  EXPECT_EQ(ReadWholeFile(disk / "D/HRY/LONGNAME.DAT"), "twelve");
  EXPECT_TRUE(ReadWholeFile(disk / "D/HRY/FILE3.DAT") == TestFileBytes(2));
  // The empty braces make a default directory iterator, which is the end of the listing, so the
  // distance is the number of entries.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path() / "D/HRY"), {}), 3);
}

TEST_F(InstallerTest, NamesThatDifferInLetterCaseAreOneFileOfTheTarget) {
  // Two files of the floppy (a host folder tells them apart), one name in DOS: the later copy
  // replaces the earlier under the name it was first given.
  WriteWholeFile(floppy / "file1.dat", "the later one");
  WriteWholeFile(floppy / "INSTALL.LST", "FILE1.DAT\nfile1.dat\n");
  const ChildRun run = Install("1D:\\HRY\n");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_TRUE(ReadWholeFile(disk / "D/HRY/FILE1.DAT") == "the later one");
  // Had the two spellings been kept apart, the target would hold two files, even with the right
  // contents under the first.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path() / "D/HRY"), {}), 1);
}

}  // namespace
}  // namespace bivak::test
