// The shared pieces of the item commands: the free-slot search, removal by name, the inventory
// and scene listings, the blocked-way line and the ambient event.
#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/world_state.h"
#include "platform/base/random.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

int FreeSlotIndex = 0;

namespace {

void RemoveFromTable(SlotTable& table, std::string_view item) {
  // Every slot is looked at: the same name may stand in more than one.
  for (ShortString& slot : table)
    if (slot == item) slot.Clear();
}

// Slots 0-5 on the first line (slot 5 ends it), 6-10 after it, and "nic." at the end.
void ListTable(std::string_view header, const SlotTable& table) {
  WriteText(header);
  for (int slot = 0; slot < 5; ++slot) {
    if (table[slot].empty()) continue;
    WriteText(ShownName(table[slot]));
    WriteText(", ");
  }
  if (!table[5].empty()) {
    WriteText(ShownName(table[5]));
    EndLine();
  }
  for (int slot = 6; slot < kSlotCount; ++slot) {
    if (table[slot].empty()) continue;
    WriteText(ShownName(table[slot]));
    WriteText(", ");
  }
  WriteText(Tr("nic."_k));
  EndLine();
}

}  // namespace

bool FindFreeSceneSlot() {
  const int slot = FindSlot(Scene(), {});
  if (slot == NoSlot) return false;
  FreeSlotIndex = slot;
  return true;
}

void RemoveFromInventory(std::string_view item) {
  RemoveFromTable(Inventory, item);
}

void RemoveFromScene(std::string_view item) {
  RemoveFromTable(Scene(), item);
}

void ListInventory() {
  ListTable(Tr("Máš u sebe: "_k), Inventory);
}

void ListScene() {
  ListTable(Tr("Vidíš: "_k), Scene());
}

void SayBlockedWay() {
  SayRefusal({Tr("Tam jít opravdu, ale opravdu nemůžeš."_k)});
}

void AmbientEvent() {
  if (RandomBelow(10) >= 8)
    WriteLine(Tr("Kolem tebe proběhlo něco chlupatého. Zřejmě to bude Vevo Vuzavized."_k));
}

}  // namespace bivak
