// Soak runs through the game's real dispatcher (GameMain): a thousand games ended and
// restarted through the play-again prompt (every tenth one won by the spell, with the whole
// bonus slide show and its files), and a million commands in one game. At checkpoints the
// process's peak memory, its open files and the stack depth at the keyboard wait are taken;
// each is reported as a ratio of the last checkpoint to the first, and any growth is an error.
// Run one of them per process (--benchmark_filter), so one's peak memory hides nothing of the
// other's; bench/run does.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow.h"
#include "platform/machine/machine.h"
#include "platform/text/program_exit.h"
#include "tests/adventure/soak_round.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/routes.h"

namespace bivak {
namespace {

using test::kSoakRound;
using test::SpellWinRoute;

// ENTER ends the title's tone, one more leaves the title.
constexpr std::string_view kTitle = "\r\r";
// Quickly dead: the dog is dropped; "a" at the prompt starts again.
constexpr std::string_view kShortGame = "s\rprozkoumej clun\rvezmi listinu\rpoloz psa\ra";

// The long win by the spell, through all eleven pages of the slide show and back to the title.
std::string SpellGameKeys() {
  std::string keys;
  for (const std::string& command : SpellWinRoute().commands) keys += command + '\r';
  keys.append(12, '\r');
  return keys + 'a';
}
const std::string kSpellGame = SpellGameKeys();

int OpenFiles() {
  int count = 0;
  if (DIR* fds = opendir("/proc/self/fd")) {
    while (readdir(fds) != nullptr) ++count;
    closedir(fds);
  }
  return count - 3;  // ".", ".." and the directory itself
}

struct Checkpoint {
  long peak_kb;
  int open_files;
  std::uintptr_t stack_bytes;
};

// Types a script as it is asked for keys, watches the stack at every wait, virtual time.
class SoakKeys : public test::FakeFrontend {
 public:
  SoakKeys() {
    keys_at = KeysAt::kWait;
    whole_lines = true;  // every line read waits here once
    recording = false;
  }

  enum class Plan { kRestarts, kCommands };
  Plan plan = Plan::kRestarts;
  long target = 0;  // games to start, or commands to type
  long done = 0;    // games started, or commands typed
  long checkpoint_every = 1;
  long graphics_waits = 0;  // waits for a key on the slide show's pages
  std::vector<Checkpoint> checkpoints;

  bool WaitForKey() override {
    const char marker = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&marker);
    deepest_ = std::min(deepest_, here);
    shallowest_ = std::max(shallowest_, here);
    if (Machine().graphics_mode) ++graphics_waits;
    return FakeFrontend::WaitForKey();
  }

 protected:
  bool MoreKeys() override {
    if (done > target && ++extra_lines_ > 1000) return false;  // ends as input run out
    Refill();
    return true;
  }

 private:
  void Type(std::string_view typed) { keys.append(typed); }
  void Note() {
    checkpoints.push_back(
        {test::PeakMemoryInStatus("/proc/self/status"), OpenFiles(), shallowest_ - deepest_});
  }
  void Refill() {
    if (done == target) {
      Type(plan == Plan::kRestarts ? "\r\rquit\r" : "quit\r");
      ++done;
      return;
    }
    if (done > target) {  // nothing more to type: the farewell should have ended the game
      Type("\r");
      return;
    }
    if (plan == Plan::kRestarts) {
      Type(kTitle);
      Type(done % 10 == 9 ? kSpellGame : kShortGame);
    } else {
      if (done == 0) Type(kTitle);
      Type(kSoakRound[static_cast<std::size_t>(done) % kSoakRound.size()]);
      Type("\r");
    }
    ++done;
    if (done % checkpoint_every == 0) Note();
  }

  long extra_lines_ = 0;
  std::uintptr_t deepest_ = UINTPTR_MAX;
  std::uintptr_t shallowest_ = 0;
};

// The slide show reads its pictures and fonts from the data folder next to the bench folder.
void EnterDataFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path().parent_path() / "data", error);
}

void Soak(benchmark::State& state, SoakKeys::Plan plan, long target, long every) {
  EnterDataFolder();
  static char name[] = "game";
  static char* arguments[] = {name, nullptr};
  for (auto _ : state) {
    auto owned = std::make_unique<SoakKeys>();
    SoakKeys& keys = *owned;
    keys.plan = plan;
    keys.target = target;
    keys.checkpoint_every = every;
    SetProgramArguments(1, arguments);
    ResetMachine();
    SetCurrentFrontend(std::move(owned));
    int exit_code = -1;
    try {
      GameMain();
    } catch (const ProgramExit& exit) {
      exit_code = exit.code;
    }
    if (exit_code != 0 || keys.done <= target || keys.checkpoints.size() < 2) {
      state.SkipWithError("the soak did not reach its end with the farewell");
      return;
    }
    // The first checkpoint is after the first batch: everything that is ever needed is
    // allocated and opened by then.
    const Checkpoint& first = keys.checkpoints.front();
    const Checkpoint& last = keys.checkpoints.back();
    state.counters["done"] = static_cast<double>(target);
    state.counters["slide_show_waits"] = static_cast<double>(keys.graphics_waits);
    state.counters["peak_rss_first_kb"] = static_cast<double>(first.peak_kb);
    state.counters["peak_rss_kb"] = static_cast<double>(last.peak_kb);
    state.counters["peak_rss_ratio"] =
        static_cast<double>(last.peak_kb) / static_cast<double>(std::max(first.peak_kb, 1L));
    state.counters["open_files_first"] = first.open_files;
    state.counters["open_files_last"] = last.open_files;
    state.counters["stack_bytes_first"] = static_cast<double>(first.stack_bytes);
    state.counters["stack_bytes"] = static_cast<double>(last.stack_bytes);
    state.counters["stack_ratio"] =
        static_cast<double>(last.stack_bytes + 1) / static_cast<double>(first.stack_bytes + 1);
    bool grew = false;
    for (const Checkpoint& point : keys.checkpoints)
      grew = grew || point.open_files > first.open_files || point.stack_bytes > first.stack_bytes ||
             point.peak_kb > first.peak_kb + 1024;
    if (grew) state.SkipWithError("memory, open files or the stack grew while playing");
    SetCurrentFrontend(nullptr);
  }
}

void BM_ThousandRestarts(benchmark::State& state) {
  Soak(state, SoakKeys::Plan::kRestarts, 1000, 100);
}
void BM_MillionCommandsThroughDispatcher(benchmark::State& state) {
  Soak(state, SoakKeys::Plan::kCommands, 1'000'000, 100'000);
}
BENCHMARK(BM_ThousandRestarts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionCommandsThroughDispatcher)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bivak

BENCHMARK_MAIN();
