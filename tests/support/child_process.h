// Child processes for the tests and benchmarks: a program run to its end with a script on its
// standard input, or started to run beside the test; shell commands and tools on the PATH.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bivak::test {

struct ChildRun {
  std::string output;       // standard output
  std::string errors;       // standard error
  int exit_code = -1;       // 128 + the signal when killed; -1 when it could not be run
  long peak_memory_kb = 0;  // the program's peak resident memory, when watched
};

struct ChildOptions {
  bool keep_output = true;            // false: standard output is thrown away unread
  bool watch_memory = false;          // sample the program's own peak resident memory while it runs
  const char* output_file = nullptr;  // standard output into this file (not read back) instead
  bool close_output = false;          // standard output closed: the program starts without one
  bool output_reader_gone = false;    // standard output a pipe whose reading end is closed
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs `program` with `arguments` in `directory` (empty: the current one) to its end, standard
// input from `input`, with BIVAK_DISPLAY=headless and then `environment` set, and none of the
// recording settings of the test's own environment.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input, const Environment& environment = {},
                  const std::string& directory = "", const ChildOptions& options = {});

// Starts `argv` (found on the PATH) in `directory` with `environment` added; its standard input
// from `input_file` (or /dev/null), its output to `output_file` (or /dev/null), its errors to
// the test's own.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& directory,
            const std::map<std::string, std::string>& environment,
            const std::string& input_file = "", const std::string& output_file = "");

inline constexpr int kNoTimeout = -1;

// Waits up to `timeout_ms` (kNoTimeout: as long as it takes) for the child to end; its exit
// code (128 + signal when killed), or -1 when it is still running (it is then killed).
int WaitForExit(pid_t child, int timeout_ms);

// Runs a shell command; its standard output, and its exit status in `status` when given.
std::string Shell(const std::string& command, int* status = nullptr);

// The peak resident memory (VmHWM, in kB) a /proc status file gives, "/proc/self/status" for
// this process; 0 when it cannot be read. (Not getrusage's ru_maxrss: Linux carries that over an
// exec from the process that started this one.)
long PeakMemoryInStatus(const std::string& status_file);

// Whether `tool` is an executable on the PATH.
bool HaveTool(const std::string& tool);

}  // namespace bivak::test
