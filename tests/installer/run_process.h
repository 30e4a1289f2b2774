// Runs a program as a child process with its own folder, settings and typed input, and
// collects what it wrote and its exit code.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/installer/temp_folder.h"

namespace bivak::testing {

// Runs one program to its end: RunProcess writes the input to a file, forks, points the child's
// three standard streams at files in a TempFolder and reads the two outputs back after the wait.
// Files instead of pipes mean that a long output can't block the child while the parent waits.
struct ProcessResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

inline ProcessResult RunProcess(const std::string& program, const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& settings,
                                const std::string& input, std::vector<std::string> arguments = {}) {
  TempFolder io;
  WriteHostFile(io / "in", input);
  const pid_t child = fork();
  if (child == 0) {
    // Leaves with _exit, as a forked child must not run the test program's exit handlers or flush
    // its copied buffers.
    if (chdir(folder.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : settings) setenv(name.c_str(), value.c_str(), 1);
    const int in = open((io / "in").c_str(), O_RDONLY);
    const int out = open((io / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((io / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProcessResult result;
  // A child killed by signal 11 gives 128 + 11 = 139, as in a shell.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadHostFile(io / "out");
  result.err = ReadHostFile(io / "err");
  return result;
}

}  // namespace bivak::testing
