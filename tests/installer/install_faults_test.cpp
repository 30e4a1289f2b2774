// Every open, read, write and close of an installation failing in turn: the installer never
// claims an installation it has not made, and never crashes.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/installer/installer_fixture.h"
#include "tests/support/small_disk.h"

namespace bivak::test {
namespace {

int CallsCounted(const std::string& err) {
  const std::size_t at = err.rfind("calls: ");
  return at == std::string::npos ? -1 : std::stoi(err.substr(at + 7));
}

TEST_F(InstallerTest, EveryFailingCallIsReportedNotClaimed) {
  // A short list keeps the runs few: a file of several blocks, an empty one, a small one.
  const int listed[] = {0, 4, 7};
  WriteWholeFile(floppy / "INSTALL.LST", "FILE1.DAT\nFILE5.DAT\nFILE8.DAT\n");
  for (const char* kind : {"open", "read", "write", "close"}) {
    const ChildRun count_run =
        Install("1D:\\HRY\n", true, {{"BIVAK_TEST_FAIL", std::string(kind) + ":0"}});
    ASSERT_EQ(count_run.exit_code, 0) << count_run.errors;
    const int calls = CallsCounted(count_run.errors);
    ASSERT_GT(calls, 0) << kind;
    for (int k = 1; k <= calls; ++k) {
      const std::string fault = std::string(kind) + ":" + std::to_string(k);
      SCOPED_TRACE(fault);
      std::filesystem::remove_all(disk.path() / "D/HRY");
      const ChildRun run = Install("1D:\\HRY\n", true, {{"BIVAK_TEST_FAIL", fault}});
      ASSERT_LT(run.exit_code, 128) << run.errors;  // no crash
      if (run.output.find(kSuccessLine) != std::string::npos) {
        EXPECT_EQ(run.exit_code, 0);
        // A failure that did not matter, such as a font's.
        for (int i : listed)
          EXPECT_TRUE(ReadWholeFile(disk / ("D/HRY/" + TestFileName(i))) == TestFileBytes(i));
      } else {
        // Refused with a reason: a run-time error, or a failure line of the installer.
        const bool reason = run.exit_code != 0 ||
                            run.output.find("neúspěšná") != std::string::npos ||
                            run.output.find("Nenalezen grafický driver.") != std::string::npos;
        EXPECT_TRUE(reason) << run.output;
        ExpectOnlyWholeCopiesIn(disk / "D/HRY");
      }
    }
  }
}

TEST_F(InstallerTest, EndingDuringACopyLeavesOnlyWholeFiles) {
  // Writes of a block: four of FILE1.DAT, one of FILE2.DAT, then two of FILE3.DAT; the program
  // ends in the seventh, with one block of FILE3.DAT written: by a quit (the window's or the
  // terminal's), or by a signal that ends the process at once (Ctrl+C or a kill, headless).
  const struct {
    const char* setting;
    const char* value;
    int exit_code;
  } kEndings[] = {
      {"BIVAK_TEST_END_AT_WRITE", "7", 130},
      {"BIVAK_TEST_SIGNAL_AT_WRITE", "7:2", 128 + SIGINT},
      {"BIVAK_TEST_SIGNAL_AT_WRITE", "7:15", 128 + SIGTERM},
      {"BIVAK_TEST_SIGNAL_AT_WRITE", "7:1", 128 + SIGHUP},
  };
  for (const auto& ending : kEndings) {
    SCOPED_TRACE(std::string(ending.setting) + "=" + ending.value);
    std::filesystem::remove_all(disk / "D/HRY");
    const ChildRun run = Install("1D:\\HRY\n", true, {{ending.setting, ending.value}});
    EXPECT_EQ(run.exit_code, ending.exit_code) << run.output << run.errors;
    ExpectOnlyWholeCopiesIn(disk / "D/HRY");
    EXPECT_TRUE(std::filesystem::exists(disk / "D/HRY/FILE2.DAT"));
    EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY/FILE3.DAT"));
  }
}

TEST_F(InstallerTest, AFullRealDiskLeavesOnlyWholeFiles) {
  // 1,400 KB: room enough for the installer's check, not for the two large files.
  SmallDisk small(disk / "D", 1400);
  if (!small.failure().empty())
    GTEST_SKIP() << "cannot make a small file system here (" << small.failure()
                 << "); the full disk is tested through the file-service seams instead";
  WriteWholeFile(floppy / "BIG1.DAT", std::string(1'000'000, 'a'));
  WriteWholeFile(floppy / "BIG2.DAT", std::string(1'000'000, 'b'));
  WriteWholeFile(floppy / "SMALL.DAT", "small");
  WriteWholeFile(floppy / "INSTALL.LST", "BIG1.DAT\r\nBIG2.DAT\r\nSMALL.DAT\r\n");
  const ChildRun run = Install("1D:\\HRY\n");
  EXPECT_EQ(run.exit_code, 101) << run.output << run.errors;
  EXPECT_NE(
      run.output.find("Na cílovém disku došlo místo.\nChyba při kopírování souboru BIG2.DAT.\n"
                      "Runtime error 101\n"),
      std::string::npos)
      << run.output;
  ExpectOnlyWholeCopiesIn(disk / "D/HRY");
  EXPECT_TRUE(std::filesystem::exists(disk / "D/HRY/BIG1.DAT"));
  EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY/BIG2.DAT"));
  EXPECT_FALSE(std::filesystem::exists(disk / "D/HRY/SMALL.DAT"));
}

}  // namespace
}  // namespace bivak::test
