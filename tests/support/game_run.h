// Runs the real game program headless: a script on standard input, the transcript back.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/child_process.h"

namespace bivak::test {

struct GameRun {
  std::string transcript;   // standard output, UTF-8
  std::string errors;       // standard error
  int exit_code = -1;       // -1 when the program did not end normally
  long peak_memory_kb = 0;  // the program's peak resident memory, when watched
};

// Runs `program` in `directory` with BIVAK_DISPLAY=headless and coloured transcripts, feeding
// `script` as its keys. Without `keep_transcript` the output is thrown away unread; with
// `watch_memory` the program's own peak resident memory is sampled while it runs.
GameRun RunHeadless(const std::string& program, const std::string& directory,
                    std::string_view script, bool keep_transcript = true,
                    bool watch_memory = false);

}  // namespace bivak::test
