// The twelve locations as one table: descriptions, surroundings, exits lines and the map.
#include "game/world/locations.h"

#include <array>
#include <string_view>

#include "game/command_loop.h"
#include "game/items/item_commands.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

// Up to three lines of text; an unused line is empty (no printed line of a location is).
using TextLines = std::array<std::string_view, 3>;

// One row of the constant map table. DescribeLocation prints a row's texts and Neighbour reads its
// exits, both through RecordOf. Nothing here changes during play: what varies is the world flag
// that variant_flag selects and the items in the Scene, which EnterLocation loads and MoveTo and
// LookAround save.
struct LocationRecord {
  // The flag that chooses the description: 0 gives `description`, any other value
  // `changed_description`. nullptr for a location whose description never changes.
  std::int16_t WorldFlagTable::*variant_flag;
  // Held as marked Czech text and translated only when WriteLines prints it, which lets the whole
  // table be built at compile time.
  TextLines description;
  // Replaces `description` completely, so it must repeat whatever still holds. The meadow's text,
  // for example, names the dandelions again and changes only the pen. It is left empty where
  // variant_flag is nullptr.
  TextLines changed_description;
  // Printed after either description. When it is empty, as for the pool, the scene list follows
  // directly.
  TextLines surroundings;
  // Written by hand beside `exits`, and no check compares the two, so a changed way needs both
  // edited.
  std::string_view exits_line;
  // Neighbours in the order west, north, east, south; kBlocked where there is no way.
  std::array<LocationId, kDirectionCount> exits;
};

