// The terminal front-end on a pseudo-terminal that the test answers for: a terminal whose
// device attributes list sixel gets the picture as sixel, scaled to its pixels, and keys typed
// while it was asked still reach the program; a terminal that never answers costs a short
// wait and gets half blocks.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "e2e_support.h"

namespace bivak::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// A program of the test on a pseudo-terminal of 100 x 30 cells.
class PtyProgram {
 public:
  explicit PtyProgram(const char* mode) {
    winsize size{};
    size.ws_col = 100;
    size.ws_row = 30;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("BIVAK_DISPLAY", "terminal", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("TERM", "xterm-256color", 1);
      execl(BIVAK_PROBE, BIVAK_PROBE, mode, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0) WaitForExit(pid_, 0);  // kills it when it still runs
    if (master_ >= 0) close(master_);
  }

  // Reads the program's output until it holds `wanted` or `timeout_ms` passes.
  bool ReadUntil(const std::string& wanted, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (output.find(wanted) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd descriptor{master_, POLLIN, 0};
      if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[65536];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) return false;
      output.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  // Reads the output for `ms` (a program blocked on a full terminal reads no keys).
  void Drain(int ms) { ReadUntil(std::string(1, '\0') + "never", ms); }

  // The program's exit code once it has ended, reading its output meanwhile; -1 when it is
  // still running after `timeout_ms` (it is then killed).
  int Exit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      // Once the program has closed the terminal, reading ends at once: wait all the same.
      if (!ReadUntil(std::string(1, '\0') + "never", 50))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  void Type(const std::string& bytes) { (void)!write(master_, bytes.data(), bytes.size()); }
  pid_t pid() const { return pid_; }

  std::string output;

 private:
  pid_t pid_ = -1;
  int master_ = -1;
};

TEST(SixelTerminalTest, ASixelTerminalGetsTheScreenAsSixel) {
  PtyProgram probe("picture");
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000)) << "no device-attributes query";
  EXPECT_NE(probe.output.find("\x1b[14t"), std::string::npos) << "no pixel-size query";
  // A key typed before the answers must not be lost.
  probe.Type("x\x1b[4;600;1000t\x1b[?64;1;4;22c");
  ASSERT_TRUE(probe.ReadUntil("\x1b\\", 5000)) << "no sixel picture";
  // 29 rows of 20 pixels leave room for 773 x 580 at 4:3.
  EXPECT_NE(probe.output.find("\x1bPq\"1;1;773;579"), std::string::npos);
  EXPECT_EQ(probe.output.find("▀"), std::string::npos) << "half blocks besides sixel";
  // The typed x ended the picture probe; its last picture then waits for one more key.
  probe.Drain(300);
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

TEST(SixelTerminalTest, ATerminalThatDoesNotAnswerGetsHalfBlocksSoon) {
  PtyProgram probe("picture");
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000));
  const auto asked = Clock::now();
  ASSERT_TRUE(probe.ReadUntil("▀", 5000)) << "no half blocks";
  EXPECT_LT(Clock::now() - asked, std::chrono::seconds(2));
  EXPECT_EQ(probe.output.find("\x1bPq"), std::string::npos);
  probe.Type("x");
  probe.Drain(300);
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

}  // namespace
}  // namespace bivak::e2e
