// A program of a front-end test on a pseudo-terminal of its own.
#include "tests/frontends/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/child_process.h"

namespace bivak::test {

using Clock = std::chrono::steady_clock;

PtyProgram::PtyProgram(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& environment, int columns,
                       int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // execv wants a null-terminated array; the pointers borrow argv's strings, which outlive the
  // call.
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  // The child gets 0 here and has the terminal as its standard streams; a failed fork leaves pid_
  // at -1.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    // Set before the caller's variables, so `environment` can override it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execv(arguments[0], arguments.data());
    // Reached only if execv failed; _exit skips the exit handlers copied from the test process.
    _exit(127);
  }
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) test::WaitForExit(pid_, 0);  // kills it when it still runs
  if (master_ >= 0) close(master_);
}

// Searches everything gathered since the start, so text that arrived earlier matches at once.
bool PtyProgram::ReadUntil(const std::string& wanted, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (output.find(wanted) == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd descriptor{master_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Reads between checks, as a program blocked on a full terminal buffer could not end.
int PtyProgram::Exit(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is reaped, so the destructor must not wait for this pid again.
      pid_ = -1;
      // A death by signal 9 gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Once the program has closed the terminal, reading ends at once: wait all the same.
    if (!ReadUntil(std::string(1, '\0') + "never", 50))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// Written to the master side, the bytes reach the program as keyboard input.
void PtyProgram::Type(const std::string& bytes) const {
  (void)!write(master_, bytes.data(), bytes.size());
}

}  // namespace bivak::test
