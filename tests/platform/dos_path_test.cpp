// Drive letters on host folders and DOS paths resolved inside them.
#include "platform/dos/dos_path.h"

#include <gtest/gtest.h>

#include "platform/base/kamenicky.h"
#include "platform/dos/dos_files.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

class DosPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWholeFile(root / "HRY/BIVAK.PIC", "x");
    WriteWholeFile(root / "Data/notes.txt", "x");
    WriteWholeFile(root / "Čaj", "x");
    settings.Change([&](Settings& s) { s.drives[3] = root.string(); });  // D:
  }

  TempFolder root;
  test::ScopedSettings settings;
};

struct PathCase {
  std::string dos_path;  // UTF-8 here, Kamenický when resolved
  std::string expected;  // below the drive's folder; "" for the folder itself
  int error;
};

TEST_F(DosPathTest, ResolvesInsideTheDriveFolder) {
  const PathCase cases[] = {
      {"D:\\HRY\\BIVAK.PIC", "/HRY/BIVAK.PIC", 0},
      {"d:\\hry\\bivak.pic", "/HRY/BIVAK.PIC", 0},    // case-insensitive match
      {"D:\\DATA\\NOTES.TXT", "/Data/notes.txt", 0},  // either way round
      {"D:/HRY/./BIVAK.PIC", "/HRY/BIVAK.PIC", 0},    // forward slashes and "."
      {"D:HRY", "/HRY", 0},                           // drive-relative is from the root
      {"D:\\HRY\\\\NEW.TXT", "/HRY/NEW.TXT", 0},      // doubled backslash
      {"D:\\HRY\\", "/HRY", 0},                       // trailing backslash
      {"D:\\..\\..\\HRY", "/HRY", 0},                 // ".." stops at the root
      {"D:\\HRY\\..\\..\\..\\X", "/X", 0},
      {"D:\\HRY\\..\\Data", "/Data", 0},
      {"D:\\", "", 0},
      {"D:", "", 0},
      {"D:\\NEW\\FILE.TXT", "/NEW/FILE.TXT", 0},  // missing names kept as written
      {"D:\\čaj", "/Čaj", 0},                     // Czech letters match across case
      {"D:\\ŘEKA", "/ŘEKA", 0},                   // named in UTF-8 on the host
      {"Q:\\X", "", kDosInvalidDrive},            // unmapped
      {"1:\\X", "", kDosInvalidDrive},            // no drive letter
      {"D:\\A\x01"
       "B",
       "", kDosPathNotFound},  // control character
      {std::string("D:\\A\0B", 6), "", kDosPathNotFound},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.dos_path);
    const ResolvedDosPath resolved = ResolveDosPathChecked(Utf8ToKamenicky(c.dos_path));
    EXPECT_EQ(resolved.error, c.error);
    EXPECT_EQ(resolved.host_path, c.error == 0 ? root.path().string() + c.expected : "");
  }
}

TEST(DosPath, RelativePathsStayInTheCurrentDirectory) {
  const PathCase cases[] = {
      {"BIVAK-NO-SUCH\\X", "./BIVAK-NO-SUCH/X", 0},
      {"..\\..\\BIVAK-NO-SUCH", "./BIVAK-NO-SUCH", 0},
      {"\\BIVAK-NO-SUCH", "./BIVAK-NO-SUCH", 0},
      {"", ".", 0},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.dos_path);
    const ResolvedDosPath resolved = ResolveDosPathChecked(c.dos_path);
    EXPECT_EQ(resolved.error, c.error);
    EXPECT_EQ(resolved.host_path, c.expected);
  }
}

TEST(DosPath, DriveOfPath) {
  EXPECT_EQ(DriveOfPath("A:\\"), 1);
  EXPECT_EQ(DriveOfPath("c:x"), 3);
  EXPECT_EQ(DriveOfPath("Z:"), 26);
  EXPECT_EQ(DriveOfPath("HRY"), 0);
  EXPECT_EQ(DriveOfPath("@:"), -1);
  EXPECT_EQ(DriveOfPath(""), 0);
}

TEST(DosPath, NamesCompareIgnoringCase) {
  EXPECT_TRUE(SameNameIgnoringCase("BIVAK.PIC", "bivak.pic"));
  EXPECT_TRUE(SameNameIgnoringCase("ŽLUŤOUČKÝ", "žluťoučký"));
  EXPECT_TRUE(SameNameIgnoringCase("ĹĽŔ", "ĺľŕ"));
  EXPECT_FALSE(SameNameIgnoringCase("BIVAK.PIC", "BIVAK.PI"));
  EXPECT_FALSE(SameNameIgnoringCase("ß", "ẞ"));
  EXPECT_FALSE(SameNameIgnoringCase("A×", "A÷"));
}

}  // namespace
}  // namespace bivak::test
