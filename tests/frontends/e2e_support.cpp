// Helpers of the front-end end-to-end tests.
#include "tests/frontends/e2e_support.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace bivak::test {

// Samples are read low byte first on any host. A file that cannot be opened gives no samples, and
// an odd last byte is dropped.
std::vector<std::int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return samples;
}

// Windows follow one another without overlap and are judged separately; a rest shorter than a
// window gives no entry. `window` must be positive, or the loop would not advance.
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
        // A straight line between the two samples places the crossing: -300 at index 9 and 100 at
        // index 10 give 9 + 300 / 400 = 9.75. The divisor is above zero, since previous is
        // negative and current is not.
        last = i - 1 + (-previous) / (current - previous);
        if (crossings++ == 0) first = last;
      }
      if (std::abs(current) > 1000) ++loud;
    }
    // n crossings enclose n - 1 periods: 11 crossings spread over 1000 samples at 44100 Hz give 10
    // * 44100 / 1000 = 441 Hz.
    const bool sounding = loud > window / 2 && crossings >= 2 && last > first;
    track.push_back(sounding ? (crossings - 1) * double(rate) / (last - first) : 0.0);
  }
  return track;
}

// Samples under 1000 count as silence, also those where a sounding wave passes through zero, so
// `gap` must be longer than these dips or one tone falls apart.
std::vector<Stretch> SoundingStretches(const std::vector<std::int16_t>& samples, int gap) {
  std::vector<Stretch> stretches;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    // With a gap of 100 and the last loud sample at 500, a loud one at 600 continues the stretch
    // and one at 601 starts a new one.
    if (first >= 0 && i - last > gap) {
      stretches.push_back({first, last - first + 1});
      first = -1;
    }
    if (first < 0) first = i;
    last = i;
  }
  // A stretch still sounding when the recording ends has no later loud sample to close it.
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
  // Silence has no energy to share out, and the division below would be by zero.
  if (energy <= 0) return 0;
  // |X(hz)|^2 of the window; a sine of amplitude A over N samples gives (A N / 2)^2 against an
  // energy of A^2 N / 2, hence the 2 / N.
  const double power = previous * previous + before * before - coefficient * previous * before;
  return 2 * power / (count * energy);
}

// Non-blocking reads let WaitUntil empty the event queue without hanging, and close-on-exec keeps
// the descriptor from programs that a test starts. watched_ takes its size from folders_, so
// folders_ must stay declared before it.
FolderWatch::FolderWatch(std::vector<std::filesystem::path> folders)
    : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      folders_(std::move(folders)),
      watched_(folders_.size(), false) {
  if (descriptor_ < 0) ADD_FAILURE() << "inotify: " << std::strerror(errno);
  WatchTheFoldersThere();
}

FolderWatch::~FolderWatch() {
  if (descriptor_ >= 0) close(descriptor_);
}

// Adding a watch fails for a folder that does not exist; its flag then stays false and the next
// call tries again.
void FolderWatch::WatchTheFoldersThere() {
  constexpr std::uint32_t kChanges =
      IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB;
  for (std::size_t i = 0; i < folders_.size(); ++i)
    if (!watched_[i] && descriptor_ >= 0)
      watched_[i] = inotify_add_watch(descriptor_, folders_[i].c_str(), kChanges) >= 0;
}

bool FolderWatch::WaitUntil(const std::function<bool()>& ready, int timeout_ms) {
  // One deadline covers the whole wait, so a steady run of events cannot prolong it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // A folder made since the last change is watched before the condition is looked at, so
    // nothing written into it afterwards goes unheard.
    WatchTheFoldersThere();
    // The condition comes before the time check, so it still counts if it came true just as the
    // time ran out. A change between this check and poll stays queued and wakes poll at once.
    if (ready()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || descriptor_ < 0) return false;
    pollfd changes = {descriptor_, POLLIN, 0};
    // The cast to milliseconds rounds down; the extra one keeps poll from waking just short of the
    // deadline. An interrupted poll goes round again with the time that is left.
    if (poll(&changes, 1, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR) return false;
    std::array<char, 16384> events;
    // The events only wake the wait and their content is ignored, as `ready` looks at the files
    // itself. Left unread, they would make each later poll return at once.
    while (read(descriptor_, events.data(), events.size()) > 0) {
    }
  }
}

