// Helpers of the front-end end-to-end tests: child processes, tools on the PATH, PNG files,
// the speaker's sound recorded by SDL's disk driver.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bivak::e2e {

// Whether `tool` is an executable on the PATH.
bool HaveTool(const std::string& tool);

// Runs a shell command; its standard output, and its exit status in `status` when given.
std::string Shell(const std::string& command, int* status = nullptr);

// Starts `argv` in `directory` with `environment` added; its standard input from `input_file`
// (or /dev/null) and its output to `output_file` (or /dev/null).
pid_t Spawn(const std::vector<std::string>& argv, const std::string& directory,
            const std::map<std::string, std::string>& environment,
            const std::string& input_file = "", const std::string& output_file = "");

// Waits up to `timeout_ms` for the child to end; its exit code (128 + signal when killed), or
// -1 when it is still running (it is then killed).
int WaitForExit(pid_t child, int timeout_ms);

// A fresh temporary directory, removed with everything in it when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel
  bool empty() const { return rgb.empty(); }
  const std::uint8_t* At(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  }
};

// Reads a PNG as 8-bit RGB; empty when it cannot be read.
RgbImage ReadPng(const std::string& path);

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

}  // namespace bivak::e2e
