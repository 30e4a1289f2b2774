// Helpers of the front-end end-to-end tests: the speaker's sound recorded by SDL's disk driver;
// child processes, temporary folders and PNG files from the test support library.
#pragma once

#include <cstdint>
#include <filesystem>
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
  // Waits up to `timeout_ms` until FILE`number`.DAT is being copied: the files before it have
  // their own names and the copy under way its temporary one. False when that never came.
  bool WaitForCopyOfFile(int number, int timeout_ms) const;
};

}  // namespace bivak::test
