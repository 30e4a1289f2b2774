// Installer targets a careless or hostile user may type or prepare: the floppy's own folder
// under other names, links to its files, named pipes, a read-only disk, folders near it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "tests/installer/installer_fixture.h"
#include "tests/support/small_disk.h"

namespace bivak::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Only the bytes a to z move, down by 32, so "hry7" becomes "HRY7"; other bytes, including those
// of accented letters, stay. The text is taken by value, so the caller's copy keeps its case.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  return text;
}

// Every entry of `folder` with its contents (empty for a folder).
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  // Directory order is unspecified, so the map sorts by name and two snapshots can be compared
  // directly. Only the top level is listed: a subfolder counts by its name, not by what is in it.
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    entries[entry.path().filename().string()] =
        entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : std::string("<folder>");
  return entries;
}

TEST_F(InstallerTest, TheFloppysOwnFolderIsRefusedHoweverItIsNamed) {
  const std::filesystem::path parent = floppy.path().parent_path();
  const std::string name = floppy.path().filename().string();
  // This serves the symbolic link case, which maps C: to the disk's own C folder and so reaches
  // the floppy's folder only through LINK.
  std::filesystem::create_directory_symlink(floppy.path(), disk.path() / "C/LINK");
  const struct {
    const char* what;
    std::string drive_c;
    std::string target;
  } cases[] = {
      {"the root of a drive mapped to it", floppy.path().string(), "C:\\"},
      {"no backslash, lower case", floppy.path().string(), "c:"},
      {"doubled backslashes", floppy.path().string(), "C:\\\\.\\"},
      {"\"..\" in the typed path", floppy.path().string(), "C:\\HRY\\.."},
      {"\"..\" in the drive's folder", (floppy.path() / ".." / name).string(), "C:\\"},
      {"a trailing slash on the drive's folder", floppy.path().string() + "/", "C:\\"},
      {"a symbolic link", disk / "C", "C:\\LINK"},
      {"its name in capitals", parent.string(), "C:\\" + UpperCase(name)},
  };
  // Taken once, ahead of all the cases, so a change made by any run also shows in the runs after
  // it.
  const auto before = Contents(floppy.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChildRun run = Install("1" + c.target + "\n", false, {{"BIVAK_DRIVE_C", c.drive_c}});
    EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output,
                         "Program nelze nainstalovat do adresáře, ze kterého se instaluje.\n"
                         "Instalace programu neúspěšná.\nRuntime error 5\n"))
        << run.output;
    EXPECT_FALSE(Contains(run.output, kSuccessLine));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both maps with whole files in
    // them.
    EXPECT_TRUE(Contents(floppy.path()) == before) << "the floppy's folder changed";
  }
}

// The counterpart of the refusal above: with C: mapped to the floppy's folder, C:\HRY lies inside
// it but is a different folder, so the install must succeed.
TEST_F(InstallerTest, AFolderInsideTheFloppysFolderIsNoSourceFolder) {
  const ChildRun run = Install("1C:\\HRY\n", false, {{"BIVAK_DRIVE_C", floppy.path().string()}});
  ASSERT_EQ(run.exit_code, 0) << run.output << run.errors;
  ExpectInstalledIn(floppy / "HRY");
  // File numbers start at 0 here, while names start at 1: TestFileName(2) is FILE3.DAT. The
  // sources must keep their bytes although the copies land beneath them.
  for (int i = 0; i < 26; ++i)
    EXPECT_TRUE(ReadWholeFile(floppy / TestFileName(i)) == TestFileBytes(i));
}

