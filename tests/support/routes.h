// The winning routes of tests/routes/, read from the one data file that the native tests, the
// benchmarks and the browser tests share.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bivak::test {

// A route: every command in order, and its named legs on their own.
struct Route {
  std::string path;
  std::vector<std::string> commands;
  std::map<std::string, std::vector<std::string>> legs;

  // The leg of that name; throws std::runtime_error when the route has none.
  const std::vector<std::string>& Leg(const std::string& name) const;
};

// Reads tests/routes/NAME.txt of the source tree; throws std::runtime_error naming the file and
// line when it cannot be read or a line is not understood.
Route ReadRoute(const std::string& name);

// The long win along the shortest route, read once.
const Route& SpellWinRoute();

}  // namespace bivak::test
