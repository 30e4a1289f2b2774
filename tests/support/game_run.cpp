// Runs the real game program headless, as a child with its keys on standard input.
#include "tests/support/game_run.h"

namespace bivak::test {

GameRun RunHeadless(const std::string& program, const std::string& directory,
                    std::string_view script, bool keep_transcript, bool watch_memory) {
  const ChildRun child = RunChild(program, {}, script, {{"BIVAK_TRANSCRIPT_COLOURS", "1"}},
                                  directory, {keep_transcript, watch_memory});
  return {child.output, child.errors, child.exit_code, child.peak_memory_kb};
}

}  // namespace bivak::test
