// Each item's entries for the name a message mentions and for the words that find it.
#include "game/world/item_forms.h"

#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/translation/parser_words.h"
#include "platform/translation/translation.h"

namespace bivak {

// Both entries of an item are keyed by its Czech name, which the extraction of the texts reads
// only from a literal: the static_assert below keeps each literal the item's name.
constexpr std::array<ItemForms, kItemCount> kItemForms = {{
    // Translators: the item's name as messages mention it ("You take the axe."), where lists
    // show the entry of context "item" ("You see: an axe, the dog").
    {kFlagpole, MarkIn("item in a message", "stožár"_k),
     // Translators: the words that find the item when the player types them, between commas
     // ("axe, hatchet"); docs/translating.md, "The command reader's words".
     MarkIn("item words", "stožár"_k)},
    {kZdvorak, MarkIn("item in a message", "Zdvořáka"_k), MarkIn("item words", "Zdvořáka"_k)},
    {kAxe, MarkIn("item in a message", "sekeru"_k), MarkIn("item words", "sekeru"_k)},
    {kPrimrose, MarkIn("item in a message", "petrklíč"_k), MarkIn("item words", "petrklíč"_k)},
    {kMatches, MarkIn("item in a message", "sirky"_k), MarkIn("item words", "sirky"_k)},
    {kCook, MarkIn("item in a message", "kuchařku"_k), MarkIn("item words", "kuchařku"_k)},
    {kMeat, MarkIn("item in a message", "maso"_k), MarkIn("item words", "maso"_k)},
    {kBakingPowder, MarkIn("item in a message", "prášek do pečiva"_k),
     MarkIn("item words", "prášek do pečiva"_k)},
    {kBeer, MarkIn("item in a message", "pivo"_k), MarkIn("item words", "pivo"_k)},
    {kKvido, MarkIn("item in a message", "Kvida"_k), MarkIn("item words", "Kvida"_k)},
    {kKey, MarkIn("item in a message", "klíč"_k), MarkIn("item words", "klíč"_k)},
    {kBat, MarkIn("item in a message", "pálku"_k), MarkIn("item words", "pálku"_k)},
    {kShovel, MarkIn("item in a message", "lopatu"_k), MarkIn("item words", "lopatu"_k)},
    {kDog, MarkIn("item in a message", "psa"_k), MarkIn("item words", "psa"_k)},
    {kBoatItem, MarkIn("item in a message", "člun"_k), MarkIn("item words", "člun"_k)},
    {kScroll, MarkIn("item in a message", "listinu"_k), MarkIn("item words", "listinu"_k)},
    {kDiamond, MarkIn("item in a message", "diamant"_k), MarkIn("item words", "diamant"_k)},
    {kFirewood, MarkIn("item in a message", "dříví"_k), MarkIn("item words", "dříví"_k)},
}};

static_assert([] {
  for (const ItemForms& forms : kItemForms)
    if (forms.mentioned != forms.item || forms.words != forms.item) return false;
  return true;
}());

std::string_view MentionedName(std::string_view item) {
  const std::string_view mentioned = TrIn(kMentionedItemContext, item);
  return mentioned != item ? mentioned : ShownName(item);
}

}  // namespace bivak
