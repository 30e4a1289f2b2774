// The long win along the shortest route, from the river bank to the spell at the pool,
// looking about after each change of the world, and the start it shares with the other long
// routes. Shared by the scripted games, the window test that plays the win to the slide show
// and the soak benchmark.
#pragma once

#include <string>
#include <vector>

namespace bivak {

// From the river bank: the scroll from the boat, the primrose, the matches and the bat, which
// beats Tonda in the ping-pong hut (and frees his axe); ends there.
inline const std::vector<std::string> kToTondaWithTheBat = {"s",
                                                            "prozkoumej clun",
                                                            "vezmi listinu",
                                                            "s",
                                                            "z",
                                                            "z",
                                                            "vezmi petrklic",
                                                            "z",
                                                            "vezmi sirky",
                                                            "s",
                                                            "z",
                                                            "vezmi palku",
                                                            "v",
                                                            "v",
                                                            "v",
                                                            "s",
                                                            "pouzij palku"};

inline const std::vector<std::string> kSpellWinRoute = [] {
  std::vector<std::string> route = kToTondaWithTheBat;
  route.insert(route.end(), {"r",
                             "vezmi sekeru",
                             "j",
                             "j",
                             "v",
                             "j",
                             "j",
                             "pouzij sekeru",
                             "r",
                             "vezmi drivi",
                             "s",
                             "s",
                             "z",
                             "s",
                             "z",
                             "pouzij drivi",
                             "pouzij sirky",
                             "r",
                             "vezmi maso",
                             "vezmi prasek",
                             "v",
                             "j",
                             "v",
                             "pouzij maso",
                             "r",
                             "vezmi lopatu",
                             "j",
                             "j",
                             "pouzij lopatu",
                             "vezmi diamant",
                             "s",
                             "s",
                             "z",
                             "j",
                             "pouzij petrklic",
                             "pouzij prasek",
                             "pouzij diamant"});
  return route;
}();

}  // namespace bivak
