// Copying large files through the installer's block copy (with its progress bars) against
// `dd bs=61440 conv=fsync` doing the same block copy of the same files in the same run, each
// file written out to its disk before it counts as copied, as the installer does before it
// gives a copy its name; reported as dd's time over the installer's (ratio_to_dd, goal >= 1.0):
// what the installer adds to a copy through one buffer of its block size. ratio_to_cp, against
// `cp`, which copies inside the kernel (copy_file_range) without that second pass over memory
// and leaves the writing out to the kernel, is shown for comparison.
#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "installer/install_copy.h"
#include "installer/install_state.h"
#include "platform/machine/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/temp_folder.h"

namespace bivak {
namespace {

constexpr int kFiles = 4;
constexpr int kFileBytes = 32 << 20;

struct Folders {
  std::unique_ptr<test::TempFolder> root;
  std::filesystem::path floppy;
  std::filesystem::path disk;
};

// The folders under `base`, or none (no root) when `base` cannot hold them.
Folders MakeFolders(const std::filesystem::path& base) {
  Folders folders;
  try {
    folders.root = std::make_unique<test::TempFolder>(base);
  } catch (const std::exception&) {
    return folders;
  }
  folders.floppy = folders.root->path() / "floppy";
  folders.disk = folders.root->path() / "disk";
  std::filesystem::create_directories(folders.floppy);
  std::filesystem::create_directories(folders.disk / "CP");
  std::mt19937 random(7);
  std::vector<char> bytes(kFileBytes);
  for (int i = 0; i < kFiles; ++i) {
    for (char& b : bytes) b = static_cast<char>(random());
    std::ofstream(folders.floppy / ("BIG" + std::to_string(i) + ".DAT"), std::ios::binary)
        .write(bytes.data(), bytes.size());
  }
  return folders;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Run(const std::vector<std::string>& args) {
  const pid_t child = test::Spawn(args, "", {});
  if (child < 0 || test::WaitForExit(child, test::kNoTimeout) != 0) std::abort();
}

std::string Source(const Folders& folders, int i) {
  return (folders.floppy / ("BIG" + std::to_string(i) + ".DAT")).string();
}

// Writes back what earlier copies left dirty, so that no copy pays for the one before it.
void SettleDisk() {
  sync();
}

double TimeCp(const Folders& folders) {
  std::vector<std::string> args = {"cp"};
  for (int i = 0; i < kFiles; ++i) args.push_back(Source(folders, i));
  args.push_back((folders.disk / "CP").string());
  SettleDisk();
  const auto start = std::chrono::steady_clock::now();
  Run(args);
  return Seconds(start);
}

double TimeDd(const Folders& folders) {
  SettleDisk();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFiles; ++i)
    Run({"dd", "if=" + Source(folders, i),
         "of=" + (folders.disk / "CP" / ("DD" + std::to_string(i))).string(), "bs=61440",
         "conv=fsync", "status=none"});
  return Seconds(start);
}

double TimeInstaller() {
  SettleDisk();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFiles; ++i) CopyFileWithProgress(i);
  return Seconds(start);
}

// Where the copies are made: the temporary folder, on whatever disk holds it, and a memory
// file system, where no disk's writing back adds to either side.
std::filesystem::path TemporaryFolder() {
  return std::filesystem::temp_directory_path();
}
std::filesystem::path MemoryFolder() {
  struct statfs about {};
  if (statfs("/dev/shm", &about) != 0 || about.f_type != TMPFS_MAGIC) return {};
  // Room for the sources and three sets of copies, with some to spare.
  if (static_cast<double>(about.f_bavail) * about.f_bsize < 5.0 * kFiles * kFileBytes) return {};
  return "/dev/shm";
}

void BM_InstallCopyAgainstCp(benchmark::State& state, std::filesystem::path (*base)()) {
  const std::filesystem::path folder = base();
  const Folders folders = folder.empty() ? Folders{} : MakeFolders(folder);
  if (!folders.root) {
    state.SkipWithError("no folder for the copies");
    return;
  }
  // Shows nothing and waits for nothing: only the copy is measured.
  test::InstallFakeFrontend().recording = false;
  Settings settings = CurrentSettings();
  settings.drives[3] = folders.disk.string();  // D:
  SetCurrentSettings(settings);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folders.floppy);  // the installer reads from where it runs
  std::filesystem::create_directories(folders.disk / "HRY");
  for (int i = 0; i < kFiles; ++i)
    InstallFileList[i] = std::string_view("BIG" + std::to_string(i) + ".DAT");
  TargetPath = std::string_view("D:\\HRY");
  ResolveListedFiles(ResolveDosPathChecked("."));  // the places the copy acts on, once
  ExpectedTotalBytes = static_cast<std::int64_t>(kFiles) * kFileBytes;

  double cp_seconds = 0;
  double dd_seconds = 0;
  double installer_seconds = 0;
  bool baselines_first = true;
  for (auto _ : state) {
    BytesCopiedTotal = 0;
    // Alternating the order evens out what the page cache and the disk do for each.
    if (baselines_first) {
      cp_seconds += TimeCp(folders);
      dd_seconds += TimeDd(folders);
    }
    const double installer = TimeInstaller();
    if (!baselines_first) {
      dd_seconds += TimeDd(folders);
      cp_seconds += TimeCp(folders);
    }
    baselines_first = !baselines_first;
    installer_seconds += installer;
    state.SetIterationTime(installer);
  }
  state.counters["ratio_to_cp"] = cp_seconds / installer_seconds;
  state.counters["ratio_to_dd"] = dd_seconds / installer_seconds;
  state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));

  std::filesystem::current_path(previous);
}
BENCHMARK_CAPTURE(BM_InstallCopyAgainstCp, disk, TemporaryFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_InstallCopyAgainstCp, memory, MemoryFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