// The link is the third file's: the refusal comes before the two before it are written.
TEST_F(InstallerTest, ATargetFileLinkedToAFloppyFileIsRefusedBeforeAnythingIsWritten) {
  using LinkMaker = void (*)(const std::filesystem::path& to, const std::filesystem::path& at);
  const LinkMaker symbolic = [](const auto& to, const auto& at) {
    std::filesystem::create_symlink(to, at);
  };
  // A hard link has no target path to resolve; only the file's identity on disk shows that both
  // names are one file. Making it requires the floppy's and the disk's folders to share a file
  // system.
  const LinkMaker hard = [](const auto& to, const auto& at) {
    std::filesystem::create_hard_link(to, at);
  };
  const struct {
    const char* what;
    LinkMaker link;
    std::string to;  // the floppy's file the target FILE3.DAT links to
  } cases[] = {
      {"a symbolic link to its source", symbolic, TestFileName(2)},
      {"a hard link to its source", hard, TestFileName(2)},
      {"a symbolic link to a later source", symbolic, TestFileName(3)},
      {"a hard link to the list", hard, "INSTALL.LST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the link of the previous case, as creating a link over an existing name throws.
    // Removing a link leaves the floppy's file in place.
    std::filesystem::remove_all(disk.path() / "D/HRY");
    std::filesystem::create_directories(disk.path() / "D/HRY");
    const auto before = Contents(floppy.path());
    // The link stands at FILE3.DAT in every case. In the third it leads to FILE4.DAT, so writing
    // the third file would overwrite a source not yet copied.
    c.link(floppy.path() / c.to, disk.path() / "D/HRY" / TestFileName(2));
    const ChildRun run = Install("1D:\\HRY\n");
    EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output,
                         "Cílový soubor je odkazem na soubor v adresáři, ze kterého se instaluje.\n"
                         "Chyba při kopírování souboru FILE3.DAT.\nRuntime error 5\n"))
        << run.output;
    EXPECT_TRUE(Contents(floppy.path()) == before) << "the floppy's folder changed";
    // The one entry is the link itself; FILE1.DAT and FILE2.DAT written first would make it three.
    EXPECT_EQ(Contents(disk.path() / "D/HRY").size(), 1u)
        << "a file of the list written before the refusal";
  }
}

TEST_F(InstallerTest, ANamedPipeInPlaceOfAFileIsRefusedNotWaitedFor) {
  // On either side: neither has its other end open, so a blocking open would wait for ever.
  const std::string pipes[] = {disk / ("D/HRY/" + TestFileName(3)), floppy / TestFileName(3)};
  for (const std::string& pipe : pipes) {
    SCOPED_TRACE(pipe);
    std::filesystem::remove_all(disk.path() / "D/HRY");
    std::filesystem::create_directories(disk.path() / "D/HRY");
    // mkfifo fails on an existing name. In the first pass nothing is there, and remove just
    // returns false.
    std::filesystem::remove(pipe);  // the floppy's file, when the pipe takes its place
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const ChildRun run = Install("1D:\\HRY\n");
    EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output, "Chyba při kopírování souboru FILE4.DAT.\nRuntime error 5\n"))
        << run.output;
    // The pipe has to go before the file is written back, since opening a pipe for writing waits
    // for a reader.
    std::filesystem::remove(pipe);
    WriteWholeFile(floppy / TestFileName(3), TestFileBytes(3));
  }
}

TEST_F(InstallerTest, AReadOnlyDiskStopsWithTheErrorOfTheFirstFile) {
  SmallDisk read_only(disk / "D", 2048);
  // Must come before the disk turns read-only; it gives the first case its existing folder.
  std::filesystem::create_directory(disk.path() / "D/HRY");
  if (!read_only.MakeReadOnly())
    GTEST_SKIP() << "cannot make a read-only file system here (" << read_only.failure() << ")";
  const struct {
    const char* target;
    // Expected both as the exit code and as the number in the "Runtime error" line.
    int error;
  } cases[] = {
      {"D:\\HRY", 5},  // the folder is there, no file can be created in it
      {"D:\\NEW", 3},  // the folder cannot be made (silently), so its path is not found
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const ChildRun run = Install(std::string("1") + c.target + "\n");
    EXPECT_EQ(run.exit_code, c.error) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output, "Chyba při kopírování souboru FILE1.DAT.\nRuntime error " +
                                         std::to_string(c.error) + "\n"))
        << run.output;
    EXPECT_FALSE(Contains(run.output, kSuccessLine));
  }
}

}  // namespace
}  // namespace bivak::test