// Indexed by LocationId - 1.
constexpr std::array<LocationRecord, kLocationCount> kLocations = {{
    // CampGate (1)
    {nullptr,
     {Mark("Stojíme před vchodem do tábora. Dvě skupiny skautíků právě táhnou veslici"_k),
      Mark("s pádly k řece."_k)},
     {},
     {Mark("Na severu je tábor, na jihu bazén, na západě volejbalové hřiště"_k),
      Mark("a na východě louka."_k)},
     Mark("Můžeš jít na západ, sever, východ nebo na jih."_k),
     {kVolleyballPitch, kCampSquare, kMeadow, kPool}},
    // Pool (2)
    {nullptr,
     {Mark("Stojíme před bazénem, který je zavřený. Kolem postávají reptající smečky"_k),
      Mark("táborníků. Rádi by se osvěžili."_k)},
     {},
     {},
     Mark("Můžeš jít pouze na sever."_k),
     {kBlocked, kCampGate, kBlocked, kBlocked}},
    // CampSquare (3)
    {nullptr,
     {Mark("Jsme na prostranství v táboře. Stojíme u stožáru. Na lavičce sedí babky a"_k),
      Mark("klevetí o ztraceném klíči a vlivu slunečního záření na chování žížaly na"_k),
      Mark("rybářském háčku."_k)},
     {},
     {Mark("Na severu je ping-pongová chata, na jihu vchod do tábora a na západě jídelna."_k)},
     Mark("Můžeš jít na sever, na jih nebo na západ."_k),
     {kDiningHall, kPingPongHut, kBlocked, kCampGate}},
    // PingPongHut (4)
    {&WorldFlagTable::RivalGone,
     {Mark("Jsme v ping-pongové chatě. Je zvláštní, že tu je pouze Tonda Zdvořák a"_k),
      Mark("pinká si o stěnu."_k)},
     {Mark("Jsme v ping-pongové chatě. Je tu úplně prázdno. Všude leží poházené pálky."_k),
      Mark("Ve stěně je díra ve tvaru lidského těla."_k)},
     {},
     Mark("Můžeš jít pouze na jih."_k),
     {kBlocked, kBlocked, kBlocked, kCampSquare}},
    // VolleyballPitch (5)
    {nullptr,
     {Mark("Jsme na volejbalovém hřišti. Dvě bandy lidí se snaží chytit míč, ale moc"_k),
      Mark("se jim to nedaří."_k)},
     {},
     {Mark("Na severu je jídelna, na západě fotbalové hřiště a na východě vchod do tábora."_k)},
     Mark("Můžeš jít na sever, na západ nebo na východ."_k),
     {kFootballPitch, kDiningHall, kCampGate, kBlocked}},
    // FootballPitch (6)
    {nullptr,
     {Mark("Jsme na fotbalovém hřišti. Deset bláznů pobíhá za něčím kulatým a další dva"_k),
      Mark("se na to dívají. Copak to asi dělají?"_k)},
     {},
     {Mark("Na severu je chata a na východě volejbalové hřiště."_k)},
     Mark("Můžeš jít na sever nebo na východ."_k),
     {kBlocked, kHut, kVolleyballPitch, kBlocked}},
    // DiningHall (7)
    {&WorldFlagTable::KitchenFire,
     {Mark("Nacházíme se v jídelně. Kuchařka právě vaří večeři - momentálně vaří maso a"_k),
      Mark("buzeruje uklízečku, aby nepodpálila dům."_k)},
     {Mark("Nacházíme se v jídelně. Kuchařka a uklízečka jsou zaměstnané hašením ohně."_k)},
     {Mark("Na západě je chata, na východě tábor a na jihu volejbalové hřiště."_k)},
     Mark("Můžeš jít na západ, na východ nebo na jih."_k),
     {kHut, kBlocked, kCampSquare, kVolleyballPitch}},
    // Hut (8)
    {&WorldFlagTable::DwellerDrunk,
     {Mark("Nyní se nacházíme v chatce. Jejím obyvatelem je v tuto chvíli pouze Kvido,"_k),
      Mark("který nožem ořezává postele."_k)},
     {Mark("Nyní se nacházíme v chatce. Její obyvatel Kvido leží zmoženě na posteli."_k)},
     {Mark("Na západě je další chata, na východě jídelna a na jihu fotbalové hřiště."_k)},
     Mark("Můžeš jít na západ, na východ nebo na jih."_k),
     {kEmptyHut, kBlocked, kDiningHall, kFootballPitch}},
    // EmptyHut (9)
    {nullptr,
     {Mark("Jsme v druhé chatě, která je zcela prázdná. Pavouk tu rozhazuje své sítě,"_k),
      Mark("červotoč žere dřevo a rez zachvacuje železo."_k)},
     {},
     {},
     Mark("Můžeš jít pouze na východ."_k),
     {kBlocked, kBlocked, kHut, kBlocked}},
    // Meadow (10)
    {&WorldFlagTable::DogGone,
     {Mark("Jsme na louce. Kvetou tu pampelišky, občas nějaká kopřiva. V blízké ohradě"_k),
      Mark("pobíhá pes. Sem a tam, sem a tam, sem a tam..."_k)},
     {Mark("Jsme na louce. Kvetou tu pampelišky, občas nějaká kopřiva. Ohrada zeje"_k),
      Mark("prázdnotou, nepočítáme-li psí bobky."_k)},
     {Mark("Na jihu je řeka s člunem, na západě vchod do tábora."_k)},
     Mark("Můžeš jít na západ nebo na jih."_k),
     {kCampGate, kBlocked, kBlocked, kBoat}},
    // Boat (11)
    {nullptr,
     {Mark("Jsi ve člunu. Slouží pro přepravu nákladu, osob, opilců, turistů a jiných"_k),
      Mark("člověko-lidí. Pod vodou se občas mihne rybka nebo atomová ponorka."_k)},
     {},
     {Mark("Na severu je břeh, na němž leží tábor, na jihu břeh, na kterém jsi začínal."_k)},
     Mark("Můžeš jít na sever nebo na jih."_k),
     {kBlocked, kMeadow, kBlocked, kRiverBank}},
    // RiverBank (12)
    {&WorldFlagTable::TreesFelled,
     {Mark("Stojíš na břehu řeky mezi nádhernými vzrostlými stromy. Na některých visí i"_k),
      Mark("ptačí budky, občas dokonce i úspěšní podnikatelé."_k)},
     {Mark("Stojíš mezi pahýly exstromů. Nad tebou krouží tlupy vyděšených ptáků, kteří"_k),
      Mark("pomalu usedají k mrtvolám podnikatelů."_k)},
     {},
     Mark("Můžeš jít pouze na sever."_k),
     {kBlocked, kBoat, kBlocked, kBlocked}},
}};

