// The built distribution floppy: its layout, an installation from it, and START.BAT starting
// the installed game from its own folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

const std::filesystem::path kFloppy = BIVAK_TEST_FLOPPY_DIR;

std::vector<std::string> ListedNames() {
  std::istringstream list(ReadWholeFile((kFloppy / "INSTALL.LST").string()));
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);) names.push_back(line);
  return names;
}

// An upper-case DOS 8.3 name: one to eight of A-Z, 0-9, '_' and '-', then optionally a dot and
// one to three more.
bool IsDosName(std::string_view name) {
  const auto is_part = [](std::string_view part, std::size_t longest) {
    if (part.empty() || part.size() > longest) return false;
    for (char c : part)
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
  };
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return is_part(name, 8);
  return is_part(name.substr(0, dot), 8) && is_part(name.substr(dot + 1), 3);
}

bool Executable(const std::filesystem::path& path) {
  return access(path.c_str(), X_OK) == 0;
}

TEST(Floppy, HoldsTheInstallerItsListAndTheTwentySixFiles) {
  const std::vector<std::string> names = ListedNames();
  ASSERT_EQ(names.size(), 26u);
  std::set<std::string> expected = {"INSTALL", "INSTALL.LST", "INSTALL.PAL"};
  for (const std::string& name : names) {
    EXPECT_TRUE(IsDosName(name)) << name;
    EXPECT_TRUE(expected.insert(name).second) << name << " listed twice";
  }
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(kFloppy))
    present.insert(entry.path().filename().string());
  EXPECT_EQ(present, expected);
  for (const char* name : {"VGA.DRV", "TRIP.FNT", "LITT.FNT", "SANS.FNT", "START.BAT"})
    EXPECT_TRUE(expected.count(name)) << name;  // the installer's graphics, and the start
  for (const char* program : {"INSTALL", "BIVAK", "REKLAMA", "START.BAT"})
    EXPECT_TRUE(Executable(kFloppy / program)) << program;
}

TEST(Floppy, FitsTheFreeSpaceTheInstallerAsksFor) {
  // "Program potřebuje 1.3 MB volného místa.": what it copies, and the whole floppy with it.
  constexpr std::uintmax_t kMinFreeBytes = 1'300'000;
  std::uintmax_t listed = 0;
  for (const std::string& name : ListedNames())
    listed += std::filesystem::file_size(kFloppy / name);
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFloppy)) total += entry.file_size();
  EXPECT_LE(listed, kMinFreeBytes);
  EXPECT_LE(total, kMinFreeBytes);
  std::printf("the floppy holds %ju bytes, %ju of them listed\n", total, listed);
}

TEST(Floppy, InstallsAndTheInstalledGameStarts) {
  TempFolder disk;
  // Run from the floppy's root as meant: drive A: is the current directory by default.
  const ChildRun install = RunChild((kFloppy / "INSTALL").string(), {}, "1D:\\BIVAK\n",
                                    {{"BIVAK_DRIVE_D", disk.string()}}, kFloppy.string());
  ASSERT_EQ(install.exit_code, 0) << install.output << install.errors;
  EXPECT_NE(install.output.find("Instalace úspěšně ukončena.\nPro spuštění programu zadej\nD:\n"
                                "CD D:\\BIVAK\nSTART.BAT\n"),
            std::string::npos);
  const std::filesystem::path target = disk.path() / "BIVAK";
  for (const std::string& name : ListedNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ReadWholeFile((target / name).string()) ==
                ReadWholeFile((kFloppy / name).string()));
    EXPECT_EQ(Executable(target / name), Executable(kFloppy / name));
  }

  // START.BAT, started from elsewhere, runs the game in its own folder: past the title
  // screens, then quit.
  const ChildRun game =
      RunChild("/bin/sh", {(target / "START.BAT").string()}, "\n\nquit\n", {}, disk.string());
  EXPECT_EQ(game.exit_code, 0) << game.errors;
  EXPECT_NE(game.output.find("JESTRABWARE  presents"), std::string::npos) << game.output;
}

// Installed in a translation, the floppy's texts are written in its language (their golden
// files are tests/expected/installer/installed_LL/) with none of the `czech` letters and words
// left, everything else byte for byte; the Czech install above copies them as they are. The
// game's readme tells the player how to have the game in that language.
void ExpectTheInstalledTextsIn(const std::string& language, const std::vector<const char*>& czech) {
  TempFolder disk;
  const ChildRun install =
      RunChild((kFloppy / "INSTALL").string(), {}, "1D:\\BIVAK\n",
               {{"BIVAK_DRIVE_D", disk.string()}, {"BIVAK_LANGUAGE", language}}, kFloppy.string());
  ASSERT_EQ(install.exit_code, 0) << install.output << install.errors;
  const std::filesystem::path target = disk.path() / "BIVAK";
  const std::set<std::string> texts = {"CTIMNE.TXT", "NAVOD.TXT", "AUTORI.TXT", "FILE_ID.DIZ"};
  for (const std::string& name : ListedNames()) {
    SCOPED_TRACE(name);
    const std::string installed = ReadWholeFile((target / name).string());
    if (texts.count(name) == 0) {
      EXPECT_TRUE(installed == ReadWholeFile((kFloppy / name).string()));
      continue;
    }
    EXPECT_EQ(CompareWithGolden(std::string(BIVAK_TEST_SOURCE_DIR) +
                                    "/tests/expected/installer/installed_" + language + "/" + name,
                                installed),
              "");
    for (const char* word : czech) EXPECT_EQ(installed.find(word), std::string::npos) << word;
  }
  EXPECT_NE(ReadWholeFile((target / "CTIMNE.TXT").string()).find("BIVAK_LANGUAGE=" + language),
            std::string::npos);
}

TEST(Floppy, InEnglishTheInstalledTextsAreEnglish) {
  ExpectTheInstalledTextsIn("en", {"č", "ř", "ž", "ě", "á", "í", "Spuštění"});
}

TEST(Floppy, InGermanTheInstalledTextsAreGerman) {
  ExpectTheInstalledTextsIn("de", {"č", "ř", "ž", "ě", "á", "í", "Spuštění"});
}

// Slovak has č, ž, á and í too, but neither ř nor ě nor ů.
TEST(Floppy, InSlovakTheInstalledTextsAreSlovak) {
  ExpectTheInstalledTextsIn("sk", {"ř", "ě", "ů", "Spuštění", "Soubory", "jak se hra hraje"});
}

}  // namespace
}  // namespace bivak::test
