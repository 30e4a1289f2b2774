// Runs the real game program headless and compares what it printed with golden files.
#include "tests/adventure/game_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bivak::testing_support {

namespace {

// A temporary file that is removed again when the run is over.
struct TempFile {
  std::string path;
  explicit TempFile(const char* stem) {
    std::string pattern = std::string(P_tmpdir) + "/" + stem + "XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    path = pattern;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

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
  const ssize_t length = readlink(link.c_str(), exe.data(), exe.size() - 1);
  char* resolved = realpath(program.c_str(), nullptr);
  const bool is_program =
      resolved != nullptr && length > 0 &&
      std::string_view(exe.data(), static_cast<std::size_t>(length)) == resolved;
  std::free(resolved);
  if (!is_program) return 0;
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

}  // namespace

GameRun RunHeadless(const std::string& program, const std::string& directory,
                    std::string_view script, bool keep_transcript, bool watch_memory) {
  TempFile input("bivak-script-");
  TempFile output("bivak-transcript-");
  TempFile errors("bivak-errors-");
  WriteWholeFile(input.path, script);

  GameRun run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    const int in = open(input.path.c_str(), O_RDONLY);
    const int out = keep_transcript ? open(output.path.c_str(), O_WRONLY | O_TRUNC)
                                    : open("/dev/null", O_WRONLY);
    const int err = open(errors.path.c_str(), O_WRONLY | O_TRUNC);
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setenv("BIVAK_DISPLAY", "headless", 1);
    setenv("BIVAK_TRANSCRIPT_COLOURS", "1", 1);
    unsetenv("BIVAK_SNAPSHOTS");
    unsetenv("BIVAK_SPEAKER_LOG");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  pid_t ended = 0;
  if (watch_memory) {
    // The peak of the program's own memory after exec; the rusage of a child would also count
    // what it shared with this process before exec.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
      run.peak_memory_kb = std::max(run.peak_memory_kb, PeakMemoryOf(child, program));
      usleep(20'000);
    }
  } else {
    ended = waitpid(child, &status, 0);
  }
  if (ended == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.transcript = ReadWholeFile(output.path);
  run.errors = ReadWholeFile(errors.path);
  return run;
}

std::string CompareWithGolden(const std::string& path, const std::string& actual) {
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  if (update != nullptr && std::string_view(update) == "1") {
    WriteWholeFile(path, actual);
    return {};
  }
  std::ifstream probe(path, std::ios::binary);
  if (!probe) return "no golden file " + path + " (run with BIVAK_UPDATE_EXPECTED=1)";
  const std::string expected = ReadWholeFile(path);
  if (expected == actual) return {};

  std::istringstream want(expected);
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  for (int number = 1;; ++number) {
    const bool more_wanted = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_wanted && !more_got) break;
    if (!more_wanted || !more_got || want_line != got_line) {
      return path + ": first difference at line " + std::to_string(number) +
             "\n  expected: " + (more_wanted ? Visible(want_line) : "<end>") +
             "\n  actual:   " + (more_got ? Visible(got_line) : "<end>");
    }
  }
  return path + ": the files differ only in their last line end";
}

}  // namespace bivak::testing_support
