// Fault injection into the installer: every open, read, write and close of the floppy's and the
// disk's files fails in turn, through the host-call seams of installer_with_seams, with the
// host errors a disk gives. Each failure is reported with the DOS error number of that error,
// or with the installer's own line for it; nothing outside the target folder is touched; a
// run that says it succeeded installed every file whole, and no run leaves a file cut short.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSuccessLine = "Instalace úspěšně ukončena.";
// Failures the installer reports in words of its own rather than with a number.
constexpr const char* kListLine = "Chyba při čtení souboru INSTALL.LST.";
constexpr const char* kDriverLine = "Nenalezen grafický driver.";

// Three files: several copy blocks of 61,440 bytes, a small one, an empty one.
const std::vector<std::pair<std::string, std::size_t>> kListed = {
    {"BIG.DAT", 150'000}, {"SMALL.TXT", 100}, {"EMPTY.DAT", 0}};

std::string Bytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// Every file and folder under `root` except the target folder, with its size, time and
// contents, to tell whether a run touched anything else.
std::map<std::string, std::string> Snapshot(const fs::path& root, const fs::path& target) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& path = it->path();
    if (path == target) {
      it.disable_recursion_pending();
      continue;
    }
    std::ostringstream state;
    state << static_cast<int>(it->status().type()) << ' '
          << static_cast<int>(it->status().permissions());
    // A folder's time changes with its entries, which are listed themselves (the target's
    // parent gets the target); a file's time, size and contents are its own.
    if (it->is_regular_file())
      state << ' ' << fs::last_write_time(path).time_since_epoch().count() << ' ' << it->file_size()
            << ' ' << std::hash<std::string>{}(ReadWholeFile(path.string()));
    entries[fs::relative(path, root).string()] = state.str();
  }
  return entries;
}

struct Fault {
  const char* kind;
  int host_error;
  std::set<int> dos_errors;  // what "Runtime error N" may say for it
};

// The DOS numbers: 2 file / 3 path not found, 4 too many open files, 5 access denied,
// 100 disk read error, 101 disk write error (a full disk too).
const std::vector<Fault> kFaults = {
    {"open", ENOENT, {2, 3}}, {"open", EACCES, {5}},    {"open", EMFILE, {4}}, {"read", EIO, {100}},
    {"write", EIO, {101}},    {"write", ENOSPC, {101}}, {"close", EIO, {101}},
};

class InstallFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::canonical(root.path());
    floppy_ = root_ / "floppy";
    fs::create_directories(root_ / "disk" / "C");
    fs::create_directories(root_ / "disk" / "D");
    fs::create_directories(floppy_);
    for (const char* name : {"VGA.DRV", "TRIP.FNT", "LITT.FNT", "SANS.FNT", "INSTALL.PAL"})
      fs::copy_file(fs::path(BIVAK_TEST_DATA_DIR) / name, floppy_ / name);
    std::string list;
    for (std::size_t i = 0; i < kListed.size(); ++i) {
      WriteWholeFile((floppy_ / kListed[i].first).string(), Bytes(kListed[i].second, 7 + i));
      list += kListed[i].first + "\r\n";
    }
    WriteWholeFile((floppy_ / "INSTALL.LST").string(), list);
  }

  ChildRun Install(const std::string& fail) {
    std::vector<std::pair<std::string, std::string>> settings = {
        {"BIVAK_DISPLAY", "headless"},
        {"BIVAK_DRIVE_A", floppy_.string()},
        {"BIVAK_DRIVE_B", floppy_.string()},
        {"BIVAK_DRIVE_C", (root_ / "disk" / "C").string()},
        {"BIVAK_DRIVE_D", (root_ / "disk" / "D").string()},
        {"BIVAK_TEST_FAIL", fail}};
    return RunChild(BIVAK_TEST_INSTALLER_WITH_SEAMS, {}, "1D:\\HRY\n", settings, floppy_.string());
  }

  // The calls of each kind a whole installation makes on the floppy's and disk's files.
  std::map<std::string, int> CountCalls() {
    std::map<std::string, int> calls;
    for (const char* kind : {"open", "read", "write", "close"}) {
      const ChildRun run = Install(std::string(kind) + ":0");
      EXPECT_EQ(run.exit_code, 0) << run.output << run.errors;
      EXPECT_NE(run.output.find(kSuccessLine), std::string::npos) << run.output;
      const std::size_t at = run.errors.rfind("calls: ");
      if (at != std::string::npos) calls[kind] = std::atoi(run.errors.c_str() + at + 7);
    }
    return calls;
  }

  fs::path Target() const { return root_ / "disk" / "D" / "HRY"; }

  TempFolder root;
  fs::path root_;
  fs::path floppy_;
};

TEST_F(InstallFaultTest, EveryFailingCallIsReportedWithItsNumberAndTouchesNothingElse) {
  const std::map<std::string, int> calls = CountCalls();
  for (const char* kind : {"open", "read", "write", "close"})
    ASSERT_GT(calls.count(kind) ? calls.at(kind) : 0, 0) << kind << " calls were not counted";
  fs::remove_all(Target());
  const auto before = Snapshot(root_, Target());
  int runs = 0, reported_by_number = 0;
  for (const Fault& fault : kFaults) {
    for (int n = 1; n <= calls.at(fault.kind); ++n) {
      const std::string fail = std::string(fault.kind) + ":" + std::to_string(n) + ":" +
                               std::to_string(fault.host_error);
      SCOPED_TRACE(fail);
      fs::remove_all(Target());
      const ChildRun run = Install(fail);
      ++runs;
      ASSERT_GE(run.exit_code, 0);
      ASSERT_LT(run.exit_code, 128) << "crashed: " << run.errors;
      EXPECT_EQ(Snapshot(root_, Target()), before) << "something outside the target changed";
      const std::size_t error_at = run.output.rfind("Runtime error ");
      if (run.output.find(kSuccessLine) != std::string::npos) {
        // The failure did not matter (a font, the size of a file counted before the copy).
        EXPECT_EQ(run.exit_code, 0);
        for (std::size_t i = 0; i < kListed.size(); ++i)
          EXPECT_TRUE(ReadWholeFile((Target() / kListed[i].first).string()) ==
                      Bytes(kListed[i].second, 7 + i))
              << kListed[i].first << " claimed but not installed whole";
      } else if (error_at != std::string::npos) {
        const int number = std::atoi(run.output.c_str() + error_at + 14);
        EXPECT_TRUE(fault.dos_errors.count(number)) << "reported as " << number << ":\n"
                                                    << run.output;
        EXPECT_EQ(run.exit_code, number);
        ++reported_by_number;
      } else {
        const bool own_words = run.output.find(kListLine) != std::string::npos ||
                               run.output.find(kDriverLine) != std::string::npos;
        EXPECT_TRUE(own_words) << "a failure without a report:\n" << run.output << run.errors;
      }
      // Whatever the outcome, no copy is left cut short.
      for (std::size_t i = 0; i < kListed.size(); ++i) {
        const fs::path copy = Target() / kListed[i].first;
        if (fs::exists(copy)) {
          EXPECT_TRUE(ReadWholeFile(copy.string()) == Bytes(kListed[i].second, 7 + i))
              << kListed[i].first << " left cut short";
        }
      }
    }
  }
  std::printf("%d runs with a failing call, %d reported by their DOS number\n", runs,
              reported_by_number);
  EXPECT_GT(reported_by_number, 0);
}

}  // namespace
}  // namespace bivak::test
