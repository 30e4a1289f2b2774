// An installation killed in the middle of a copy (SIGKILL: nothing of the program runs any
// more): every file under its own name is whole, the old one or the new one, and the next run
// leaves no trace of the copy cut short.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/installer/installer_fixture.h"

namespace bivak::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryName = "~BIVAK-COPY.TMP";

// The files of `folder` apart from the one temporary copy.
int FilesIn(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != kTemporaryName) ++count;
  return count;
}

TEST_F(InstallerTest, AKillDuringACopyLeavesNoFileCutShortUnderItsName) {
  // No core file: a quit signal's would land in the floppy's folder.
  const struct rlimit no_core = {0, 0};
  ASSERT_EQ(setrlimit(RLIMIT_CORE, &no_core), 0);
  const fs::path target = disk.path() / "D/HRY";
  const struct {
    const char* what;
    int signal;             // SIGKILL ends at once; SIGQUIT (Ctrl+\) by default too
    bool installed_before;  // an earlier installation is there: its files must stay whole
  } cases[] = {{"a first installation", SIGKILL, false},
               {"over an earlier one", SIGKILL, true},
               {"a quit signal over an earlier one", SIGQUIT, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(target);
    if (c.installed_before)
      for (int i = 0; i < 26; ++i) WriteWholeFile(target / TestFileName(i), "an older version");

    // Writes of a block: four of FILE1.DAT, one of FILE2.DAT, then FILE3.DAT (61,441 bytes):
    // the kill comes in its second write, with one block of it on the disk.
    const ChildRun killed = Install(
        "1D:\\HRY\n", true, {{"BIVAK_TEST_SIGNAL_AT_WRITE", "7:" + std::to_string(c.signal)}});
    ASSERT_EQ(killed.exit_code, 128 + c.signal) << killed.output << killed.errors;
    for (int i = 0; i < 26; ++i) {
      SCOPED_TRACE(TestFileName(i));
      const fs::path file = target / TestFileName(i);
      if (i < 2)
        EXPECT_TRUE(ReadWholeFile(file) == TestFileBytes(i));
      else if (c.installed_before)
        EXPECT_EQ(ReadWholeFile(file), "an older version");
      else
        EXPECT_FALSE(fs::exists(file)) << fs::file_size(file) << " bytes";
    }
    // What was cut short has only the temporary name (which a handled signal may remove).
    if (c.signal == SIGKILL) {
      EXPECT_EQ(fs::file_size(target / kTemporaryName), 61'440u);
    }

    const ChildRun next = Install("1D:\\HRY\n", true);
    ASSERT_EQ(next.exit_code, 0) << next.output << next.errors;
    ExpectInstalledIn(target);
    EXPECT_FALSE(fs::exists(target / kTemporaryName));
    EXPECT_EQ(FilesIn(target), 26);
  }
}

}  // namespace
}  // namespace bivak::test
