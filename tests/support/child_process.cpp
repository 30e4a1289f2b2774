// Child processes: one way to start them, two ways to wait for them.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/temp_folder.h"

namespace bivak::test {

namespace {

// Runs other programs by fork and exec, and shell commands through popen. RunChild and Spawn each
// describe what they want in a Launch and pass it to Start, which sets up the child's streams,
// directory and environment before exec. RunChild waits for the child itself and reads its streams
// back from files, while Spawn returns at once, so its caller must reap the process, as
// WaitForExit does. ExitCodeOf gives both ways of waiting the same exit codes.
struct Launch {
  std::vector<std::string> argv;
  std::string directory;
  Environment set;
  std::vector<std::string> unset;
  std::string input_file;   // empty: /dev/null
  std::string output_file;  // empty: /dev/null
  std::string errors_file;  // empty: the test's own
  bool close_output = false;
  bool output_reader_gone = false;
  bool search_path = false;
};

// With no path and no `otherwise` the result is -1, which Start takes to mean that the child keeps
// the standard error it inherited.
int OpenOr(const std::string& path, int flags, const char* otherwise) {
  return path.empty() ? (otherwise ? open(otherwise, flags) : -1)
                      : open(path.c_str(), flags | O_CREAT | O_TRUNC, 0644);
}

// Returns only in the parent: the child's process id, or -1 when the pipe or the fork failed. The
// child leaves through exec or _exit, never by returning into the test's code.
pid_t Start(const Launch& launch) {
  // Everything the child needs is made before fork: after it, only async-signal-safe calls.
  std::vector<char*> argv;
  for (const std::string& argument : launch.argv)
    argv.push_back(const_cast<char*>(argument.c_str()));
  // exec finds the end of the arguments by this null. The other pointers borrow from launch.argv,
  // which must stay unchanged until exec.
  argv.push_back(nullptr);
  int gone[2] = {-1, -1};  // a pipe nobody will read
  if (launch.output_reader_gone && pipe(gone) != 0) return -1;
  const pid_t child = fork();
  // Also true for a failed fork (-1). The parent must close its copies of both ends, since a
  // reading end left open here would keep the pipe from counting as broken.
  if (child != 0) {
    if (launch.output_reader_gone) {
      close(gone[0]);
      close(gone[1]);
    }
    return child;
  }
  const int in = launch.input_file.empty() ? open("/dev/null", O_RDONLY)
                                           : open(launch.input_file.c_str(), O_RDONLY);
  const int out = OpenOr(launch.output_file, O_WRONLY, "/dev/null");
  const int err = OpenOr(launch.errors_file, O_WRONLY, nullptr);
  // A negative `err` is a failure only when a file was asked for. _exit skips the exit handlers
  // and buffered output copied from the test.
  if (in < 0 || out < 0 || (!launch.errors_file.empty() && err < 0)) _exit(127);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  if (err >= 0) dup2(err, STDERR_FILENO);
  if (launch.close_output) close(STDOUT_FILENO);
  if (launch.output_reader_gone) {
    dup2(gone[1], STDOUT_FILENO);
    close(gone[0]);
    close(gone[1]);
  }
  // Changed only after the streams are open, so their relative paths count from the test's
  // directory, but a relative program path with a slash counts from the new one.
  if (!launch.directory.empty() && chdir(launch.directory.c_str()) != 0) _exit(126);
  // Unset first, then set, so a name in both lists ends up set: RunChild drops BIVAK_SPEAKER_LOG,
  // yet a caller can pass its own.
  for (const std::string& name : launch.unset) unsetenv(name.c_str());
  for (const auto& [name, value] : launch.set) setenv(name.c_str(), value.c_str(), 1);
  // A child of the test should not take Ctrl+C meant for the test, nor ignore it.
  signal(SIGINT, SIG_DFL);
  if (launch.search_path)
    execvp(argv[0], argv.data());
  else
    execv(argv[0], argv.data());
  // Reached only when exec failed; 127 is also what a shell gives for a command it cannot find.
  _exit(127);
}

// A child killed by SIGKILL (9) gives 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// VmHWM of a running process, in kB; 0 when it cannot be read or the process has not yet
// become `program` (before exec it is still a copy of this one).
long PeakMemoryOf(pid_t process, const std::string& program) {
  std::array<char, 4096> exe{};
  const std::string link = "/proc/" + std::to_string(process) + "/exe";
  const ssize_t length = readlink(link.c_str(), exe.data(), exe.size() - 1);
  char* resolved = realpath(program.c_str(), nullptr);
  // The exe link holds a resolved path, so `program` is resolved too before comparing. readlink
  // writes no closing null, hence the explicit length.
  const bool is_program =
      resolved != nullptr && length > 0 &&
      std::string_view(exe.data(), static_cast<std::size_t>(length)) == resolved;
  std::free(resolved);
  if (!is_program) return 0;
  return PeakMemoryInStatus("/proc/" + std::to_string(process) + "/status");
}

}  // namespace

long PeakMemoryInStatus(const std::string& status_file) {
  std::ifstream status(status_file);
  std::string line;
  // strtol skips the blanks and stops at the unit: "VmHWM:   5120 kB" gives 5120.
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// Input and output go through files, not pipes, so a child that writes much never blocks while
// this process is only waiting for it.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input, const Environment& environment,
                  const std::string& directory, const ChildOptions& options) {
  TempFolder files;
  Launch launch;
  launch.argv.push_back(program);
  launch.argv.insert(launch.argv.end(), arguments.begin(), arguments.end());
  launch.directory = directory;
  launch.unset = {"BIVAK_SNAPSHOTS", "BIVAK_SPEAKER_LOG", "BIVAK_TRANSCRIPT_COLOURS"};
  launch.set.emplace_back("BIVAK_DISPLAY", "headless");
  // The caller's pairs come last and setenv overwrites, so a BIVAK_DISPLAY among them replaces
  // "headless".
  launch.set.insert(launch.set.end(), environment.begin(), environment.end());
  launch.input_file = files / "input";
  const bool read_output = options.keep_output && !options.output_file && !options.close_output &&
                           !options.output_reader_gone;
  if (read_output) launch.output_file = files / "output";
  if (options.output_file) launch.output_file = options.output_file;
  launch.close_output = options.close_output;
  launch.output_reader_gone = options.output_reader_gone;
  launch.errors_file = files / "errors";
  WriteWholeFile(launch.input_file, input);

  ChildRun run;
  const pid_t child = Start(launch);
  if (child < 0) return run;
  int status = 0;
  pid_t ended = 0;
  if (options.watch_memory) {
    // The peak of the program's own memory after exec; the rusage of a child would also count
    // what it shared with this process before exec.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
      // VmHWM is itself a running peak, so one sample covers all the time before it. Growth after
      // the last sample is missed, and a program that ends before any sample leaves 0.
      run.peak_memory_kb = std::max(run.peak_memory_kb, PeakMemoryOf(child, program));
      usleep(20'000);
    }
  } else {
    ended = waitpid(child, &status, 0);
  }
  if (ended == child) run.exit_code = ExitCodeOf(status);
  if (read_output) run.output = ReadWholeFile(launch.output_file);
  run.errors = ReadWholeFile(launch.errors_file);
  return run;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& directory,
            const std::map<std::string, std::string>& environment, const std::string& input_file,
            const std::string& output_file) {
  Launch launch;
  launch.argv = argv;
  launch.directory = directory;
  launch.set.assign(environment.begin(), environment.end());
  launch.input_file = input_file;
  launch.output_file = output_file;
  launch.search_path = true;
  return Start(launch);
}

int WaitForExit(pid_t child, int timeout_ms) {
  if (timeout_ms < 0) {
    int status = 0;
    return waitpid(child, &status, 0) == child ? ExitCodeOf(status) : -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return ExitCodeOf(status);
    if (done < 0) return -1;
    // Checked after waitpid, so even a timeout of 0 still reports a child that has already ended.
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child, which would otherwise stay a zombie.
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Unlike ExitCodeOf, this gives -1 when a signal ended the shell. Standard error is not captured.
std::string Shell(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status) *status = -1;
    return out;
  }
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    out.append(buffer.data(), got);
  const int result = pclose(pipe);
  if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

bool HaveTool(const std::string& tool) {
  int status = 0;
  Shell("command -v " + tool + " >/dev/null 2>&1", &status);
  return status == 0;
}

}  // namespace bivak::test
