// The pieces the locations' use actions are built from, and each location's use procedure.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/items/item_commands.h"
#include "game/world/location_actions.h"
#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

// The drunk line, with a full stop and (at the camp gate, the pool and the camp square) with a
// comma after "prase".
inline constexpr std::string_view kDrunkLine =
    Mark("Ožral ses jako prase. Trvalo hodiny, než ses vzpamatoval."_k);
inline constexpr std::string_view kDrunkLineComma =
    Mark("Ožral ses jako prase, trvalo hodiny, než ses vzpamatoval."_k);

// Each line in the current colour, each ended.
inline void SayLines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) WriteLine(line);
}

// The answer when the location has nothing for the item: light cyan, then light grey again.
inline UseOutcome DefaultUseAnswer() {
  SetTextColor(kLightCyan);
  WriteLine(Tr("Použití této věci zde nemá smysl."_k));
  SetTextColor(kLightGrey);
  return UseOutcome::kNextCommand;
}

// Prints the lines of an action that changes nothing else.
inline UseOutcome Answer(std::initializer_list<std::string_view> lines) {
  SayLines(lines);
  return UseOutcome::kNextCommand;
}

// Prints the lines of an action that ends the game.
inline UseOutcome Ending(std::initializer_list<std::string_view> lines) {
  SayLines(lines);
  return UseOutcome::kGameOver;
}

// Prints the line and uses the item up.
inline UseOutcome UseUp(std::string_view item, std::string_view line) {
  WriteLine(Tr(line));
  ConsumeUsedItem(item);
  return UseOutcome::kNextCommand;
}

// Puts `item` into the lowest free Scene slot; false (and nothing changes) when none is free.
inline bool PutIntoScene(std::string_view item) {
  if (!FindFreeSceneSlot()) return false;
  Scene()[FreeSlotIndex].Assign(item);
  return true;
}

// The use procedures of the locations outside the camp and at its edge.
UseOutcome RiverBankUse(std::string_view item);
UseOutcome BoatUse(std::string_view item);
UseOutcome MeadowUse(std::string_view item);
UseOutcome CampGateUse(std::string_view item);
UseOutcome PoolUse(std::string_view item);

// The use procedures of the locations inside the camp.
UseOutcome CampSquareUse(std::string_view item);
UseOutcome PingPongHutUse(std::string_view item);
UseOutcome DiningHallUse(std::string_view item);
UseOutcome HutUse(std::string_view item);
UseOutcome EmptyHutUse(std::string_view item);
UseOutcome PitchUse(std::string_view item);  // the football and the volleyball pitch

}  // namespace bivak
