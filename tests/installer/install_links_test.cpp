// Installer targets that lead out of their drive through symbolic links, refused before
// anything is written, and links that stay inside the drive, which keep working.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "tests/installer/installer_fixture.h"

namespace bivak::test {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Every entry under `folder`, with its contents.
std::map<std::string, std::string> Everything(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries[entry.path().string()] =
        entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "<folder>";
  return entries;
}

// The names of the entries of `folder`, links among them.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class InstallLinksTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    WriteWholeFile(elsewhere / "VICTIM.TXT", "the victim's own text");
    fs::create_directory(elsewhere.path() / "FOLDER");
  }
  TempFolder elsewhere;  // outside every drive, and not the floppy
};

TEST_F(InstallLinksTest, ATargetFolderLeadingOutOfItsDriveIsRefused) {
  fs::create_directory_symlink(elsewhere.path() / "FOLDER", disk.path() / "D/EVIL");
  fs::create_directory_symlink(elsewhere.path(), disk.path() / "D/UP");
  fs::create_directories(disk.path() / "D/REAL");
  fs::create_directory_symlink("../../..", disk.path() / "D/REAL/ROOT");
  const struct {
    const char* what;
    std::string target;
  } cases[] = {
      {"the folder is a link out", "D:\\EVIL"},
      {"a parent is a link out, the folder is not made yet", "D:\\UP\\HRY"},
      {"a parent is a link out, the folder is there", "D:\\UP\\FOLDER"},
      {"\"..\" through a link inside", "D:\\REAL\\ROOT\\" + elsewhere.path().filename().string()},
  };
  const auto before = Everything(elsewhere.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChildRun run = Install("1" + c.target + "\n");
    EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output,
                         "Cílový adresář je odkazem mimo zadaný disk.\n"
                         "Instalace programu neúspěšná.\nRuntime error 5\n"))
        << run.output;
    EXPECT_FALSE(Contains(run.output, kSuccessLine));
    EXPECT_EQ(Everything(elsewhere.path()), before) << "written outside the drive";
  }
}

// The link is the last file's, so the refusal comes before any file of the list is written.
TEST_F(InstallLinksTest, ATargetFileLeadingOutOfItsDriveIsRefusedBeforeAnythingIsWritten) {
  const struct {
    const char* what;
    fs::path to;  // where D:\HRY\FILE26.DAT points
  } cases[] = {
      {"a link to a file out of the drive", elsewhere.path() / "VICTIM.TXT"},
      {"a link to a file not there yet", elsewhere.path() / "NEW.TXT"},
      {"a relative link", fs::relative(elsewhere.path() / "VICTIM.TXT", disk.path() / "D/HRY")},
  };
  const auto before = Everything(elsewhere.path());
  const fs::path link = disk.path() / "D/HRY" / TestFileName(25);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(disk.path() / "D/HRY");
    fs::create_directories(disk.path() / "D/HRY");
    fs::create_symlink(c.to, link);
    const ChildRun run = Install("1D:\\HRY\n");
    EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
    EXPECT_TRUE(Contains(run.output,
                         "Cílový soubor je odkazem mimo zadaný disk.\n"
                         "Chyba při kopírování souboru FILE26.DAT.\nRuntime error 5\n"))
        << run.output;
    EXPECT_EQ(Everything(elsewhere.path()), before) << "written outside the drive";
    EXPECT_EQ(Names(disk.path() / "D/HRY"), std::set<std::string>{TestFileName(25)})
        << "a file of the list written before the refusal";
  }
}

// A link made while the installer copies (here as the first block of the first file is
// written) is refused when its file's turn comes, as it stands then.
TEST_F(InstallLinksTest, ATargetLinkMadeDuringTheCopyIsRefusedAtItsFile) {
  const fs::path link = disk.path() / "D/HRY" / TestFileName(2);
  const ChildRun run =
      Install("1D:\\HRY\n", true,
              {{"BIVAK_TEST_LINK_AT_WRITE",
                "1:" + link.string() + ":" + (elsewhere.path() / "VICTIM.TXT").string()}});
  EXPECT_EQ(run.exit_code, 5) << run.output << run.errors;
  EXPECT_TRUE(Contains(run.output,
                       "Cílový soubor je odkazem mimo zadaný disk.\n"
                       "Chyba při kopírování souboru FILE3.DAT.\nRuntime error 5\n"))
      << run.output;
  EXPECT_EQ(ReadWholeFile(elsewhere / "VICTIM.TXT"), "the victim's own text");
  EXPECT_TRUE(ReadWholeFile(disk / ("D/HRY/" + TestFileName(0))) == TestFileBytes(0));
  EXPECT_TRUE(ReadWholeFile(disk / ("D/HRY/" + TestFileName(1))) == TestFileBytes(1));
}

TEST_F(InstallLinksTest, LinksInsideTheDriveKeepWorking) {
  fs::create_directories(disk.path() / "D/GAMES/BIVAK");
  fs::create_directory_symlink("GAMES", disk.path() / "D/LINK");
  // A file of the target that links to another file of the drive: that file gets the copy.
  WriteWholeFile(disk / "D/OTHER.DAT", "old");
  fs::create_symlink("../../OTHER.DAT", disk.path() / "D/GAMES/BIVAK" / TestFileName(2));
  const ChildRun run = Install("1D:\\LINK\\BIVAK\n");
  ASSERT_EQ(run.exit_code, 0) << run.output << run.errors;
  EXPECT_TRUE(Contains(run.output, kSuccessLine));
  ExpectInstalledIn(disk / "D/GAMES/BIVAK");
  EXPECT_TRUE(fs::is_symlink(disk.path() / "D/GAMES/BIVAK" / TestFileName(2)));
  EXPECT_TRUE(ReadWholeFile(disk / "D/OTHER.DAT") == TestFileBytes(2));

  // A folder not there yet, below a link inside the drive, is made where the link leads.
  const ChildRun again = Install("1D:\\LINK\\NEW\n");
  ASSERT_EQ(again.exit_code, 0) << again.output << again.errors;
  ExpectInstalledIn(disk / "D/GAMES/NEW");
}

}  // namespace
}  // namespace bivak::test