// Indexed by the Direction values 0 to 3, so the entries must follow that enum's order: west (0)
// gives east (2), north (1) gives south (3), and back. Any other index is out of range.
constexpr Direction Opposite(int direction) {
  constexpr std::array<Direction, kDirectionCount> kOpposite = {
      Direction::kEast, Direction::kSouth, Direction::kWest, Direction::kNorth};
  return kOpposite[direction];
}

// Every way on the map leads back the way it came.
constexpr bool EveryExitHasItsWayBack() {
  // Location numbers start at 1 because 0 is kBlocked, hence the `- 1` at each table access.
  for (int from = 1; from <= kLocationCount; ++from) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      const LocationId to = kLocations[from - 1].exits[direction];
      // Has to come before the next line, where a blocked exit would index the table at -1.
      if (to == kBlocked) continue;
      // For example, west of the camp gate (1) is the volleyball pitch (5), whose east exit must
      // be 1 again.
      if (kLocations[to - 1].exits[static_cast<int>(Opposite(direction))] != from) return false;
    }
  }
  return true;
}
// Evaluated at compile time, so a one-way exit or a mistyped neighbour in the table stops the
// build.
static_assert(EveryExitHasItsWayBack());

// Expects 1 to 12 and does not check it: kBlocked would read before the table. The reference stays
// valid for the whole run.
const LocationRecord& RecordOf(LocationId location) {
  return kLocations[location - 1];
}

// Skips the unused entries of the fixed three, which would otherwise come out as blank lines. An
// entirely empty set prints nothing.
void WriteLines(const TextLines& lines) {
  for (std::string_view line : lines)
    if (!line.empty()) WriteLine(Tr(line));
}

}  // namespace

// Callers must test the result for kBlocked before handing it to MoveTo, which accepts its target
// unchecked.
LocationId Neighbour(LocationId location, Direction direction) {
  return RecordOf(location).exits[static_cast<int>(direction)];
}

// Reads the flags afresh on each call, so a puzzle solved since the last visit shows at once. Once
// TreesFelled is 1, for example, the river bank is described by its stumps.
void DescribeLocation(LocationId location) {
  const LocationRecord& record = RecordOf(location);
  // The nullptr test must come first, since reading a flag through a null member pointer is
  // undefined.
  const bool changed = record.variant_flag != nullptr && WorldFlags.*record.variant_flag != 0;
  WriteLines(changed ? record.changed_description : record.description);
  WriteLines(record.surroundings);
  // Takes no location, so the Scene must already hold this location's items when DescribeLocation
  // is called.
  ListScene();
  WriteLine(Tr(record.exits_line));
}

// Loading comes first because the description lists the Scene. It overwrites all 11 slots, so
// changes not saved beforehand are lost.
Destination EnterLocation(LocationId location) {
  LoadScene(location);
  ClearScreen();
  DescribeLocation(location);
  return CommandLoop(location);
}

// Going from the camp gate to the pool copies the Scene into LocationStore[1] before the pool's
// items replace it. It returns a Destination and does not enter the target itself, so a long walk
// does not nest one command loop in another.
Destination MoveTo(LocationId current, LocationId target) {
  SaveScene(current);
  return GoToLocation(target);
}

// The save matters although the player stays: entering again reloads the Scene from the store, so
// without it a diamond just dug up would vanish and a dog sent away would be back.
Destination LookAround(LocationId location) {
  SaveScene(location);
  return GoToLocation(location);
}

}  // namespace bivak
