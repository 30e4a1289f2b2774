// The long win along the shortest route, from the river bank to the spell at the pool,
// looking about after each change of the world, and the legs it shares with the other long
// routes. Shared by the scripted games, the window test that plays the win to the slide show
// and the soak benchmark.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace bivak::test {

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
// Takes the axe from the ping-pong hut to the river bank and fells trees there for wood.
inline const std::vector<std::string> kAxeFellsTrees = {"vezmi sekeru", "j", "j", "v", "j", "j",
                                                        "pouzij sekeru"};
// Carries the wood from the river bank to the dining hall, lays it in the corner and lights it.
inline const std::vector<std::string> kFireInTheDiningHall = {
    "vezmi drivi", "s", "s", "z", "s", "z", "pouzij drivi", "pouzij sirky"};

// From the fire: the cook's meat and the powder, the meat thrown to the dog (which frees the
// shovel), the diamond dug up at the river bank, and the spell at the pool.
inline const std::vector<std::string> kFireToTheSpell = {"vezmi maso",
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
                                                         "pouzij diamant"};

inline const std::vector<std::string> kSpellWinRoute = [] {
  const std::vector<std::string> look = {"r"};
  std::vector<std::string> route;
  for (const auto* leg : {&kToTondaWithTheBat, &look, &kAxeFellsTrees, &look, &kFireInTheDiningHall,
                          &look, &kFireToTheSpell})
    route.insert(route.end(), leg->begin(), leg->end());
  return route;
}();

}  // namespace bivak::test
