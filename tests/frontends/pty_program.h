// A program of a front-end test on a pseudo-terminal of its own: what it writes is gathered,
// keys are typed to it, its exit code is waited for.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace bivak::test {

// A program on a pseudo-terminal of `columns` x `rows` cells, with `environment` added (and
// no sound device): what it writes is gathered in `output`.
class PtyProgram {
 public:
  PtyProgram(const std::vector<std::string>& argv,
             const std::map<std::string, std::string>& environment, int columns, int rows);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Reads the program's output until it holds `wanted` or `timeout_ms` passes.
  bool ReadUntil(const std::string& wanted, int timeout_ms);

  // The program's exit code once it has ended, reading its output meanwhile; -1 when it is
  // still running after `timeout_ms` (it is then killed).
  int Exit(int timeout_ms);

  void Type(const std::string& bytes) const;
  pid_t pid() const { return pid_; }

  std::string output;

 private:
  pid_t pid_ = -1;
  int master_ = -1;
};

}  // namespace bivak::test
