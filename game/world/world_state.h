// The state of one game: what the player carries, what lies in each location, and how far
// each puzzle has come. Plain global tables, set up by NewGame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/kamenicky.h"
#include "platform/short_string.h"

namespace bivak {

inline constexpr int kSlotCount = 11;          // slots 0..10 of every table
inline constexpr int kLocationStoreSize = 14;  // 0 the Scene, 1..12 the locations, 13 unused
inline constexpr int kSceneIndex = 0;

// One table of item names; an empty string is a free slot.
using SlotTable = std::array<ShortString, kSlotCount>;

using LocationId = std::int16_t;
inline constexpr LocationId kCampGate = 1;
inline constexpr LocationId kPool = 2;
inline constexpr LocationId kCampSquare = 3;
inline constexpr LocationId kPingPongHut = 4;
inline constexpr LocationId kVolleyballPitch = 5;
inline constexpr LocationId kFootballPitch = 6;
inline constexpr LocationId kDiningHall = 7;
inline constexpr LocationId kHut = 8;
inline constexpr LocationId kEmptyHut = 9;
inline constexpr LocationId kMeadow = 10;
inline constexpr LocationId kBoat = 11;
inline constexpr LocationId kRiverBank = 12;
inline constexpr int kLocationCount = 12;

// Item names: the accusative forms under which items are stored and printed.
inline constexpr std::string_view kFlagpole = "stožár"_k;
inline constexpr std::string_view kZdvorak = "Zdvořáka"_k;
inline constexpr std::string_view kAxe = "sekeru"_k;
inline constexpr std::string_view kPrimrose = "petrklíč"_k;
inline constexpr std::string_view kMatches = "sirky"_k;
inline constexpr std::string_view kCook = "kuchařku"_k;
inline constexpr std::string_view kMeat = "maso"_k;
inline constexpr std::string_view kBakingPowder = "prášek do pečiva"_k;
inline constexpr std::string_view kBeer = "pivo"_k;
inline constexpr std::string_view kKvido = "Kvida"_k;
inline constexpr std::string_view kKey = "klíč"_k;
inline constexpr std::string_view kBat = "pálku"_k;
inline constexpr std::string_view kShovel = "lopatu"_k;
inline constexpr std::string_view kDog = "psa"_k;
inline constexpr std::string_view kBoatItem = "člun"_k;
inline constexpr std::string_view kScroll = "listinu"_k;
inline constexpr std::string_view kDiamond = "diamant"_k;
inline constexpr std::string_view kFirewood = "dříví"_k;

// What the player carries.
extern SlotTable Inventory;

// 0: the Scene, the working table of the current location; 1..12: the locations' items.
extern std::array<SlotTable, kLocationStoreSize> LocationStore;

// The Scene: LocationStore[0].
inline SlotTable& Scene() {
  return LocationStore[kSceneIndex];
}

// Values of PoolOpened.
inline constexpr std::int16_t kClosed = 0;
inline constexpr std::int16_t kOpenedByKey = 1;
inline constexpr std::int16_t kOpenedBySpell = 2;

// Values of PrimroseSpell and PowderSpell.
inline constexpr std::int16_t kNotCast = 0;
inline constexpr std::int16_t kWorked = 1;
inline constexpr std::int16_t kFizzled = 2;

// The fourteen flags of a game, all 0 after NewGame.
struct WorldFlagTable {
  std::int16_t PoolOpened = 0;
  std::int16_t ScrollCarried = 0;
  std::int16_t BoatSearched = 0;
  std::int16_t DiamondDug = 0;
  std::int16_t TreesFelled = 0;
  std::int16_t DogGone = 0;
  std::int16_t RivalGone = 0;
  std::int16_t PingPongPlayed = 0;
  std::int16_t KitchenFire = 0;
  std::int16_t WoodLaid = 0;
  std::int16_t DwellerDrunk = 0;
  std::int16_t PrimroseSpell = 0;
  std::int16_t PowderSpell = 0;
  std::int16_t DiamondSpellFizzled = 0;
};
extern WorldFlagTable WorldFlags;

// Copies the 11 slots of LocationStore[location] into the Scene.
void LoadScene(LocationId location);

// Copies the 11 slots of the Scene into LocationStore[location].
void SaveScene(LocationId location);

// Every flag 0, every table empty, the fifteen starting items in their places.
void NewGame();

}  // namespace bivak
