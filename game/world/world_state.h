// The state of one game: what the player carries, what lies in each location, and how far
// each puzzle has come. Plain global tables, set up by NewGame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/kamenicky.h"
#include "platform/base/short_string.h"
#include "platform/translation/translation.h"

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
// Translators: a name as lists and messages show it ("You see: a key, the dog"); the player
// types the first three letters of one of its words, and no two items may share them.
inline constexpr std::string_view kFlagpole = MarkIn("item", "stožár"_k);
inline constexpr std::string_view kZdvorak = MarkIn("item", "Zdvořáka"_k);
inline constexpr std::string_view kAxe = MarkIn("item", "sekeru"_k);
inline constexpr std::string_view kPrimrose = MarkIn("item", "petrklíč"_k);
inline constexpr std::string_view kMatches = MarkIn("item", "sirky"_k);
inline constexpr std::string_view kCook = MarkIn("item", "kuchařku"_k);
inline constexpr std::string_view kMeat = MarkIn("item", "maso"_k);
inline constexpr std::string_view kBakingPowder = MarkIn("item", "prášek do pečiva"_k);
inline constexpr std::string_view kBeer = MarkIn("item", "pivo"_k);
inline constexpr std::string_view kKvido = MarkIn("item", "Kvida"_k);
inline constexpr std::string_view kKey = MarkIn("item", "klíč"_k);
inline constexpr std::string_view kBat = MarkIn("item", "pálku"_k);
inline constexpr std::string_view kShovel = MarkIn("item", "lopatu"_k);
inline constexpr std::string_view kDog = MarkIn("item", "psa"_k);
inline constexpr std::string_view kBoatItem = MarkIn("item", "člun"_k);
inline constexpr std::string_view kScroll = MarkIn("item", "listinu"_k);
inline constexpr std::string_view kDiamond = MarkIn("item", "diamant"_k);
inline constexpr std::string_view kFirewood = MarkIn("item", "dříví"_k);

// An item's name as the player reads it in this run's language.
inline std::string_view ShownName(std::string_view item) {
  return TrIn("item", item);
}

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
