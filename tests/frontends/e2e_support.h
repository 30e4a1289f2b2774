// Helpers of the front-end end-to-end tests: the speaker's sound recorded by SDL's disk driver;
// waits for what the programs write (their snapshots, their copies, their sound); child
// processes, temporary folders and PNG files from the test support library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

// 16-bit mono samples of a raw recording.
std::vector<std::int16_t> ReadSamples(const std::string& path);

// The pitch in each window of `window` samples, from its rising zero crossings; 0 for a
// silent window.
std::vector<double> PitchTrack(const std::vector<std::int16_t>& samples, int rate, int window);

// Lengths in samples of the sounding stretches (silence of at least `gap` samples between).
std::vector<int> ToneLengths(const std::vector<std::int16_t>& samples, int gap);

// A sounding stretch of a recording: its first sample and its length.
struct Stretch {
  int first = 0;
  int length = 0;
};

// The sounding stretches (silence of at least `gap` samples between).
std::vector<Stretch> SoundingStretches(const std::vector<std::int16_t>& samples, int gap);

// The share (0 to 1) of the energy of `count` samples from `first` that lies at `hz` (Goertzel,
// so a pure sine or square at `hz` gives about 1 or 0.81, other pitches next to 0).
double ShareAtFrequency(const std::vector<std::int16_t>& samples, int first, int count, int rate,
                        double hz);

// What programs write into folders, heard as it happens (inotify): a wait for a condition on
// their files checks it whenever they change, not at intervals and not after a guessed time.
class FolderWatch {
 public:
  // Watches `folders`; one that is not there yet is watched from when it appears in a folder
  // above it that is watched (its parent, say).
  explicit FolderWatch(std::vector<std::filesystem::path> folders);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Waits until `ready()` holds, checked now and after every change in the folders; false when
  // `timeout_ms` passed first.
  bool WaitUntil(const std::function<bool()>& ready, int timeout_ms);

 private:
  void WatchTheFoldersThere();

  int descriptor_ = -1;
  std::vector<std::filesystem::path> folders_;
  std::vector<bool> watched_;
};

// Waits up to `timeout_ms` until a program that writes its snapshots (BIVAK_SNAPSHOTS) into
// `folder` has written the `number`-th (0001.png upwards), that is, has come as far as that
// wait for a key or a line, that pause or its end. Whether it did.
bool WaitForSnapshot(const std::filesystem::path& folder, int number, int timeout_ms);

// An installer's floppy and hard disk in `root`: `root`/floppy with INSTALL.LST naming 26
// files FILE1.DAT to FILE26.DAT, of `sizes` bytes (those not given 100 bytes), and INSTALL.PAL;
// `root`/c for drive C:. The driver and fonts come from the built data (drive A:).
struct TestInstall {
  TestInstall(const std::filesystem::path& root, const std::vector<int>& sizes);
  std::filesystem::path floppy;
  std::filesystem::path disk;
  // The settings that map the drives; `paced` false adds BIVAK_PACE=none.
  std::map<std::string, std::string> Drives(bool paced) const;
  // The files in C:\HRY, each a whole copy of its source: their number; -1 (with a message of
  // the test's) when one is not.
  int WholeCopies() const;
  // Waits up to `timeout_ms` until FILE`number`.DAT is being copied and its copy under way
  // holds `bytes` or more: the files before it have their own names and the copy its temporary
  // one, or it has its own name already (its copy has ended). False when that never came.
  bool WaitForCopyOfFile(int number, int timeout_ms, std::int64_t bytes = 0) const;
};

}  // namespace bivak::test
