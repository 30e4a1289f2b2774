// One round of commands from the river bank and back to it, for the soaks. Every command here
// either moves, looks or leaves the player where he is, so the round can be repeated for ever.
#pragma once

#include <array>
#include <string_view>

namespace bivak::test {

inline constexpr std::array<std::string_view, 16> kSoakRound = {
    "s",                // the boat
    "prozkoumej clun",  // the scroll appears the first time, the name every other time
    "vezmi listinu",    // taken (or not here any more)
    "s",                // the meadow
    "z",                // the camp gate
    "poloz listinu",    // dropped at the gate (or not carried)
    "r",                // look about
    "vezmi listinu",    // taken again
    "i",                // inventory
    "v",                // the meadow
    "prozkoumej psa",   //
    "j",                // the boat
    "poloz listinu",    // back into the boat, for the next round
    "rozhledni se",     //
    "x",                // an unknown command
    "j",                // the river bank
};

}  // namespace bivak::test