// The folder should exist already: its parent is not watched, so its later appearance would wake
// nothing before the timeout.
bool WaitForSnapshot(const std::filesystem::path& folder, int number, int timeout_ms) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", number);
  const std::filesystem::path snapshot = folder / name;
  FolderWatch watch({folder});
  return watch.WaitUntil([&] { return std::filesystem::exists(snapshot); }, timeout_ms);
}

// `root` must be fresh, as copy_file throws when INSTALL.PAL is already there.
TestInstall::TestInstall(const std::filesystem::path& root, const std::vector<int>& sizes)
    : floppy(root / "floppy"), disk(root / "c") {
  std::filesystem::create_directories(floppy);
  std::filesystem::create_directories(disk);
  std::string list;
  for (int i = 0; i < 26; ++i) {
    const std::string name = "FILE" + std::to_string(i + 1) + ".DAT";
    std::string bytes(i < static_cast<int>(sizes.size()) ? sizes[i] : 100, '\0');
    // Each file has its own seed, so the contents are the same in every run but differ between
    // files, and WholeCopies can tell a copy of the wrong file. The bytes come from bits 16 to 23,
    // as the low bits of such a generator repeat quickly.
    unsigned state = 777u + i;
    for (char& c : bytes) {
      state = state * 1103515245u + 12345u;
      c = static_cast<char>(state >> 16);
    }
    test::WriteWholeFile((floppy / name).string(), bytes);
    list += name + "\r\n";
  }
  test::WriteWholeFile((floppy / "INSTALL.LST").string(), list);
  std::filesystem::copy_file(std::filesystem::path(BIVAK_DATA) / "INSTALL.PAL",
                             floppy / "INSTALL.PAL");
}

std::map<std::string, std::string> TestInstall::Drives(bool paced) const {
  std::map<std::string, std::string> drives = {{"BIVAK_DRIVE_A", BIVAK_DATA},
                                               {"BIVAK_DRIVE_C", disk.string()}};
  if (!paced) drives["BIVAK_PACE"] = "none";
  return drives;
}

// Call this when no copy is under way: a temporary file in the folder has no source on the floppy
// and counts as a failure. A folder not made yet gives 0.
int TestInstall::WholeCopies() const {
  const std::filesystem::path folder = disk / "HRY";
  if (!std::filesystem::exists(folder)) return 0;
  int whole = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path source = floppy / entry.path().filename();
    if (!std::filesystem::exists(source) ||
        ReadWholeFile(entry.path().string()) != ReadWholeFile(source.string())) {
      ADD_FAILURE() << entry.path() << " (" << std::filesystem::file_size(entry.path())
                    << " bytes) is no whole copy of a file of the floppy";
      return -1;
    }
    ++whole;
  }
  return whole;
}

bool TestInstall::WaitForCopyOfFile(int number, int timeout_ms, std::int64_t bytes) const {
  const std::filesystem::path folder = disk / "HRY";
  const std::filesystem::path before = folder / ("FILE" + std::to_string(number - 1) + ".DAT");
  const std::filesystem::path done = folder / ("FILE" + std::to_string(number) + ".DAT");
  const std::filesystem::path copying = folder / "~BIVAK-COPY.TMP";
  // The disk is watched too, so that the making of HRY is noticed and the folder can then be
  // watched itself.
  FolderWatch watch({disk, folder});
  return watch.WaitUntil(
      [&] {
        if (std::filesystem::exists(done)) return true;
        // The temporary name is the same for every file, so only the finished file before tells
        // whose copy it is: for number 3, FILE2.DAT must be there. The first file has none before
        // it.
        if (number > 1 && !std::filesystem::exists(before)) return false;
        std::error_code missing;
        // The copy may vanish between two checks, so its size is asked for with an error code, not
        // an exception. On an error the size is meaningless and `missing` is tested first.
        const std::uintmax_t size = std::filesystem::file_size(copying, missing);
        return !missing && static_cast<std::int64_t>(size) >= bytes;
      },
      timeout_ms);
}

}  // namespace bivak::test
