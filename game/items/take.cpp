// The take command: presence and room check, the answers for things that cannot be taken,
// and the move from the Scene into the Inventory.
#include <array>

#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"

namespace bivak {

int TakeSlot = NoSlot;

namespace {

constexpr std::array<ItemAnswer, 6> kTakeAnswers = {{
    {kFlagpole, AnswerOutcome::Answered, Mark("Přece jsem říkal, že je pevně zapuštěný v zemi."_k)},
    {kCook, AnswerOutcome::Answered, Mark("\"Dem si trsnout, ne?\" \"Hlídám tu flákotu masa.\""_k)},
    {kKvido, AnswerOutcome::GameOver, Mark("\"Ty mě zveš do hospody? Tak dem.\" Tak si běžte."_k)},
    {kDog, AnswerOutcome::Answered, Mark("Moc se mu do tancování nechtělo."_k)},
    {kBoatItem, AnswerOutcome::Answered, Mark("S člunem byste byl moc nápadný. Nepovoleno."_k)},
    {kZdvorak, AnswerOutcome::Answered, Mark("Šli jste do hospody na půllitr."_k)},
}};

}  // namespace

void CheckTake(std::string_view item) {
  TakeSlot = NoSlot;
  if (FindSlot(Scene(), item) == NoSlot) {
    // Translators: an item's name (context "item in a message") stands between the two pieces.
    SayRefusal({Tr("Lituji, ale "_k), MentionedName(item), Tr(" tu nikde nevidím."_k)});
  } else {
    TakeSlot = FindSlot(Inventory, {});
    if (TakeSlot == NoSlot)
      // Translators: an item's name (context "item in a message") stands between the two pieces.
      SayRefusal({Tr("Nemáš u sebe místo, aby sis "_k), MentionedName(item), Tr(" uschoval."_k)});
  }
  // Tested after the search: an empty name equals every free slot.
  if (item.empty()) {
    SayRefusal({Tr(kNoItemToTake)});
    TakeSlot = NoSlot;
  }
}

AnswerOutcome TakeAnswers(std::string_view item) {
  // Translators: an item's name (context "item in a message") stands between the two pieces.
  SayParts({Tr("Vezmi "_k), MentionedName(item), Tr("."_k)});
  return GiveItemAnswer(kTakeAnswers, item);
}

void CompleteTake(std::string_view item) {
  if (TakeSlot < 0 || TakeSlot >= kSlotCount) return;  // CheckTake refused
  Inventory[TakeSlot].Assign(item);
  RemoveFromScene(item);
  // Translators: an item's name (context "item in a message") stands between the two pieces.
  SayParts({Tr("Vzal jsi "_k), MentionedName(item), Tr("."_k)});
  if (item == kScroll) WorldFlags.ScrollCarried = 1;
}

}  // namespace bivak
