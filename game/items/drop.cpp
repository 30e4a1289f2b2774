// The drop command: the answers for persons and fixed things first, then the presence and room
// check and the move from the Inventory into the Scene.
#include <array>

#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"

namespace bivak {

int DropSlot = NoSlot;
bool DropEndedGame = false;

namespace {

constexpr std::array<ItemAnswer, 5> kDropAnswers = {{
    {kZdvorak, AnswerOutcome::GameOver,
     Mark("\"Ale, nech toho. Tu máš,\" řekl Tonda a poslal ti jednu do nosu."_k)},
    {kCook, AnswerOutcome::GameOver,
     Mark("Skočil jsi po kuchařce, ale špatně jsi si to vypočítal a skončil jsi v kotli."_k),
     Mark("Večer si všichni pochvalovali, že tak dobré maso ještě nejedli."_k)},
    {kFlagpole, AnswerOutcome::Answered,
     Mark("Stožár je pevně zapuštěný v zemi. Nepodařilo se ti ho vyvrátit."_k)},
    {kKvido, AnswerOutcome::Answered, Mark("Tak to vám nedovolím. To už je na mně moc."_k)},
    {kDog, AnswerOutcome::GameOver,
     Mark("Vaše zoofilní choutky mě znechucují. Pejsek Vám ukousl ruku."_k)},
}};

// The echo of every drop and the answers, before any check.
AnswerOutcome DropAnswers(std::string_view item) {
  // Translators: an item's name (context "item in a message") stands between the two pieces.
  SayParts({Tr("Polož "_k), MentionedName(item),
            // Translators: ends this echo and the done drop ("Položil jsi " + name) alike, so
            // that a language whose verb ends the sentence can close both with it.
            TrIn("drop", "."_k)});
  return GiveItemAnswer(kDropAnswers, item);
}

// Sets DropSlot to the free Scene slot for a carried item, or NoSlot after a refusal.
void CheckDrop(std::string_view item) {
  DropSlot = NoSlot;
  if (FindSlot(Inventory, item) == NoSlot) {
    // Translators: an item's name (context "item in a message") stands between the two pieces.
    SayRefusal({Tr("Ale "_k), MentionedName(item), Tr(" přece u sebe nemáš."_k)});
  } else {
    DropSlot = FindSlot(Scene(), {});
    if (DropSlot == NoSlot)
      // Translators: an item's name (context "item in a message") stands between the two pieces.
      SayRefusal({Tr("Zrovna tady není místo pro "_k), MentionedName(item), Tr("."_k)});
  }
  // Tested after the search: an empty name equals every free slot.
  if (item.empty()) {
    SayRefusal({Tr(kNoItemToDrop)});
    DropSlot = NoSlot;
  }
}

}  // namespace

void DropItem(std::string_view item) {
  DropEndedGame = false;
  switch (DropAnswers(item)) {
    case AnswerOutcome::Answered:
      return;
    case AnswerOutcome::GameOver:
      DropEndedGame = true;
      return;
    case AnswerOutcome::NoAnswer:
      break;
  }
  CheckDrop(item);
  if (DropSlot == NoSlot) return;
  Scene()[DropSlot].Assign(item);
  RemoveFromInventory(item);
  // Translators: an item's name (context "item in a message") stands between the two pieces;
  // the closing one is the echo's (context "drop").
  SayParts({Tr("Položil jsi "_k), MentionedName(item), TrIn("drop", "."_k)});
  if (item == kScroll) WorldFlags.ScrollCarried = 0;
  AmbientEvent();
}

}  // namespace bivak
