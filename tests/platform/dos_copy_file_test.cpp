// Copies written under a temporary name and put in place whole, and the links that would lead
// a copy or a new folder out of its drive.
#include "platform/dos/dos_copy_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "platform/dos/dos_host_calls.h"
#include "platform/dos/dos_real_place.h"
#include "platform/dos/unfinished_file.h"
#include "tests/support/scoped_settings.h"
#include "tests/support/temp_folder.h"

namespace bivak {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

// Drive D: is the folder D of a scratch folder; OUT beside it is outside every drive.
class DosCopyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.Change([&](Settings& s) { s.drives[3] = root / "D"; });
    WriteWholeFile(root / "D/IN/FILE.DAT", "inside");
    WriteWholeFile(root / "OUT/VICTIM.TXT", "victim");
    fs::create_directories(root.path() / "OUT/DIR");
    fs::create_directory_symlink("IN", root.path() / "D/INLINK");
    fs::create_directory_symlink(root.path() / "D/IN", root.path() / "D/ABSLINK");
    fs::create_symlink("FILE.DAT", root.path() / "D/IN/FILELINK.DAT");
    fs::create_symlink("../../OUT/VICTIM.TXT", root.path() / "D/IN/OUTLINK.DAT");
    fs::create_symlink("../OUT/NEW.TXT", root.path() / "D/DANGLING.DAT");
    fs::create_directory_symlink("../OUT/DIR", root.path() / "D/DIRLINK");
    fs::create_directory_symlink("../OUT", root.path() / "D/PARENT");
    fs::create_symlink("LOOP", root.path() / "D/LOOP");
    fs::create_directory_symlink("..", root.path() / "D/IN/UP");
    fs::create_directory_symlink("../..", root.path() / "D/IN/UPUP");
  }
  void TearDown() override {
    RestoreHostCalls();
    ForgetUnfinishedFile();
  }

  // Everything under OUT, with its contents.
  std::map<std::string, std::string> Outside() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root.path() / "OUT"))
      entries[entry.path().string()] =
          entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "<folder>";
    return entries;
  }

  // Copies `bytes` to `dos_path` and puts the copy in place.
  DosError Copy(const std::string& dos_path, const std::string& bytes) {
    DosCopyFile copy;
    const DosError error = CreateFileForCopy(copy, ResolveDosPathChecked(dos_path));
    if (error != kDosOk) return error;
    DosError write_error = kDosOk;
    BlockWrite(copy.file, bytes.data(), static_cast<int>(bytes.size()), write_error);
    if (write_error != kDosOk) return write_error;
    return CommitCopiedFile(copy);
  }

  TempFolder root;
  test::ScopedSettings settings;
};

TEST_F(DosCopyFileTest, LinksOutOfTheDriveAreRefusedBeforeAnythingIsWritten) {
  const struct {
    const char* path;
    DosError copy;    // a copy to that path
    DosError folder;  // a folder made there
    bool outside;     // LeadsOutsideItsDrive
  } cases[] = {
      {"D:\\IN\\OUTLINK.DAT", kDosAccessDenied, kDosAccessDenied, true},   // a file link out
      {"D:\\DANGLING.DAT", kDosAccessDenied, kDosAccessDenied, true},      // to a file not there
      {"D:\\DIRLINK\\NEW.DAT", kDosAccessDenied, kDosAccessDenied, true},  // a folder link out
      {"D:\\PARENT\\DIR\\NEW.DAT", kDosAccessDenied, kDosAccessDenied, true},  // a parent link
      {"D:\\PARENT\\NOT\\YET", kDosAccessDenied, kDosAccessDenied, true},  // below, not made yet
      {"D:\\DIRLINK", kDosAccessDenied, kDosAccessDenied, true},           // the link itself
      {"D:\\IN\\UPUP\\OUT\\VICTIM.TXT", kDosAccessDenied, kDosAccessDenied, true},
      {"D:\\LOOP", kDosPathNotFound, kDosPathNotFound, false},
  };
  const auto before = Outside();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Copy(c.path, "written"), c.copy);
    EXPECT_EQ(MakeDirectory(c.path), c.folder);
    EXPECT_EQ(LeadsOutsideItsDrive(ResolveDosPathChecked(c.path)), c.outside);
    EXPECT_EQ(Outside(), before) << "written outside the drive";
  }
  EXPECT_FALSE(fs::exists(root.path() / "D/IN" / kCopyTemporaryName));
  EXPECT_FALSE(fs::exists(root.path() / "D" / kCopyTemporaryName));
}

