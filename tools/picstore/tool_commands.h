// The command line of the picture tools: `TOOL COMMAND ARGUMENTS...`, --help, and one form for
// every failure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bivak::picstore {

// One command of a tool: its name and what runs it with the arguments after the name.
struct ToolCommand {
  std::string_view name;
  int (*run)(const std::vector<std::string>& args);
};

// Prints "TOOL: message" on standard error; gives the exit code 1.
int ToolFailure(std::string_view tool, const std::string& message);

// Runs the command that argv names and gives its exit code. No command prints `usage` on
// standard error (1); --help, -h or help prints it on standard output (0); an unknown command
// is a failure.
int RunToolCommand(std::string_view tool, std::string_view usage, int argc, char** argv,
                   std::span<const ToolCommand> commands);

}  // namespace bivak::picstore
