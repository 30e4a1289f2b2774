// A floppy and a hard disk in temporary folders, and runs of the installer between them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

// Sizes of the 26 files of the test floppy: whole blocks, a byte either side, empty, small.
inline constexpr std::array<int, 26> kTestFileSizes = {
    200'000, 61'440, 61'441, 61'439, 0,  1,  122'880, 48, 100, 5'000, 17,  1'024, 3,
    70'000,  2,      9,      10,     11, 12, 13,      14, 15,  16,    300, 400,   500};

inline std::string TestFileName(int index) {
  return "FILE" + std::to_string(index + 1) + ".DAT";
}

// Deterministic bytes that differ from file to file.
inline std::string TestFileBytes(int index) {
  std::string bytes(kTestFileSizes[index], '\0');
  unsigned state = 12345u + index;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 16);
  }
  return bytes;
}

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string list;
    for (int i = 0; i < 26; ++i) {
      WriteWholeFile(floppy / TestFileName(i), TestFileBytes(i));
      list += TestFileName(i) + "\r\n";
    }
    WriteWholeFile(floppy / "INSTALL.LST", list);
    std::filesystem::copy_file(std::string(BIVAK_TEST_DATA_DIR) + "/INSTALL.PAL",
                               floppy.path() / "INSTALL.PAL");
    std::filesystem::create_directory(disk.path() / "C");
    std::filesystem::create_directory(disk.path() / "D");
    std::filesystem::create_directory(disk.path() / "E");
  }

  // Runs the installer (or the one with test seams) from the floppy with typed input; the
  // graphics driver and fonts come from the built data (drive A:), D: and E: are hard disks.
  ChildRun Install(const std::string& input, bool seams = false,
                   std::vector<std::pair<std::string, std::string>> settings = {}) {
    settings.insert(settings.begin(), {{"BIVAK_DRIVE_A", BIVAK_TEST_DATA_DIR},
                                       {"BIVAK_DRIVE_B", BIVAK_TEST_DATA_DIR},
                                       {"BIVAK_DRIVE_C", disk / "C"},
                                       {"BIVAK_DRIVE_D", disk / "D"},
                                       {"BIVAK_DRIVE_E", disk / "E"}});
    return RunChild(seams ? BIVAK_TEST_INSTALLER_WITH_SEAMS : BIVAK_TEST_INSTALLER, {}, input,
                    settings, floppy.string());
  }

  // Every listed file sits in `folder`, identical to its source.
  void ExpectInstalledIn(const std::string& folder) {
    for (int i = 0; i < 26; ++i) {
      SCOPED_TRACE(TestFileName(i));
      const std::string path = folder + "/" + TestFileName(i);
      ASSERT_TRUE(std::filesystem::exists(path));
      EXPECT_TRUE(ReadWholeFile(path) == TestFileBytes(i));
    }
  }

  // Every file in `folder` (if it exists) is a whole copy of the floppy's file of that name.
  void ExpectOnlyWholeCopiesIn(const std::string& folder) {
    if (!std::filesystem::exists(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      SCOPED_TRACE(name);
      EXPECT_TRUE(ReadWholeFile(entry.path().string()) == ReadWholeFile(floppy / name))
          << "left cut short: " << std::filesystem::file_size(entry.path()) << " of "
          << std::filesystem::file_size(floppy.path() / name) << " bytes";
    }
  }

  TempFolder floppy;
  TempFolder disk;
};

inline constexpr const char* kSuccessLine = "Instalace úspěšně ukončena.";

}  // namespace bivak::test
