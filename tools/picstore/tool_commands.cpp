// The command line of the picture tools: dispatch to a command, help and failure messages.
#include "tools/picstore/tool_commands.h"

#include <cstdio>

namespace bivak::picstore {

// Turns argv into one call of a command's function, whose return value becomes the exit code, and
// reports an unknown name in the same one-line form as other failures.
int ToolFailure(std::string_view tool, const std::string& message) {
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tool.size()), tool.data(), message.c_str());
  return 1;
}

int RunToolCommand(std::string_view tool, std::string_view usage, int argc, char** argv,
                   std::span<const ToolCommand> commands) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return 1;
  }
  const std::string command = args[0];
  // Leaves only what follows the name, so `pack a b` runs with {a, b}.
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return 0;
  }
  for (const ToolCommand& known : commands)
    if (command == known.name) return known.run(args);
  return ToolFailure(tool, "unknown command \"" + command + "\" (see --help)");
}

}  // namespace bivak::picstore