// A target linked to a file of the folder copied from (drive E:, outside D:) would have that file
// replaced; one leading out of its drive would write there. Either is refused as it stands when
// asked, and the first reason wins where both hold.
TEST_F(DosCopyFileTest, ATargetLinkedToAFileCopiedFromOrOutOfItsDriveIsRefused) {
  settings.Change([&](Settings& s) { s.drives[4] = root / "FLOPPY"; });
  WriteWholeFile(root / "FLOPPY/GAME.EXE", "game");
  fs::create_symlink(root.path() / "FLOPPY/GAME.EXE", root.path() / "D/IN/SYMBOLIC.DAT");
  fs::create_hard_link(root.path() / "FLOPPY/GAME.EXE", root.path() / "D/IN/HARD.DAT");
  const struct {
    const char* path;
    CopyTargetRefusal refusal;
  } cases[] = {
      {"D:\\IN\\SYMBOLIC.DAT", CopyTargetRefusal::kLinkToAFileCopiedFrom},
      {"D:\\IN\\HARD.DAT", CopyTargetRefusal::kLinkToAFileCopiedFrom},
      {"D:\\IN\\OUTLINK.DAT", CopyTargetRefusal::kLeadsOutOfItsDrive},
      {"D:\\DANGLING.DAT", CopyTargetRefusal::kLeadsOutOfItsDrive},
      {"D:\\DIRLINK\\NEW.DAT", CopyTargetRefusal::kLeadsOutOfItsDrive},
      {"D:\\IN\\FILE.DAT", CopyTargetRefusal::kNone},
      {"D:\\IN\\FILELINK.DAT", CopyTargetRefusal::kNone},
      {"D:\\IN\\NEW.DAT", CopyTargetRefusal::kNone},
      {"D:\\NOT\\THERE.DAT", CopyTargetRefusal::kNone},
  };
  const ResolvedDosPath floppy = ResolveDosPathChecked("E:\\");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ResolvedDosPath target = ResolveDosPathChecked(c.path);
    EXPECT_EQ(RefusalOfCopyTarget(target, floppy), c.refusal);
  }
  // Asked again, a place resolved before sees the link made since.
  const ResolvedDosPath later = ResolveDosPathChecked("D:\\IN\\LATER.DAT");
  EXPECT_EQ(RefusalOfCopyTarget(later, floppy), CopyTargetRefusal::kNone);
  fs::create_symlink(root.path() / "FLOPPY/GAME.EXE", root.path() / "D/IN/LATER.DAT");
  EXPECT_EQ(RefusalOfCopyTarget(later, floppy), CopyTargetRefusal::kLinkToAFileCopiedFrom);
  EXPECT_EQ(ReadWholeFile(root / "FLOPPY/GAME.EXE"), "game");
}

