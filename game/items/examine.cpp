// The examine command: one line about every item, the search of the boat that finds the
// scroll, and the scroll's spell.
#include <array>

#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"

namespace bivak {

namespace {

// Answers the examine command for an item that lies in the current scene or is carried.
// ExamineItem checks presence first and echoes the name, then hands the boat and the scroll to
// their own functions and looks other names up in a fixed table. Only the boat search changes
// slots and flags: it can place the scroll in the scene. The outcome is not reported back, so the
// command loop simply reads the next command.
struct ItemDescription {
  std::string_view item;
  std::string_view line;
};

// The boat and the scroll have procedures of their own.
constexpr std::array<ItemDescription, 16> kDescriptions = {{
    {kFlagpole, Mark("Tento kus dřeva se vyznačuje tím, že je zaražen do země."_k)},
    {kZdvorak, Mark("Zrovna shání někoho, kdo by si s ním zahrál \"pinec\"."_k)},
    {kAxe, Mark("Topůrko z tvrdého dřeva, kalená švédská ocel, pouze 699,- "_k)},
    {kPrimrose, Mark("Normální zelená rostlinka. Nešla by rozložit na Petra a na klíč?"_k)},
    {kMatches, Mark("SAFETY MATCHES. Efektivní podpalovací prostředek, jak jinak také."_k)},
    {kCook, Mark("Paní se zástěrou, avšak do tělocvikářky v KVORT 1 jí hodně chybí. :-)"_k)},
    {kMeat, Mark("Pěkná vepřová kýta. Pěkně sádelnatá."_k)},
    {kBakingPowder, Mark("Složení: pšeničná mouka (eeeeeh), kypřidlo (hooooh). :-o"_k)},
    {kBeer,
     Mark("Pokud je pivo správně vychlazené, objeví se nápis \"Kupujte raději minerálky\"."_k)},
    {kKvido, Mark("Zjevně se nudí (neopakuji se?)."_k)},
    {kKey, Mark("Těžko říci, ke kterému zámku patří. Doufejme, že k tomu našemu."_k)},
    {kBat, Mark("Je to pálka na ping-pong. UltraSuperMegaHyper model."_k)},
    {kShovel, Mark("Nástroj, o který se nejraději opíráš."_k)},
    {kDog, Mark("Při pohledu na jeho chrup tě napadá, že jeho majitel by měl mít zbrojní pas."_k)},
    {kDiamond, Mark("Nejtvrdší nerost. Copak ale dělá tady?"_k)},
    {kFirewood, Mark("Je z látky hořlavé. Ovšem pálit dříví je neekologické."_k)},
}};

constexpr std::string_view kUnknownItem =
    Mark("Co to sem proboha plašíš. Takový předmět v této hře není. Nespletl ses?"_k);

// The first examination finds the scroll, when there is room for it.
void SearchBoat() {
  if (WorldFlags.BoatSearched == 1) {
    WriteLine(Tr("Na boku člunu jsi objevil nápis Aurora."_k));
    return;
  }
  WriteLine(Tr("Železný člun připevněný na kladku. Na dně jsi našel listinu."_k));
  if (FindFreeSceneSlot()) {
    Scene()[FreeSlotIndex].Assign(kScroll);
    WorldFlags.BoatSearched = 1;
  } else {
    WriteLine(Tr("Je tu moc předmětů. Seber nějaký a znovu prozkoumej člun."_k));
  }
}

void ReadScroll() {
  SetTextColor(kLightCyan);
  WriteLine(Tr("Kouzlo Kterak pevný zámek otevříti:"_k));
  SetTextColor(kWhite);
  WriteLine(Tr("Na zámek ten nepoddajný třeba položiti petrklíč, prášek určený do"_k));
  WriteLine(Tr("pečiva a diamant vyrvaný z nitra země. Tyto úkony doložiti třeba"_k));
  WriteLine(Tr("kouzelnými to slovy PETKLO UPONRE TEITU pro rostlinu zelenou,"_k));
  WriteLine(Tr("PROZKO WENLA ORGRO pro prášek pečivový a DIMAN USANO KOBOI pro"_k));
  WriteText(Tr("nerost tvrdý."_k));
  SetTextColor(kDarkGrey);
  WriteText(std::string_view("                                              ", 46));
  WriteLine(Tr("Dozezo"_k));
  SetTextColor(kLightGrey);
  EndLine();
}

}  // namespace

void ExamineItem(std::string_view item) {
  // An empty name equals a free slot of either table.
  if (FindSlot(Scene(), item) == NoSlot && FindSlot(Inventory, item) == NoSlot) {
    // Translators: an item's name (context "item in a message") stands between the two pieces.
    SayRefusal({TrIn("examine", "Nemůžeš "_k), MentionedName(item),
                Tr(" prozkoumat, protože tuto věc/osobu nemáš u sebe, ani tu není."_k)});
    return;
  }
  // Translators: an item's name (context "item in a message") stands between the two pieces.
  SayParts({Tr("Prozkoumal jsi "_k), MentionedName(item), Tr("."_k)});
  if (item == kBoatItem) return SearchBoat();
  if (item == kScroll) return ReadScroll();
  for (const ItemDescription& description : kDescriptions) {
    if (description.item == item) return WriteLine(Tr(description.line));
  }
  WriteLine(Tr(kUnknownItem));
}

}  // namespace bivak
