// Benchmarks of the picture library: a full-screen run-length picture against its floor (the
// walk over its segments and a memset of the same pixels), and one typed caption against the
// time its own pacing takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "pictures/captions.h"
#include "pictures/letter_marks.h"
#include "pictures/picture_store.h"
#include "platform/base/kamenicky.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/screen_words.h"
#include "platform/machine/machine.h"
#include "tools/picstore/rle_codec.h"

namespace bivak {
namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The data folder next to the bench folder, where the programs find their files.
void EnterDataFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path().parent_path() / "data", error);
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

// The pictures of the slide show and the teaser from the data folder, tiled across the whole
// screen and packed as one record with the picture-store tool's encoder.
std::vector<std::uint8_t> FullScreenOfArt() {
  std::ifstream catalog("BIVAK.KTL", std::ios::binary), store("BIVAK.PIC", std::ios::binary);
  std::vector<picstore::IndexPicture> pictures;
  std::array<char, 15> entry;
  while (catalog.read(entry.data(), entry.size())) {
    std::vector<std::uint8_t> record(static_cast<std::uint8_t>(entry[13]) |
                                     static_cast<std::uint8_t>(entry[14]) << 8);
    store.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(record.size()));
    picstore::IndexPicture picture;
    std::string error;
    if (store && picstore::DecodeRlePicture(record, picture, error)) pictures.push_back(picture);
  }
  if (pictures.empty()) return {};
  picstore::IndexPicture screen{kScreenWidth, kScreenHeight,
                                std::vector<std::uint8_t>(kScreenWidth * kScreenHeight)};
  // Left to right and top to bottom, each picture where the last one ended.
  std::size_t next = 0;
  for (int top = 0; top < kScreenHeight;) {
    int tallest = 1;
    for (int left = 0; left < kScreenWidth;) {
      const picstore::IndexPicture& tile = pictures[next++ % pictures.size()];
      for (int y = top; y < std::min(top + tile.height, kScreenHeight); ++y) {
        for (int x = left; x < std::min(left + tile.width, kScreenWidth); ++x)
          screen.indices[y * kScreenWidth + x] = tile.indices[(y - top) * tile.width + x - left];
      }
      left += std::max(tile.width, 1);
      tallest = std::max(tallest, tile.height);
    }
    top += tallest;
  }
  return picstore::EncodeRlePicture(screen);
}

// The least any drawing must spend on the record: its segments walked one after the other,
// each found from the byte before it, without drawing anything. The median of several batches,
// as for the memset.
double WalkNanoseconds(std::span<const std::uint8_t> record) {
  constexpr int kBatches = 9;
  constexpr int kRounds = 40;
  std::array<double, kBatches> batches{};
  std::size_t end = 0;
  for (double& batch : batches) {
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round) {
      std::size_t p = 5;
      for (int row = 0; row < kScreenHeight; ++row) {
        p += 3;
        for (int covered = 0; covered < kScreenWidth;) {
          const std::uint8_t b = record[p];
          covered += b & 0x7F;
          p += b >= 0x80 ? 2 : 1u + b;
        }
      }
      end += p;
      benchmark::DoNotOptimize(end);
    }
    batch = NanosecondsSince(start) / kRounds;
  }
  std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
  return batches[kBatches / 2];
}

void DrawFullScreen(benchmark::State& state, const std::vector<std::uint8_t>& record) {
  if (record.empty()) {
    state.SkipWithError("no pictures to draw (no BIVAK.KTL and BIVAK.PIC in build/data?)");
    return;
  }
  ResetMachine();
  Machine().graphics_mode = true;
  const double baseline = MemsetNanoseconds();
  const double walk = WalkNanoseconds(record);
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
  // x_memset_walk: the bare walk over the same record.
  state.counters["x_memset_walk"] = walk / baseline;
  // x_floor: the picture over its floor, the walk and the memset together: what any drawing of
  // the record must spend, walking its segments and writing the screen.
  state.counters["x_floor"] = per_picture / (walk + baseline);
}

// Flat colour: every row in runs of the longest length, the fewest segments a screen can have.
void BM_RlePictureFlat(benchmark::State& state) {
  DrawFullScreen(state, FullScreenRecord(127, 0));
}
// Cartoon-like art: long runs of flat colour with a few literal pixels at the edges.
void BM_RlePictureCartoon(benchmark::State& state) {
  DrawFullScreen(state, FullScreenRecord(20, 3));
}
// Busy art: short runs and longer literals.
void BM_RlePictureBusy(benchmark::State& state) {
  DrawFullScreen(state, FullScreenRecord(2, 12));
}
// The game's own art, a screenful of it.
void BM_RlePictureArt(benchmark::State& state) {
  const std::filesystem::path previous = std::filesystem::current_path();
  EnterDataFolder();
  const std::vector<std::uint8_t> record = FullScreenOfArt();
  std::filesystem::current_path(previous);
  DrawFullScreen(state, record);
}

BENCHMARK(BM_RlePictureFlat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RlePictureCartoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RlePictureBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RlePictureArt)->Unit(benchmark::kMicrosecond);

// The fonts come from the data folder next to the bench folder, as the programs find them.
bool StartGraphicsWithFonts() {
  EnterDataFolder();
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

// A translation's line as long, thick with accented letters, typed with the marks set over
// them; its pacing is 30 ms a letter and the game's click of 10 ms a mark.
void BM_TypeMarkedCaptionOfATranslation(benchmark::State& state) {
  ResetMachine();
  if (!StartGraphicsWithFonts()) {
    state.SkipWithError("graphics could not start (no driver file in build/data?)");
    return;
  }
  constexpr std::string_view kLine = "Päťdesiat veľkých kôň, Größe über Äpfel"_k;
  MarksClick = true;
  const std::size_t marks = MarksOfText(0, 235, kTriplexFont, 4, kLine).size();
  const double pacing_seconds = 0.030 * static_cast<double>(kLine.size()) + 0.010 * marks;
  const auto start = Clock::now();
  for (auto _ : state) {
    TypeMarkedCaption(13, 0, 235, kTriplexFont, 4, kLine);
    benchmark::ClobberMemory();
  }
  MarksClick = false;
  const double per_caption = NanosecondsSince(start) / static_cast<double>(state.iterations());
  state.counters["percent_of_pacing"] = 100.0 * per_caption / (pacing_seconds * 1e9);
}

BENCHMARK(BM_TypeMarkedCaptionOfATranslation)->Unit(benchmark::kMillisecond);

// The words of a page as full as the slide show's fullest, read as the browser edition reads
// them for every frame it shows while the page is typed: ten lines with three carons each.
void BM_ScreenWordsOfAFullPage(benchmark::State& state) {
  ResetMachine();
  if (!StartGraphicsWithFonts()) {
    state.SkipWithError("graphics could not start (no driver file in build/data?)");
    return;
  }
  constexpr std::string_view kLine = "digitalnim triedrem obhlizel okoli. Jeho"_k;
  for (int row = 0; row < 10; ++row) {
    const int y = 35 + 40 * row;
    TypeCaption(13, 0, y, kTriplexFont, 4, kLine);
    for (int x : {77, 121, 412}) DrawCaron(x, y + 12, 13);
  }
  std::size_t length = 0;
  for (auto _ : state) {
    length += ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks).size();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(length);
}

BENCHMARK(BM_ScreenWordsOfAFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