TEST_F(DosCopyFileTest, LinksInsideTheDriveKeepWorking) {
  const struct {
    const char* path;
    const char* lands;  // the host file that gets the copy, under D
  } cases[] = {
      {"D:\\INLINK\\NEW.DAT", "IN/NEW.DAT"},    // a relative folder link
      {"D:\\ABSLINK\\ABS.DAT", "IN/ABS.DAT"},   // an absolute one
      {"D:\\IN\\FILELINK.DAT", "IN/FILE.DAT"},  // a file link: its file is replaced
      {"D:\\IN\\UP\\TOP.DAT", "TOP.DAT"},       // ".." through a link, still in the drive
      {"d:\\inlink\\file.dat", "IN/FILE.DAT"},  // letter case as everywhere
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(LeadsOutsideItsDrive(ResolveDosPathChecked(c.path)));
    ASSERT_EQ(Copy(c.path, c.path), kDosOk);
    EXPECT_EQ(ReadWholeFile(root / "D" + "/" + c.lands), c.path);
  }
  EXPECT_TRUE(fs::is_symlink(root.path() / "D/IN/FILELINK.DAT"));  // still a link
  EXPECT_EQ(MakeDirectory("D:\\INLINK\\SUB"), kDosOk);
  EXPECT_TRUE(fs::is_directory(root.path() / "D/IN/SUB"));

  // A drive mapped through a link is that link's folder.
  fs::create_directory_symlink(root.path() / "D", root.path() / "DRIVE");
  settings.Change([&](Settings& s) { s.drives[3] = root / "DRIVE"; });
  EXPECT_EQ(Copy("D:\\IN\\VIA.DAT", "via"), kDosOk);
  EXPECT_EQ(ReadWholeFile(root / "D/IN/VIA.DAT"), "via");
  EXPECT_EQ(Copy("D:\\DIRLINK\\NEW.DAT", "x"), kDosAccessDenied);
}

