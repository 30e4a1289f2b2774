// The world tables and the set-up of a new game.
#include "game/world/world_state.h"

namespace bivak {

// Kept apart from LocationStore, so loading and saving scenes leaves carried items alone.
SlotTable Inventory;
std::array<SlotTable, kLocationStoreSize> LocationStore;
WorldFlagTable WorldFlags;

namespace {

// The slot must be within 0 to 10 and used once per location, as a later entry would overwrite an
// earlier one.
struct StartingItem {
  std::string_view name;
  LocationId location;
  int slot;
};

// Where the fifteen items lie when a game starts, in this order.
constexpr std::array<StartingItem, 15> kStartingItems = {{
    {kFlagpole, kCampSquare, 0},
    {kZdvorak, kPingPongHut, 0},
    {kAxe, kPingPongHut, 1},
    {kPrimrose, kVolleyballPitch, 0},
    {kMatches, kFootballPitch, 0},
    {kCook, kDiningHall, 0},
    {kMeat, kDiningHall, 1},
    {kBakingPowder, kDiningHall, 2},
    {kBeer, kDiningHall, 3},
    {kKvido, kHut, 0},
    {kKey, kHut, 1},
    {kBat, kEmptyHut, 0},
    {kShovel, kMeadow, 0},
    {kDog, kMeadow, 1},
    {kBoatItem, kBoat, 0},
}};

}  // namespace

// Replaces all 11 slots, free ones included, so nothing from the previous location remains.
void LoadScene(LocationId location) {
  Scene() = LocationStore[location];
}

void SaveScene(LocationId location) {
  LocationStore[location] = Scene();
}

void NewGame() {
  WorldFlags = WorldFlagTable{};
  for (auto& slot : Scene()) slot.Clear();
  for (auto& slot : Inventory) slot.Clear();
  // Starts at 1 because entry 0 is the Scene, cleared above.
  for (int index = 1; index < kLocationStoreSize; ++index)
    for (auto& slot : LocationStore[index]) slot.Clear();
  // Runs after the clearing and fills the locations' tables, not the Scene; LoadScene brings the
  // items into view.
  for (const StartingItem& item : kStartingItems)
    LocationStore[item.location][item.slot].Assign(item.name);
}

}  // namespace bivak
