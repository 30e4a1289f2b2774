// Wall time of the headless title screen with its whole rising tone: 2,000 steps of 5 ms that
// the virtual clock passes at once. Reported next to the ten seconds the tone lasts for a
// player, as the ratio of wall time to that nominal duration.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/flow.h"
#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak {
namespace {

constexpr double kNominalToneSeconds = 10.0;  // 2000 steps of 5 ms

// Virtual time; the only key is the ENTER that ends the line read after the tone.
class ToneFrontend : public Frontend {
 public:
  int speaker_changes = 0;
  void PollKeys() override {}
  bool WaitForKey() override {
    Machine().keys.Push(13);
    return true;
  }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  void OnSpeakerChange(int) override { ++speaker_changes; }
};

void BM_TitleWithFullTone(benchmark::State& state) {
  int changes = 0;
  for (auto _ : state) {
    ResetMachine();
    auto frontend = std::make_unique<ToneFrontend>();
    ToneFrontend& tone = *frontend;
    SetCurrentFrontend(std::move(frontend));
    ShowTitle();
    WaitForEnter();
    changes = tone.speaker_changes;
    benchmark::DoNotOptimize(Machine().clock_ms);
  }
  SetCurrentFrontend(nullptr);
  state.counters["speaker_changes"] = changes;  // 3998: every step but the silent first
  state.counters["wall_per_nominal"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kNominalToneSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TitleWithFullTone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
