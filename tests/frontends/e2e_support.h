// Helpers of the front-end end-to-end tests: the speaker's sound recorded by SDL's disk driver;
// child processes, temporary folders and PNG files from the test support library.
#pragma once

#include <cstdint>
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

}  // namespace bivak::test
