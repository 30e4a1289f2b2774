// Wall time of the headless title screen with its whole rising tone: 2,000 steps of 5 ms that
// the virtual clock passes at once. Reported next to the ten seconds the tone lasts for a
// player, as the ratio of wall time to that nominal duration.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/flow.h"
#include "platform/machine/machine.h"
#include "tests/support/fake_frontend.h"

namespace bivak {
namespace {

constexpr double kNominalToneSeconds = 10.0;  // 2000 steps of 5 ms

// Virtual time; every wait for a key gets the ENTER that ends the line read after the tone,
// and no key reaches the tone's own checks.
class EnterAtEveryWait : public test::FakeFrontend {
 public:
  EnterAtEveryWait() { keys_at = KeysAt::kWait; }

 protected:
  bool MoreKeys() override {
    keys.push_back('\r');  // called only when no key is left
    return true;
  }
};

void BM_TitleWithFullTone(benchmark::State& state) {
  int changes = 0;
  for (auto _ : state) {
    ResetMachine();
    auto frontend = std::make_unique<EnterAtEveryWait>();
    EnterAtEveryWait& tone = *frontend;
    SetCurrentFrontend(std::move(frontend));
    ShowTitle();
    WaitForEnter();
    changes = static_cast<int>(tone.tones.size());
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
