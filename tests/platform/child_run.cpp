// Child processes for the end-to-end tests, temporary directories and golden files.
#include "tests/platform/child_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bivak::testing_support {

// Runs a program in a forked child whose standard streams are files in a temporary directory, then
// returns what it wrote and how it ended. Since the streams are files and not pipes, the child
// cannot block on a full pipe while the parent waits, and the results are read only after the
// child has ended. Comparing a text with its golden file is a separate step that works on any
// string. A file that cannot be opened reads as an empty string, with no error reported.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteWholeFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

namespace {

// Lines with the control bytes of colour sequences and clears shown as text.
std::string Visible(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c == '\x1b')
      out += "<ESC>";
    else if (c == '\f')
      out += "<FF>";
    else
      out += c;
  }
  return out;
}

// VmHWM of a running process, in kB; 0 when it cannot be read or the process has not yet
// become `program` (before exec it is still a copy of this one).
long PeakMemoryOf(pid_t process, const std::string& program) {
  std::array<char, 4096> exe{};
  const std::string link = "/proc/" + std::to_string(process) + "/exe";
  // readlink writes no terminating zero, so the comparison below uses the returned length.
  const ssize_t length = readlink(link.c_str(), exe.data(), exe.size() - 1);
  // The exe link holds a resolved absolute path, so `program` must be resolved too before the two
  // can match. realpath allocates the result, which is freed only after the comparison.
  char* resolved = realpath(program.c_str(), nullptr);
  const bool is_program =
      resolved != nullptr && length > 0 &&
      std::string_view(exe.data(), static_cast<std::size_t>(length)) == resolved;
  std::free(resolved);
  if (!is_program) return 0;
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  // The number follows the six characters of the label, and strtol skips the blanks before it and
  // stops at the unit.
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

}  // namespace

TempDirectory::TempDirectory() {
  // mkdtemp replaces the six X characters in place, hence the writable string. If it fails, `path`
  // stays empty and the destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "bivak-test-XXXXXX").string();
  if (mkdtemp(pattern.data())) path = pattern;
}

TempDirectory::~TempDirectory() {
  // The error code overload reports a failed removal here instead of throwing out of a destructor.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input,
                  const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::string& directory, const ChildOptions& options) {
  // Lives until the function returns, so the files are still there when the results are read.
  TempDirectory files;
  const std::string in_path = files.path + "/input";
  const std::string out_path = files.path + "/output";
  const std::string err_path = files.path + "/errors";
  WriteWholeFile(in_path, input);

  ChildRun run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    const int in = open(in_path.c_str(), O_RDONLY);
    const int out = options.keep_output
                        ? open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                        : open("/dev/null", O_WRONLY);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit ends the child without flushing stdio buffers or running exit handlers copied from the
    // parent. The caller sees exit code 127, just as when execv fails.
    if (in < 0 || out < 0 || err < 0) _exit(127);
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Settings inherited from the caller's own environment would change the child's behaviour, so
    // they go first. The `environment` pairs are set last and can therefore override even the
    // display setting.
    for (const char* name : {"BIVAK_SNAPSHOTS", "BIVAK_SPEAKER_LOG", "BIVAK_TRANSCRIPT_COLOURS"})
      unsetenv(name);
    setenv("BIVAK_DISPLAY", "headless", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  pid_t ended = 0;
  if (options.watch_memory) {
    // The peak of the program's own memory after exec; the rusage of a child would also count
    // what it shared with this process before exec.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
      // waitpid gives 0 while the child runs. The value read is already a peak, so only growth
      // after the last sample can be missed.
      run.peak_memory_kb = std::max(run.peak_memory_kb, PeakMemoryOf(child, program));
      usleep(20'000);
    }
  } else {
    ended = waitpid(child, &status, 0);
  }
  // A child killed by a signal keeps exit code -1.
  if (ended == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  // With keep_output false this file was never created, and the output is empty.
  run.output = ReadWholeFile(out_path);
  run.errors = ReadWholeFile(err_path);
  return run;
}

std::string CompareWithGolden(const std::string& path, const std::string& actual) {
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  if (update && std::string_view(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteWholeFile(path, actual);
    return "";
  }
  if (!std::filesystem::exists(path))
    return "golden file " + path + " is missing (run with BIVAK_UPDATE_EXPECTED=1 to write it)";
  const std::string expected = ReadWholeFile(path);
  if (expected == actual) return "";
  std::istringstream want(expected);
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  for (int number = 1;; ++number) {
    // Both texts advance one line each round, even when one has ended, so the line number holds
    // for both.
    const bool more_wanted = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    // Both ended with no differing line although the texts are unequal, as with "a" and "a" plus a
    // newline.
    if (!more_wanted && !more_got) break;
    if (!more_wanted || !more_got || want_line != got_line) {
      return path + ": first difference at line " + std::to_string(number) +
             "\n  expected: " + (more_wanted ? Visible(want_line) : "<end>") +
             "\n  actual:   " + (more_got ? Visible(got_line) : "<end>") +
             "\nRewrite with BIVAK_UPDATE_EXPECTED=1 after review.";
    }
  }
  return path + ": the files differ only in their last line end";
}

}  // namespace bivak::testing_support
