// Runs a program as a child process with a script on standard input and settings in its
// environment, and collects what it wrote; also reads and compares golden files.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bivak::testing_support {

struct ChildRun {
  std::string output;       // standard output
  std::string errors;       // standard error
  int exit_code = -1;       // -1 when the child did not end normally
  long peak_memory_kb = 0;  // the program's peak resident memory, when watched
};

struct ChildOptions {
  bool keep_output = true;    // false: standard output is thrown away unread
  bool watch_memory = false;  // sample the program's own peak resident memory while it runs
};

// Runs `program` with `arguments` in `directory` (empty: the current one), standard input from
// `input`, and `environment` set on top of BIVAK_DISPLAY=headless.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input,
                  const std::vector<std::pair<std::string, std::string>>& environment = {},
                  const std::string& directory = "", const ChildOptions& options = {});

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, std::string_view text);

// A fresh empty directory under the temporary directory, removed by the destructor.
struct TempDirectory {
  std::string path;
  TempDirectory();
  ~TempDirectory();
};

// Empty when `actual` equals the golden file at `path`; else a description of where they
// first differ. With BIVAK_UPDATE_EXPECTED=1 the golden file is rewritten instead.
std::string CompareWithGolden(const std::string& path, const std::string& actual);

}  // namespace bivak::testing_support
