// Soak run of the adventure: a million commands (moves, looks, takes, drops, examines) played
// through the real locations and command loop. Every location hands back where to go next, so
// the stack at the keyboard wait and the process's peak memory must stay where they were after
// the first ten thousand commands; both are reported as ratios to that baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/flow.h"
#include "game/world/world_state.h"
#include "platform/machine/machine.h"
#include "platform/text/keyboard.h"
#include "tests/adventure/soak_round.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_frontend.h"

namespace bivak {
namespace {

using test::kSoakRound;

// Types the round's commands one line at a time, keys only at waits, throws the output away
// and watches the stack at every wait.
class SoakFrontend : public test::FakeFrontend {
 public:
  std::uint64_t commands = 0;
  std::uintptr_t deepest = UINTPTR_MAX;
  std::uintptr_t shallowest = 0;

  SoakFrontend() {
    keys_at = KeysAt::kWait;
    whole_lines = true;  // every line read waits here once
    graphics = false;
    recording = false;
  }

  bool WaitForKey() override {
    const char marker = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&marker);
    deepest = std::min(deepest, here);
    shallowest = std::max(shallowest, here);
    return FakeFrontend::WaitForKey();
  }

 protected:
  bool MoreKeys() override {
    keys = kSoakRound[commands++ % kSoakRound.size()];
    keys += static_cast<char>(kEnterKey);
    return true;
  }
};

// Plays from the river bank until `commands` commands have been typed; gives the location the
// player ends in.
LocationId PlayUntil(SoakFrontend& frontend, std::uint64_t commands, LocationId location) {
  while (frontend.commands < commands) {
    const Destination next = EnterLocation(location);
    if (next.kind != DestinationKind::kLocation) break;
    location = next.location;
  }
  return location;
}

void BM_MillionCommands(benchmark::State& state) {
  constexpr std::uint64_t kBaselineCommands = 10'000;
  constexpr std::uint64_t kSoakCommands = 1'000'000;
  for (auto _ : state) {
    auto owned = std::make_unique<SoakFrontend>();
    SoakFrontend& frontend = *owned;
    SetCurrentFrontend(std::move(owned));
    ResetMachine();
    NewGame();

    LocationId location = PlayUntil(frontend, kBaselineCommands, kRiverBank);
    const std::uintptr_t baseline_stack = frontend.shallowest - frontend.deepest;
    const long baseline_memory = test::PeakMemoryInStatus("/proc/self/status");

    location = PlayUntil(frontend, kSoakCommands, location);
    const std::uintptr_t soak_stack = frontend.shallowest - frontend.deepest;
    const long soak_memory = test::PeakMemoryInStatus("/proc/self/status");

    state.counters["commands"] = static_cast<double>(frontend.commands);
    state.counters["stack_spread_bytes"] = static_cast<double>(soak_stack);
    state.counters["stack_ratio_to_10k"] =
        static_cast<double>(soak_stack + 1) / static_cast<double>(baseline_stack + 1);
    state.counters["peak_rss_kb"] = static_cast<double>(soak_memory);
    state.counters["peak_rss_ratio_to_10k"] =
        static_cast<double>(soak_memory) / static_cast<double>(std::max(baseline_memory, 1L));
    if (soak_stack > baseline_stack || soak_memory > baseline_memory + 1024)
      state.SkipWithError("the stack or the memory grew while playing");
    benchmark::DoNotOptimize(location);
  }
}
BENCHMARK(BM_MillionCommands)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
