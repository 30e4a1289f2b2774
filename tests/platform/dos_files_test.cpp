// DOS file services on host files: errors, blocks, text lines, free space, directories and
// failures of the host calls underneath.
#include "platform/dos/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dos/dos_host_calls.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

// Runs the DOS file calls on a scratch folder mapped as drive D: and checks their error codes,
// their counts and the host files they leave. Drives are numbered from zero in the settings, so
// slot 3 is D:, but from one in DiskFree, where D: is 4. The host functions underneath sit in a
// table that HostCalls() gives, and a test forces a failure by replacing an entry. TearDown
// restores the table even when an assertion ends a test early, so a forced failure can't spread to
// the next one.
class DosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.Change([&](Settings& s) { s.drives[3] = root.string(); });  // D:
  }
  void TearDown() override { RestoreHostCalls(); }
  TempFolder root;
  test::ScopedSettings settings;
};

TEST_F(DosFilesTest, OpenFailuresGiveTheirDosErrors) {
  WriteWholeFile(root / "HRY/BIVAK.PIC", "x");
  // The pipe needs the folder HRY, so the file inside it is written first.
  ASSERT_EQ(mkfifo((root / "HRY/PIPE").c_str(), 0644), 0);
  alarm(20);  // an open that waits for the pipe's other end ends the test instead of hanging it
  struct Case {
    const char* path;
    bool create;
    int error;
  } cases[] = {
      {"D:\\HRY\\NONE.PIC", false, kDosFileNotFound},
      {"D:\\NONE\\BIVAK.PIC", false, kDosPathNotFound},
      {"D:\\HRY\\BIVAK.PIC\\X", false, kDosPathNotFound},  // a file used as a folder
      {"D:\\HRY", false, kDosAccessDenied},                // a folder opened as a file
      {"D:\\NONE\\NEW.PIC", true, kDosPathNotFound},
      {"D:\\HRY", true, kDosAccessDenied},
      {"Q:\\X", false, kDosInvalidDrive},
      {"D:\\HRY\\BIVAK.PIC", false, kDosOk},
      {"d:\\hry\\bivak.pic", false, kDosOk},
      {"D:\\HRY\\PIPE", false, kDosAccessDenied},  // a named pipe is no DOS file
      {"D:\\HRY\\PIPE", true, kDosAccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new file for each case, so IsOpen tells about this attempt alone.
    DosFile file;
    const int error =
        c.create ? CreateFileForWriting(file, c.path) : OpenFileForReading(file, c.path);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(IsOpen(file), c.error == kDosOk);
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
}

TEST_F(DosFilesTest, CreatingInAReadOnlyFolderIsDenied) {
  std::filesystem::create_directory(root.path() / "RO");
  chmod((root / "RO").c_str(), 0555);
  // Root writes into a folder without write permission; not onto a read-only file system.
  std::optional<SmallDisk> read_only;
  // For an ordinary user the folder's mode is enough and no disk is made. Root ignores that mode,
  // so the folder must become a read-only file system. The message may use read_only, since it is
  // reached only after emplace has filled it.
  if (geteuid() == 0 && !read_only.emplace(root / "RO", 64).MakeReadOnly())
    GTEST_SKIP() << "skipped when run as root, who may write into a read-only folder, where no "
                    "read-only file system can be made ("
                 << read_only->failure() << ")";
  DosFile file;
  EXPECT_EQ(CreateFileForWriting(file, "D:\\RO\\X"), kDosAccessDenied);
  EXPECT_EQ(MakeDirectory("D:\\RO\\SUB"), kDosAccessDenied);
}

TEST_F(DosFilesTest, BlocksRoundTripInRecords) {
  DosFile out;
  // The last argument is the record size. Counts and positions are then in records of 3 bytes, not
  // in bytes.
  ASSERT_EQ(CreateFileForWriting(out, "D:\\DATA.BIN", 3), kDosOk);
  const std::string bytes = "abcdefghijk";  // three records and two bytes
  // Starts at a value that means no success, so the check for 0 shows that BlockWrite sets the
  // error itself.
  auto error = static_cast<DosError>(-1);
  EXPECT_EQ(BlockWrite(out, bytes.data(), 3, error), 3);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(CloseFile(out), kDosOk);
  // Three records were 9 bytes, "abcdefghi". Writing the file again with all 11 leaves two bytes
  // at its end that fill no record.
  WriteWholeFile(root / "DATA.BIN", bytes);

  DosFile in;
  ASSERT_EQ(OpenFileForReading(in, "D:\\DATA.BIN", 3), kDosOk);
  // 11 bytes divided by 3 gives 3; the two left over are not counted.
  EXPECT_EQ(FileSizeInRecords(in), 3);
  char buffer[16] = {};
  EXPECT_EQ(BlockRead(in, buffer, 2, error), 2);
  EXPECT_EQ(std::string(buffer, 6), "abcdef");
  // Two records took 6 bytes and 5 remain, "ghijk": one whole record and a part.
  EXPECT_EQ(BlockRead(in, buffer, 5, error), 1);  // a partial record is not counted
  EXPECT_EQ(error, 0);
  EXPECT_EQ(BlockRead(in, buffer, 5, error), 0);
  // Records count from zero, so record 1 starts at byte 3, which is "d". The seek also works after
  // the end has been reached.
  EXPECT_EQ(SeekRecord(in, 1), kDosOk);
  EXPECT_EQ(BlockRead(in, buffer, 1, error), 1);
  EXPECT_EQ(std::string(buffer, 3), "def");
}

TEST_F(DosFilesTest, CreatingReplacesAnExistingFile) {
  WriteWholeFile(root / "OLD.TXT", "a much longer old content");
  DosFile out;
  ASSERT_EQ(CreateFileForWriting(out, "D:\\old.txt"), kDosOk);  // the existing file, in any case
  DosError error = kDosOk;
  BlockWrite(out, "new", 3, error);
  CloseFile(out);
  // The old content was longer, so anything but "new" would mean that its tail had survived.
  EXPECT_EQ(ReadWholeFile(root / "OLD.TXT"), "new");
  // Where the host tells letter case apart, a second file under the lower-case name would show
  // that OLD.TXT had not been matched.
  EXPECT_FALSE(std::filesystem::exists(root.path() / "old.txt"));
}

TEST_F(DosFilesTest, ClosedFilesReportFileNotOpen) {
  DosFile file;
  DosError error = kDosOk;
  char buffer[4];
  EXPECT_EQ(BlockRead(file, buffer, 1, error), 0);
  EXPECT_EQ(error, 103);
  EXPECT_EQ(BlockWrite(file, buffer, 1, error), 0);
  EXPECT_EQ(error, 103);
  // Closing a file that was never opened is no error, unlike reading or writing one.
  EXPECT_EQ(CloseFile(file), kDosOk);
}

TEST_F(DosFilesTest, TextLinesEndAtLineFeedsAndKeep255Bytes) {
  const std::string long_line(300, 'x');
  WriteWholeFile(root / "LIST.TXT", "ab\r\ncd\n\n" + long_line + "\nlast");
  DosFile file;
  ASSERT_EQ(OpenFileForReading(file, "D:\\LIST.TXT"), kDosOk);
  ShortString line;
  // The carriage return before a line feed is dropped, and an empty line counts as a line. Of the
  // 300 characters 255 are kept and the other 45 skipped; they don't come back as a line of their
  // own. The last line needs no line feed.
  const std::string expected[] = {"ab", "cd", "", long_line.substr(0, 255), "last"};
  for (const std::string& want : expected) {
    ASSERT_TRUE(ReadTextLine(file, line));
    EXPECT_EQ(line.view(), want);
  }
  EXPECT_FALSE(ReadTextLine(file, line));
  EXPECT_TRUE(line.empty());
  // False with error 0 means the end of the text; a failed read also gives false but leaves its
  // code here.
  EXPECT_EQ(file.text_error, 0);
}

TEST_F(DosFilesTest, TextEndsAtControlZ) {
  WriteWholeFile(root / "LIST.TXT", "one\ntwo\x1Athree\n");
  DosFile file;
  ASSERT_EQ(OpenFileForReading(file, "D:\\LIST.TXT"), kDosOk);
  ShortString line;
  EXPECT_TRUE(ReadTextLine(file, line));
  EXPECT_TRUE(ReadTextLine(file, line));
  EXPECT_EQ(line.view(), "two");
  // The control character, 1Ah, ends the text although bytes follow it. "two" before it still
  // counts as a line.
  EXPECT_FALSE(ReadTextLine(file, line));
}

TEST_F(DosFilesTest, FreeSpaceOfDrives) {
  EXPECT_GT(DiskFree(4), 0);
  EXPECT_EQ(DiskFree(17), -1);  // Q: is not mapped
  // The letters A to Z are 1 to 26, so 27 and -1 name no drive at all.
  EXPECT_EQ(DiskFree(27), -1);
  EXPECT_EQ(DiskFree(-1), -1);
  settings.Change([&](Settings& s) { s.drives[4] = root / "MISSING"; });
  EXPECT_EQ(DiskFree(5), -1);  // mapped to a folder that is not there (it went away)
  settings.Change([](Settings& s) { s.drives[4].clear(); });
  HostCalls().free_space = [](const char*, std::int64_t& bytes) {
    bytes = 5'000'000'000;  // beyond 32 bits
    return 0;
  };
  // Cut to 32 bits the number would come out as 705,032,704, so this shows that the whole value is
  // carried.
  EXPECT_EQ(DiskFree(4), 5'000'000'000);
}

TEST_F(DosFilesTest, Directories) {
  EXPECT_EQ(MakeDirectory("D:\\HRY"), kDosOk);
  EXPECT_TRUE(std::filesystem::is_directory(root.path() / "HRY"));
  // The lower-case name is matched to the folder HRY made above, not made as a second one.
  EXPECT_EQ(MakeDirectory("D:\\hry"), kDosAccessDenied);  // exists already
  EXPECT_EQ(MakeDirectory("D:\\NONE\\HRY"), kDosPathNotFound);
  EXPECT_EQ(MakeDirectory("Q:\\HRY"), kDosInvalidDrive);
}

TEST_F(DosFilesTest, ErasingTakesFilesOnly) {
  WriteWholeFile(root / "HRY/BIVAK.PIC", "x");
  EXPECT_EQ(EraseFile("d:\\hry\\bivak.pic"), kDosOk);  // letter case as everywhere
  EXPECT_FALSE(std::filesystem::exists(root.path() / "HRY/BIVAK.PIC"));
  // The folder is still there and only the file is gone, which gives a different error from the
  // missing folder in the next check.
  EXPECT_EQ(EraseFile("D:\\HRY\\BIVAK.PIC"), kDosFileNotFound);
  EXPECT_EQ(EraseFile("D:\\NONE\\BIVAK.PIC"), kDosPathNotFound);
  EXPECT_EQ(EraseFile("D:\\HRY"), kDosAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(root.path() / "HRY"));
}

TEST_F(DosFilesTest, FailingHostCallsGiveDosErrors) {
  WriteWholeFile(root / "IN.BIN", "data");
  DosError error = kDosOk;
  char buffer[8];

  HostCalls().open = [](const char*, int, mode_t) {
    errno = EMFILE;
    return -1;
  };
  DosFile file;
  EXPECT_EQ(OpenFileForReading(file, "D:\\IN.BIN"), 4);
  // The next step needs a file that is really open, so the real open must be back before read is
  // replaced.
  RestoreHostCalls();

  ASSERT_EQ(OpenFileForReading(file, "D:\\IN.BIN"), kDosOk);
  HostCalls().read = [](int, void*, std::size_t) -> ssize_t {
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(BlockRead(file, buffer, 4, error), 0);
  EXPECT_EQ(error, 100);
  ShortString line;
  EXPECT_FALSE(ReadTextLine(file, line));
  // ReadTextLine returns only true or false, so the reason for the failure is kept in the file.
  EXPECT_EQ(file.text_error, 100);
  RestoreHostCalls();

  DosFile out;
  ASSERT_EQ(CreateFileForWriting(out, "D:\\OUT.BIN"), kDosOk);
  HostCalls().write = [](int, const void*, std::size_t count) -> ssize_t {
    // Static, so that it lasts from one call to the next: the first call takes 4 of the 8 bytes,
    // and later ones report a full disk.
    static bool first = true;
    if (first) {
      first = false;
      return static_cast<ssize_t>(count / 2);
    }
    errno = ENOSPC;
    return -1;
  };
  EXPECT_EQ(BlockWrite(out, "12345678", 8, error), 4);  // the disk is full: short, no error
  EXPECT_EQ(error, 0);
  HostCalls().write = [](int, const void*, std::size_t) -> ssize_t {
    errno = EIO;
    return -1;
  };
  // An error other than a full disk is reported as 101, so a short count with error 0 stays the
  // sign of a full disk.
  EXPECT_EQ(BlockWrite(out, "12345678", 8, error), 0);
  EXPECT_EQ(error, 101);
  HostCalls().close = [](int descriptor) {
    ::close(descriptor);
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(CloseFile(out), 101);
  // The file counts as closed even when closing fails, so the same descriptor isn't closed a
  // second time.
  EXPECT_FALSE(IsOpen(out));
}

}  // namespace
}  // namespace bivak::test
