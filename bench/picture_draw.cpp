// Benchmarks of the picture library: a full-screen run-length picture against memset of the
// same pixels, and one typed caption against the time its own pacing takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "pictures/captions.h"
#include "pictures/picture_store.h"
#include "platform/graph.h"
#include "platform/kamenicky.h"
#include "platform/machine.h"

namespace bivak {
namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Nanoseconds of one memset of the whole framebuffer, the baseline of the drawing ratios: the
// median of several batches, measured next to the picture it is compared with, so that one
// noisy moment of the machine skews neither side.
double MemsetNanoseconds() {
  auto& pixels = Machine().framebuffer;
  constexpr int kBatches = 9;
  constexpr int kRounds = 500;
  std::array<double, kBatches> batches{};
  for (double& batch : batches) {
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      std::memset(pixels.data(), i & 15, pixels.size());
      benchmark::ClobberMemory();  // every memset is kept and written out
    }
    batch = NanosecondsSince(start) / kRounds;
  }
  std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
  return batches[kBatches / 2];
}

// A 640 x 480 record in the store's format: rows of runs of `min_run`..127 pixels, with a
// literal of `literal` pixels after every run.
std::vector<std::uint8_t> FullScreenRecord(int min_run, int literal) {
  std::mt19937 random(11);
  std::vector<std::uint8_t> record = {640 & 0xFF, 640 >> 8, 480 & 0xFF, 480 >> 8, 0};
  for (int y = 0; y < kScreenHeight; ++y) {
    record.insert(record.end(), {0, 0, 0});
    int covered = 0;
    while (covered < kScreenWidth) {
      int run = min_run + static_cast<int>(random() % (128 - min_run));
      run = std::min(run, kScreenWidth - covered);
      record.insert(record.end(), {static_cast<std::uint8_t>(0x80 | run),
                                   static_cast<std::uint8_t>(random() % 16)});
      covered += run;
      const int pixels = std::min(literal, kScreenWidth - covered);
      if (pixels <= 0) continue;
      record.push_back(static_cast<std::uint8_t>(pixels));
      for (int k = 0; k < pixels; ++k) record.push_back(static_cast<std::uint8_t>(random() % 16));
      covered += pixels;
    }
  }
  return record;
}

void DrawFullScreen(benchmark::State& state, int min_run, int literal) {
  ResetMachine();
  Machine().graphics_mode = true;
  const std::vector<std::uint8_t> record = FullScreenRecord(min_run, literal);
  const double baseline = MemsetNanoseconds();
  // The comparison is fair only if the picture writes every pixel the memset writes.
  Machine().framebuffer.fill(0xFF);
  DrawRlePicture(0, 0, record);
  if (std::count(Machine().framebuffer.begin(), Machine().framebuffer.end(), 0xFF) != 0) {
    state.SkipWithError("the picture does not cover the whole screen");
    return;
  }
  const auto start = Clock::now();
  for (auto _ : state) {
    DrawRlePicture(0, 0, record);
    benchmark::ClobberMemory();
  }
  const double per_picture = NanosecondsSince(start) / static_cast<double>(state.iterations());
  // x_memset: the time of one picture over the time of one memset of the same pixels.
  state.counters["memset_ns"] = baseline;
  state.counters["x_memset"] = per_picture / baseline;
  state.counters["record_bytes"] = static_cast<double>(record.size());
}

// Cartoon-like art: long runs of flat colour with a few literal pixels at the edges.
void BM_RlePictureCartoon(benchmark::State& state) {
  DrawFullScreen(state, 20, 3);
}
// Busy art: short runs and longer literals.
void BM_RlePictureBusy(benchmark::State& state) {
  DrawFullScreen(state, 2, 12);
}

BENCHMARK(BM_RlePictureCartoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RlePictureBusy)->Unit(benchmark::kMicrosecond);

// The fonts come from the data folder next to the bench folder, as the programs find them.
bool StartGraphicsWithFonts() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path().parent_path() / "data", error);
  int driver = kDetectDriver, mode = 1;
  InitGraph(driver, mode, "");
  return GraphResult() == 0;
}

// The longest line of the slide show, typed once; the pacing it asks for is 30 ms a letter.
void BM_TypeCaptionLongestLine(benchmark::State& state) {
  ResetMachine();
  if (!StartGraphicsWithFonts()) {
    state.SkipWithError("graphics could not start (no driver file in build/data?)");
    return;
  }
  constexpr std::string_view kLine = "digitalnim triedrem obhlizel okoli. Jeho"_k;
  const double pacing_seconds = 0.030 * static_cast<double>(kLine.size());
  const auto start = Clock::now();
  for (auto _ : state) {
    TypeCaption(13, 0, 235, kTriplexFont, 4, kLine);
    benchmark::ClobberMemory();
  }
  const double per_caption = NanosecondsSince(start) / static_cast<double>(state.iterations());
  // The share of its pacing the drawing itself takes (virtual time: the pauses cost nothing).
  state.counters["percent_of_pacing"] = 100.0 * per_caption / (pacing_seconds * 1e9);
}

BENCHMARK(BM_TypeCaptionLongestLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
