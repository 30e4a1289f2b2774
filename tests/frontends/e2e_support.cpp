// Helpers of the front-end end-to-end tests.
#include "e2e_support.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace bivak::e2e {

bool HaveTool(const std::string& tool) {
  int status = 0;
  Shell("command -v " + tool + " >/dev/null 2>&1", &status);
  return status == 0;
}

std::string Shell(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status) *status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int result = pclose(pipe);
  if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& directory,
            const std::map<std::string, std::string>& environment, const std::string& input_file,
            const std::string& output_file) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  const int in = open(input_file.empty() ? "/dev/null" : input_file.c_str(), O_RDONLY);
  const int out = output_file.empty()
                      ? open("/dev/null", O_WRONLY)
                      : open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in >= 0) dup2(in, STDIN_FILENO);
  if (out >= 0) dup2(out, STDOUT_FILENO);
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
  // A child of the test should not take Ctrl+C meant for the test, nor ignore it.
  signal(SIGINT, SIG_DFL);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

int WaitForExit(pid_t child, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "bivak-frontends-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  if (std::getenv("BIVAK_KEEP_TEST_FILES") != nullptr) {
    std::fprintf(stderr, "test files kept in %s\n", path_.c_str());
    return;
  }
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

RgbImage ReadPng(const std::string& path) {
  RgbImage image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return image;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb = std::move(pixels);
  return image;
}

std::vector<std::int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return samples;
}

std::vector<double> PitchTrack(const std::vector<std::int16_t>& samples, int rate, int window) {
  std::vector<double> track;
  for (std::size_t start = 0; start + window <= samples.size(); start += window) {
    // Periods between the first and last rising zero crossing, placed between samples. A
    // crossing counts only after the wave was loud and low: the small ripple that a
    // band-limited wave has around its edges, near the cut-off frequency, is no period.
    int crossings = 0, loud = 0;
    double first = 0, last = 0;
    bool low = false;
    for (int i = 1; i < window; ++i) {
      const double previous = samples[start + i - 1], current = samples[start + i];
      if (current < -1000) low = true;
      if (low && previous < 0 && current >= 0) {
        low = false;
        last = i - 1 + (-previous) / (current - previous);
        if (crossings++ == 0) first = last;
      }
      if (std::abs(current) > 1000) ++loud;
    }
    const bool sounding = loud > window / 2 && crossings >= 2 && last > first;
    track.push_back(sounding ? (crossings - 1) * double(rate) / (last - first) : 0.0);
  }
  return track;
}

std::vector<Stretch> SoundingStretches(const std::vector<std::int16_t>& samples, int gap) {
  std::vector<Stretch> stretches;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    if (first >= 0 && i - last > gap) {
      stretches.push_back({first, last - first + 1});
      first = -1;
    }
    if (first < 0) first = i;
    last = i;
  }
  if (first >= 0) stretches.push_back({first, last - first + 1});
  return stretches;
}

std::vector<int> ToneLengths(const std::vector<std::int16_t>& samples, int gap) {
  std::vector<int> lengths;
  for (const Stretch& stretch : SoundingStretches(samples, gap)) lengths.push_back(stretch.length);
  return lengths;
}

double ShareAtFrequency(const std::vector<std::int16_t>& samples, int first, int count, int rate,
                        double hz) {
  const double coefficient = 2 * std::cos(2 * M_PI * hz / rate);
  double previous = 0, before = 0, energy = 0;
  for (int i = first; i < first + count && i < static_cast<int>(samples.size()); ++i) {
    const double current = samples[i] + coefficient * previous - before;
    before = previous;
    previous = current;
    energy += double(samples[i]) * samples[i];
  }
  if (energy <= 0) return 0;
  // |X(hz)|^2 of the window; a sine of amplitude A over N samples gives (A N / 2)^2 against an
  // energy of A^2 N / 2, hence the 2 / N.
  const double power = previous * previous + before * before - coefficient * previous * before;
  return 2 * power / (count * energy);
}

}  // namespace bivak::e2e
