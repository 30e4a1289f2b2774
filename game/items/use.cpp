// The use command's steps that are the same everywhere: where the item is, and the answers for
// using persons, the dog, the boat and the scroll. What an item does at a place is the
// location's use action.
#include <array>

#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

int UseSlot = NoSlot;

namespace {

constexpr std::array<ItemAnswer, 6> kUseAnswers = {{
    {kZdvorak, AnswerOutcome::GameOver, Mark("Vůbec se mu to nelíbilo a tak tě prohodil oknem."_k)},
    {kCook, AnswerOutcome::Answered, Mark("Ještě příliš neojetá. Gumy zimní, sem tam i řetězy."_k)},
    {kKvido, AnswerOutcome::Answered, Mark("A k čemu byste ho chtěl použít?!"_k)},
    {kDog, AnswerOutcome::GameOver,
     Mark("Použil jsi psa na svou nohu (nakopl jsi ho). Ukousl ti palec."_k)},
    {kBoatItem, AnswerOutcome::GameOver,
     Mark("Se člunem jsi doplul až do Hamburku, kde tě vylovili mexičtí celníci."_k)},
    {kScroll, AnswerOutcome::Answered,
     Mark("V listině je pouze seznam přísad. Použijte právě je."_k)},
}};

}  // namespace

void CheckUse(std::string_view item) {
  // The Scene first: an item lying here counts as lying here even when one is carried too.
  UseSlot = FindSlot(Scene(), item);
  if (UseSlot == NoSlot) {
    const int carried = FindSlot(Inventory, item);
    if (carried != NoSlot) UseSlot = kCarriedSlotBase + carried;
  }
  if (UseSlot == NoSlot)
    // Translators: an item's name (context "item in a message") stands between the two pieces.
    SayRefusal({TrIn("use", "Nemůžeš "_k), MentionedName(item),
                Tr(" použít, protože tuto věc/osobu nemáš u sebe, ani tu není."_k)});
  // Tested after the search: an empty name equals every free slot.
  if (item.empty()) {
    SayRefusal({Tr(kNoItemToUse)});
    UseSlot = NoSlot;
  }
}

AnswerOutcome UseAnswers(std::string_view item) {
  // Translators: an item's name (context "item in a message") stands between the two pieces.
  SayParts({Tr("Použij "_k), MentionedName(item), Tr("."_k)});
  return GiveItemAnswer(kUseAnswers, item);
}

void ConsumeUsedItem(std::string_view item) {
  if (UseSlot >= kCarriedSlotBase)
    RemoveFromInventory(item);
  else if (UseSlot >= 0 && UseSlot < kSlotCount)
    RemoveFromScene(item);
}

}  // namespace bivak