TEST_F(DosCopyFileTest, TheOldFileStaysWholeUntilTheCopyIsPutInPlace) {
  WriteWholeFile(root / "D/IN/GAME.DAT", "the old game");
  const std::string temporary = root / "D/IN" + "/" + std::string(kCopyTemporaryName);
  {
    DosCopyFile copy;
    ASSERT_EQ(CreateFileForCopy(copy, ResolveDosPathChecked("D:\\IN\\GAME.DAT")), kDosOk);
    DosError error = kDosOk;
    EXPECT_EQ(BlockWrite(copy.file, "the new", 7, error), 7);
    EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "the old game");
    EXPECT_TRUE(fs::exists(temporary));
    EXPECT_EQ(BlockWrite(copy.file, " game", 5, error), 5);
    EXPECT_EQ(CommitCopiedFile(copy), kDosOk);
  }
  EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "the new game");
  EXPECT_FALSE(fs::exists(temporary));

  {  // a copy given up, or dropped on the way out of the program, leaves nothing of itself
    DosCopyFile copy;
    ASSERT_EQ(CreateFileForCopy(copy, ResolveDosPathChecked("D:\\IN\\GAME.DAT")), kDosOk);
    DosError error = kDosOk;
    BlockWrite(copy.file, "cut", 3, error);
  }
  EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "the new game");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(DosCopyFileTest, ALeftoverTemporaryFileIsReplacedNotWrittenThrough) {
  const fs::path temporary = root.path() / "D/IN" / kCopyTemporaryName;
  const struct {
    const char* what;
    void (*make)(const fs::path& at, const fs::path& outside);
  } leftovers[] = {
      {"a file cut short", [](const fs::path& at, const fs::path&) { WriteWholeFile(at, "cu"); }},
      {"a link out of the drive",
       [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
  };
  const auto before = Outside();
  for (const auto& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    leftover.make(temporary, root.path() / "OUT/VICTIM.TXT");
    ASSERT_EQ(Copy("D:\\IN\\NEXT.DAT", "next"), kDosOk);
    EXPECT_EQ(ReadWholeFile(root / "D/IN/NEXT.DAT"), "next");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(Outside(), before);
  }
}

TEST_F(DosCopyFileTest, WhatIsNoPlainFileIsNotReplaced) {
  fs::create_directories(root.path() / "D/IN/FOLDER.DAT");
  EXPECT_EQ(Copy("D:\\IN\\FOLDER.DAT", "x"), kDosAccessDenied);
  EXPECT_TRUE(fs::is_directory(root.path() / "D/IN/FOLDER.DAT"));
  EXPECT_EQ(Copy("D:\\NONE\\X.DAT", "x"), kDosPathNotFound);
  EXPECT_EQ(Copy("D:\\IN\\FILE.DAT\\X", "x"), kDosPathNotFound);  // a file used as a folder
  EXPECT_EQ(Copy("D:\\", "x"), kDosAccessDenied);
  EXPECT_EQ(Copy("Q:\\X.DAT", "x"), kDosInvalidDrive);
}

TEST_F(DosCopyFileTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "run as root, who may write every file";
  WriteWholeFile(root / "D/IN/READONLY.DAT", "kept");
  fs::permissions(root.path() / "D/IN/READONLY.DAT", fs::perms::owner_read);
  EXPECT_EQ(Copy("D:\\IN\\READONLY.DAT", "x"), kDosAccessDenied);
  EXPECT_EQ(ReadWholeFile(root / "D/IN/READONLY.DAT"), "kept");
}

TEST_F(DosCopyFileTest, ACopyTheDiskCannotKeepIsNotPutInPlace) {
  WriteWholeFile(root / "D/IN/GAME.DAT", "old");
  const struct {
    const char* what;
    void (*fail)(DosHostCalls& calls);
  } faults[] = {
      {"the write-out", [](DosHostCalls& c) { c.sync = [](int) { return errno = EIO, -1; }; }},
      {"the close",
       [](DosHostCalls& c) { c.close = [](int d) { return ::close(d), errno = EIO, -1; }; }},
      {"the rename",
       [](DosHostCalls& c) {
         c.rename_at = [](int, const char*, const char*) { return errno = EXDEV, -1; };
       }},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.what);
    DosCopyFile copy;
    ASSERT_EQ(CreateFileForCopy(copy, ResolveDosPathChecked("D:\\IN\\GAME.DAT")), kDosOk);
    DosError error = kDosOk;
    BlockWrite(copy.file, "new", 3, error);
    fault.fail(HostCalls());
    EXPECT_EQ(CommitCopiedFile(copy), kDosDiskWrite);
    RestoreHostCalls();
    EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "old");
    EXPECT_FALSE(fs::exists(root.path() / "D/IN" / kCopyTemporaryName));
  }
  HostCalls().open_at = [](int, const char*, int, mode_t) { return errno = EMFILE, -1; };
  DosCopyFile copy;
  EXPECT_EQ(CreateFileForCopy(copy, ResolveDosPathChecked("D:\\IN\\GAME.DAT")),
            kDosTooManyOpenFiles);
}

TEST_F(DosCopyFileTest, ASignalOnTheWayOutRemovesOnlyTheUnfinishedCopy) {
  WriteWholeFile(root / "D/IN/GAME.DAT", "old");
  DosCopyFile copy;
  ASSERT_EQ(CreateFileForCopy(copy, ResolveDosPathChecked("D:\\IN\\GAME.DAT")), kDosOk);
  RemoveUnfinishedFileNow();  // what the handler of an ending signal does
  EXPECT_FALSE(fs::exists(root.path() / "D/IN" / kCopyTemporaryName));
  EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "old");

  DosCopyFile next;
  ASSERT_EQ(CreateFileForCopy(next, ResolveDosPathChecked("D:\\IN\\GAME.DAT")), kDosOk);
  DosError error = kDosOk;
  BlockWrite(next.file, "new", 3, error);
  ASSERT_EQ(CommitCopiedFile(next), kDosOk);
  RemoveUnfinishedFileNow();  // once in place, the copy is no longer unfinished
  EXPECT_EQ(ReadWholeFile(root / "D/IN/GAME.DAT"), "new");
}

}  // namespace
}  // namespace bivak
