// Reads a route file: commands one a line, "[name]" starting a leg, "#" a comment line.
#include "tests/support/routes.h"

#include <fstream>
#include <stdexcept>

namespace bivak::test {

Route ReadRoute(const std::string& name) {
  const std::string path = std::string(BIVAK_ROUTES_DIR) + "/" + name + ".txt";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read the route " + path);
  Route route;
  route.path = path;
  std::vector<std::string>* leg = nullptr;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.size() < 3 || line.back() != ']')
        throw std::runtime_error(path + ":" + std::to_string(number) + ": a leg is \"[name]\"");
      leg = &route.legs[line.substr(1, line.size() - 2)];
      leg->clear();  // of a leg named twice (a look about), the last is kept
      continue;
    }
    route.commands.push_back(line);
    if (leg != nullptr) leg->push_back(line);
  }
  if (route.commands.empty()) throw std::runtime_error("the route " + path + " has no commands");
  return route;
}

const std::vector<std::string>& Route::Leg(const std::string& name) const {
  const auto found = legs.find(name);
  if (found == legs.end()) throw std::runtime_error("the route " + path + " has no leg " + name);
  return found->second;
}

const Route& SpellWinRoute() {
  static const Route route = ReadRoute("spell_win");
  return route;
}

}  // namespace bivak::test
