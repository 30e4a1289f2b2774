// The commands that work on items everywhere: lists, slot operations, take, drop, examine, use.
#pragma once

#include <string_view>

namespace bivak {

// A slot status that refuses the command.
inline constexpr int NoSlot = 11;
// UseSlot of a carried item is 20 + its Inventory slot; of an item lying here, its Scene slot.
inline constexpr int kCarriedSlotBase = 20;

// Results of the last item command, for the command loop and the location actions.
extern int FreeSlotIndex;  // set by FindFreeSceneSlot when it returns true
extern int TakeSlot;       // Inventory slot the item goes into, or NoSlot
extern int DropSlot;       // Scene slot the item goes into, or NoSlot
extern int UseSlot;        // where the used item is (see kCarriedSlotBase), or NoSlot
extern bool DropEndedGame;

enum class AnswerOutcome { Answered, GameOver, NoAnswer };

// Slot operations and listings.
bool FindFreeSceneSlot();
void RemoveFromInventory(std::string_view item);
void RemoveFromScene(std::string_view item);
void ListInventory();
void ListScene();
void SayBlockedWay();
// With a chance of 2 in 10 prints the ambient line; draws exactly one random number.
void AmbientEvent();

// Take.
void CheckTake(std::string_view item);
AnswerOutcome TakeAnswers(std::string_view item);
void CompleteTake(std::string_view item);

// Drop: the whole command; sets DropEndedGame.
void DropItem(std::string_view item);

// Examine.
void ExamineItem(std::string_view item);

// Use.
void CheckUse(std::string_view item);
AnswerOutcome UseAnswers(std::string_view item);
// Removes the used item from where CheckUse found it.
void ConsumeUsedItem(std::string_view item);

}  // namespace bivak
