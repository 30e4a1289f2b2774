// Pacing on the real clock: the title's 2,000-step rising tone played through a real front-end
// (the terminal, or the window with BIVAK_DISPLAY=window), against its nominal 10 s; how
// late Pause(1) returns; and the installer's copy against the period floppy drive. Needs a
// terminal or a display: bench/run starts it under a pty or Xvfb.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "game/flow.h"
#include "installer/install_copy.h"
#include "installer/install_state.h"
#include "platform/frontends/frontends.h"
#include "platform/frontends/real_time/period_pacing.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/text/timer.h"
#include "tests/support/temp_folder.h"

namespace bivak {
namespace {

constexpr double kNominalToneSeconds = 10.0;  // 2000 steps of 5 ms

// The real front-end, except that the first wait for a key after the tone marks the tone's
// end and types ENTER, so the line read after the tone ends at once.
class ToneWatch : public Frontend {
 public:
  explicit ToneWatch(std::unique_ptr<Frontend> real) : real_(std::move(real)) {}
  std::uint64_t tone_end_us = 0;
  long long drawing_units = 0;  // the drawing cost the front-end was charged

  void PollKeys() override { real_->PollKeys(); }
  bool WaitForKey() override {
    if (tone_end_us == 0) {
      tone_end_us = SteadyMicros();
      Machine().keys.Push(13);
      return true;
    }
    return real_->WaitForKey();
  }
  void Sleep(int ms) override { real_->Sleep(ms); }
  std::uint64_t Now() override { return real_->Now(); }
  bool CanShowGraphics() const override { return real_->CanShowGraphics(); }
  void OnConsoleEvent(const ConsoleEvent& event) override { real_->OnConsoleEvent(event); }
  void OnSpeakerChange(int hz) override { real_->OnSpeakerChange(hz); }
  void OnDrawing(int units) override {
    drawing_units += units;
    real_->OnDrawing(units);
  }
  void OnFloppyRead(int bytes) override { real_->OnFloppyRead(bytes); }

 private:
  std::unique_ptr<Frontend> real_;
};

std::unique_ptr<Frontend> RealFrontend() {
  const char* display = std::getenv("BIVAK_DISPLAY");
  if (display != nullptr && std::strcmp(display, "window") == 0) return MakeWindowFrontend();
  return MakeTerminalFrontend();
}

ToneWatch* StartWatchedFrontend(benchmark::State& state) {
  std::unique_ptr<Frontend> real = RealFrontend();
  if (!real) {
    state.SkipWithError("no terminal or display: run under a pty or Xvfb (bench/run does)");
    return nullptr;
  }
  auto watch = std::make_unique<ToneWatch>(std::move(real));
  ToneWatch* watched = watch.get();
  ResetMachine();
  SetCurrentFrontend(std::move(watch));
  return watched;
}

void BM_RealTitleTone(benchmark::State& state) {
  ToneWatch* watch = StartWatchedFrontend(state);
  if (watch == nullptr) return;
  double seconds = 0;
  for (auto _ : state) {
    watch->tone_end_us = 0;
    ShowTitle();
    const std::uint64_t start = SteadyMicros();
    WaitForEnter();
    seconds = static_cast<double>(watch->tone_end_us - start) / 1e6;
  }
  SetCurrentFrontend(nullptr);
  state.counters["tone_seconds"] = seconds;
  state.counters["ratio_to_nominal"] = seconds / kNominalToneSeconds;
}
BENCHMARK(BM_RealTitleTone)->Iterations(1)->Unit(benchmark::kSecond);

// Pause(1) after 3 ms of the program doing nothing of the platform's, so each pause starts
// afresh instead of keeping a cadence: how late it returns is how late the front-end wakes.
void BM_RealPauseOneOvershoot(benchmark::State& state) {
  if (StartWatchedFrontend(state) == nullptr) return;
  constexpr int kPauses = 500;
  double overshoot_us = 0;
  for (auto _ : state) {
    double total_us = 0;
    for (int i = 0; i < kPauses; ++i) {
      usleep(3000);
      const std::uint64_t start = SteadyMicros();
      Pause(1);
      total_us += static_cast<double>(SteadyMicros() - start) - 1000.0;
    }
    overshoot_us = total_us / kPauses;
  }
  SetCurrentFrontend(nullptr);
  state.counters["overshoot_ms"] = overshoot_us / 1000.0;
}
BENCHMARK(BM_RealPauseOneOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);

// The installer's copy of two files of 150,000 bytes (five blocks each) through the real
// front-end, against the period PC's time for it: the drive's for the bytes and the drawing's
// that the copy charged (ratio_to_period); and against the drive's alone (ratio_to_drive).
void BM_RealFloppyCopy(benchmark::State& state) {
  ToneWatch* watch = StartWatchedFrontend(state);
  if (watch == nullptr) return;
  constexpr int kFiles = 2;
  constexpr int kFileBytes = 150'000;
  const test::TempFolder folder;
  const std::filesystem::path floppy = folder.path() / "floppy";
  for (int i = 0; i < kFiles; ++i)
    test::WriteWholeFile((floppy / ("PACE" + std::to_string(i) + ".DAT")).string(),
                         std::string(kFileBytes, static_cast<char>('a' + i)));
  std::filesystem::create_directories(folder.path() / "disk" / "HRY");
  Settings settings = CurrentSettings();
  settings.drives[3] = (folder.path() / "disk").string();  // D:
  SetCurrentSettings(settings);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(floppy);  // the installer reads from where it runs
  for (int i = 0; i < kFiles; ++i)
    InstallFileList[i] = std::string_view("PACE" + std::to_string(i) + ".DAT");
  TargetPath = std::string_view("D:\\HRY");
  ResolveListedFiles(ResolveDosPathChecked("."));  // the places the copy acts on, once
  ExpectedTotalBytes = static_cast<std::int64_t>(kFiles) * kFileBytes;

  double seconds = 0, drive_seconds = 0, period_seconds = 0;
  for (auto _ : state) {
    BytesCopiedTotal = 0;
    watch->drawing_units = 0;
    const std::uint64_t start = SteadyMicros();
    for (int i = 0; i < kFiles; ++i) CopyFileWithProgress(i);
    watch->Now();  // the last bars' drawing is settled too
    seconds = static_cast<double>(SteadyMicros() - start) / 1e6;
    drive_seconds = kFiles * kFileBytes / kFloppyBytesPerSecond;
    period_seconds =
        drive_seconds + static_cast<double>(watch->drawing_units) * kMicrosPerDrawingUnit / 1e6;
  }
  std::filesystem::current_path(previous);
  SetCurrentFrontend(nullptr);
  state.counters["copy_seconds"] = seconds;
  state.counters["period_seconds"] = period_seconds;
  state.counters["ratio_to_period"] = seconds / period_seconds;
  state.counters["ratio_to_drive"] = seconds / drive_seconds;
}
BENCHMARK(BM_RealFloppyCopy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
