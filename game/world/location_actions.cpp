// The three location hooks of the item commands: the table of refused takes, the dining hall's
// after-drop rule, and the choice of each location's use procedure.
#include "game/world/location_actions.h"

#include <array>
#include <cstdint>

#include "game/world/location_action_parts.h"

namespace bivak {

namespace {

// A guard: the item cannot be taken in that location while the flag is 0.
struct TakeRefusal {
  LocationId location;
  std::string_view item;
  std::int16_t WorldFlagTable::*guard_gone;
  std::string_view line;
};

constexpr std::array<TakeRefusal, 5> kTakeRefusals = {{
    {kMeadow, kShovel, &WorldFlagTable::DogGone,
     Mark("\"Vrrr, haf, haf!\" Ten pejsek není vůbec mírný."_k)},
    {kPingPongHut, kAxe, &WorldFlagTable::RivalGone,
     Mark("\"To je moje sekera,\" zvolal Tonda, \"pojď si radši zahrát pinčes.\""_k)},
    {kDiningHall, kMeat, &WorldFlagTable::KitchenFire,
     Mark("\"Nešahejte mi na to člověče. To máte takový hlad?\""_k)},
    {kDiningHall, kBakingPowder, &WorldFlagTable::KitchenFire,
     Mark("\"Nešahat. To máte takový hlad? Tohohle se stejně nenajíte.\""_k)},
    {kHut, kKey, &WorldFlagTable::DwellerDrunk,
     Mark("\"Co je, co je,\" ozval se Kvido a ohnal se po tobě nožem."_k)},
}};

using UseProcedure = UseOutcome (*)(std::string_view item);

// By LocationId; entry 0 is no location.
constexpr std::array<UseProcedure, kLocationCount + 1> kUseProcedures = {
    nullptr,       CampGateUse, PoolUse,     CampSquareUse, PingPongHutUse, PitchUse,     PitchUse,
    DiningHallUse, HutUse,      EmptyHutUse, MeadowUse,     BoatUse,        RiverBankUse,
};

}  // namespace

bool LocationTakeRefusal(LocationId location, std::string_view item) {
  for (const TakeRefusal& refusal : kTakeRefusals) {
    if (refusal.location != location || refusal.item != item) continue;
    if (WorldFlags.*refusal.guard_gone != 0) return false;
    WriteLine(Tr(refusal.line));
    return true;
  }
  return false;
}

void LocationAfterDrop(LocationId location, std::string_view item) {
  // Naming the wood is enough, whatever the drop did: the cook takes it as laid.
  if (location == kDiningHall && item == kFirewood) WorldFlags.WoodLaid = 1;
}

UseOutcome LocationUseAction(LocationId location, std::string_view item) {
  if (location < 1 || location > kLocationCount) return DefaultUseAnswer();
  return kUseProcedures[location](item);
}

}  // namespace bivak
