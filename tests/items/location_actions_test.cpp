// The locations' hooks: every use action with its lines and effects, every death, the guards
// that refuse a take, and the default answer.
#include <gtest/gtest.h>

#include "tests/items/item_test_support.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// Plays single commands against the hooks of the locations and compares the exact text, the way
// the command ended, the slot tables and the world flags. Rows feed two parameterised tests: a use
// row is laid out by Prepare, typed by RunUse and read back through TakePrinted and
// ExpectTablesAfter, while a guard row is tried twice, before and after its flag is set. Plain
// fixture tests cover what one command cannot show, such as repeated use. Scene, Inventory and
// WorldFlags are shared state, so the tests rely on the fixture's SetUp to empty them.
constexpr std::string_view kDrunk = "Ožral ses jako prase. Trvalo hodiny, než ses vzpamatoval.\n";
// Differs from kDrunk in one place: a comma and a small letter where the other starts a new
// sentence. The camp gate, the pool and the camp square expect this form and the other drinking
// rows expect kDrunk, so merging the two would break rows of one kind.
constexpr std::string_view kDrunkComma =
    "Ožral ses jako prase, trvalo hodiny, než ses vzpamatoval.\n";
// Colour 11 is set before the text and 7 comes back after the line end, so {7} stands behind the
// newline. A hook that restored the colour before ending the line would not match.
constexpr std::string_view kNoUse = "{11}Použití této věci zde nemá smysl.\n{7}";

// Returns an owned string because two string_views cannot be joined with +. Parts left out default
// to empty views and add nothing, and the result can be extended further with +.
std::string S(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  return std::string(a) + std::string(b) + std::string(c);
}

// A use command, and a check of the flags it leaves (none when null).
struct UseCase {
  // Has braces of its own in each row: a lambda inside them is set_flags, which prepares the
  // world, and one after them is flags_after, which checks it. The two have different signatures,
  // so a lambda on the wrong side of the brace does not compile.
  CommandCase command;
  // A plain function pointer, so a row can pass a lambda only if it captures nothing. It answers
  // with a single yes or no, so a failure names the row but not the flag value that was found.
  bool (*flags_after)(const WorldFlagTable& flags) = nullptr;
};

// WithParamInterface adds just the parameter, which lets the fixture of the TEST_F tests serve
// here as well. SetUp runs before each row, so no row sees the slots or flags left by another.
class LocationUseTest : public ItemTest, public ::testing::WithParamInterface<UseCase> {};

// Prepare has to come before the command and TakePrinted after it, since it hands over what was
// printed since the last read. The text is compared whole, so an additional line, a missing colour
// change or a different line end fails the row. EXPECT instead of ASSERT lets one run report a
// wrong ending, wrong text and wrong tables together.
TEST_P(LocationUseTest, PrintsItsLinesAndDoesItsEffect) {
  const CommandCase& c = GetParam().command;
  Prepare(c);
  EXPECT_EQ(RunUse(c.here, c.item), c.ended) << c.title;
  EXPECT_EQ(TakePrinted(), c.printed) << c.title;
  // Columns left at "-" are not compared, so the rows that end in death show nothing about what
  // the tables hold afterwards.
  ExpectTablesAfter(c);
  // Null is tested first because calling through a null function pointer is undefined; rows
  // without a flag check stop after the tables.
  if (GetParam().flags_after != nullptr) {
    EXPECT_TRUE(GetParam().flags_after(WorldFlags)) << "flags: " << c.title;
  }
}

// Expected both when the diamond is placed and when the Scene is full, where one more line
// follows. The text alone therefore does not show success; the rows tell the two apart by the
// slots and by DiamondDug.
const std::string kDigLines =
    S("Použij lopatu.\nOpřel ses o lopatu. Jelikož to k ničemu nevedlo, rozhodl jsi se přiložit\n",
      "ruku k dílu. Rozbagroval jsi skoro celý břeh.\nNakonec jsi vyhrabal diamant.\n");
// Shared by felling with room and without. TreesFelled becomes 1 in both, and a full Scene just
// adds the request to pick something up. Being a std::string and not a view, it can be extended
// with + in the row.
const std::string kFellLines =
    S("Použij sekeru.\nRoztočil jsi sekeru nad hlavou a jal ses kácet okolní stromy.\n",
      "Hrůzou se skácel i hajný.\nNakácel jsi slušnou hromadu dříví.\n");

// Expected with the dog present and with DogGone at 1: on the meadow the axe ends the game either
// way, so neither text nor ending depends on that flag.
const std::string kDogAxedLines =
    "Použij sekeru.\nNačtvrtil jsi psa a prodal ho v blízké hospodě. Ochránci zvířat na to "
    "však\npřišli a ty si teď lebedíš v chládku.\n";
// Expected with the dog there and after it has gone. In both cases maso leaves the Inventory, and
// lopatu in slot 0 stays where it is.
const std::string kDogFedLines =
    "Použij maso.\nHodil jsi psovi maso. Ten se nažral jako prase a odtáhl do boudy.\n";
// Needs WoodLaid at 1 beforehand; at 0 the same command burns the hall down and ends the game. The
// sirky are gone afterwards whether they were carried or lying in the Scene.
const std::string kLightWoodLines =
    "Použij sirky.\nPodpálil jsi dříví. Kuchařka i uklízečka ihned přispěchaly oheň uhasit.\n"
    "Sirky jsi radši zahodil, aby tě nakonec ještě nezavřeli.\n";
// A full Scene expects these same lines, followed by a complaint about too many things. WoodLaid
// becomes 1 in both cases, but a carried piece leaves the Inventory only when a slot of the Scene
// could take it.
const std::string kLayWoodLines = "Použij dříví.\nDo rohu jsi položil dříví. Copak bude dál?\n";

// New things go to the lowest free slot: with pivo in slot 0, diamant lands in slot 1. A full
// Scene treats the two tools differently: the shovel leaves DiamondDug at 0, so the dig can be
// repeated, while the axe sets TreesFelled to 1 although no wood was placed. WoodLaid at 1 stops
// the felling. Things need not be carried: on the meadow lopatu is used while it lies beside the
// dog, where taking it would be refused. Titles become test names through CaseName, so they must
// stay distinct within a suite.
INSTANTIATE_TEST_SUITE_P(
    Outside, LocationUseTest,
    ::testing::Values(
        UseCase{{"river bank: the shovel digs up the diamond",
                 kRiverBank,
                 {"pivo"},
                 {"lopatu"},
                 "lopatu",
                 kDigLines,
                 Ended::kNo,
                 "pivo|diamant|||||||||",
                 "lopatu||||||||||"},
                [](const WorldFlagTable& f) { return f.DiamondDug == 1; }},
        UseCase{{"river bank: no room for the diamond",
                 kRiverBank,
                 {"*"},
                 {"lopatu"},
                 "lopatu",
                 kDigLines + "Není tu místo. Zkus něco sebrat a znovu použít lopatu.\n",
                 Ended::kNo,
                 kStones},
                [](const WorldFlagTable& f) { return f.DiamondDug == 0; }},
        UseCase{{"river bank: the diamond is dug only once",
                 kRiverBank,
                 {},
                 {"lopatu"},
                 "lopatu",
                 S("Použij lopatu.\n", kNoUse),
                 Ended::kNo,
                 "||||||||||",
                 "-",
                 [](WorldFlagTable& f) { f.DiamondDug = 1; }}},
        UseCase{{"river bank: the axe fells trees for wood",
                 kRiverBank,
                 {"dříví"},
                 {"sekeru"},
                 "sekeru",
                 kFellLines,
                 Ended::kNo,
                 "dříví|dříví|||||||||"},
                [](const WorldFlagTable& f) { return f.TreesFelled == 1; }},
        UseCase{{"river bank: the axe fells trees with no room for wood",
                 kRiverBank,
                 {"*"},
                 {"sekeru"},
                 "sekeru",
                 kFellLines + "Není tu místo. Zkus něco sebrat a znovu použít sekeru.\n",
                 Ended::kNo,
                 kStones},
                [](const WorldFlagTable& f) { return f.TreesFelled == 1; }},
        UseCase{{"river bank: no felling once wood is laid",
                 kRiverBank,
                 {},
                 {"sekeru"},
                 "sekeru",
                 S("Použij sekeru.\n", kNoUse),
                 Ended::kNo,
                 "||||||||||",
                 "-",
                 [](WorldFlagTable& f) { f.WoodLaid = 1; }},
                [](const WorldFlagTable& f) { return f.TreesFelled == 0; }},
        UseCase{{"river bank: beer",
                 kRiverBank,
                 {},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "-",
                 "||||||||||"}},
        UseCase{{"boat: the axe sinks it",
                 kBoat,
                 {"člun"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nSekerou jsi do člunu udělal díru. A co čert nechtěl. Pod lodí "
                 "byla náhodou\nhloubka 20 metrů. Utopil jsi člun i sebe.\n",
                 Ended::kGameOver}},
        UseCase{{"boat: matches",
                 kBoat,
                 {"člun"},
                 {"sirky"},
                 "sirky",
                 "Použij sirky.\nSnad nechceš s tou lodí shořet? To ti nedovolím.\n",
                 Ended::kNo,
                 "-",
                 "sirky||||||||||"}},
        UseCase{{"boat: beer",
                 kBoat,
                 {"člun", "pivo"},
                 {},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "člun||||||||||"}},
        UseCase{{"meadow: the axe",
                 kMeadow,
                 {"lopatu", "psa"},
                 {"sekeru"},
                 "sekeru",
                 kDogAxedLines,
                 Ended::kGameOver}},
        UseCase{{"meadow: the axe after the dog has gone",
                 kMeadow,
                 {"lopatu"},
                 {"sekeru"},
                 "sekeru",
                 kDogAxedLines,
                 Ended::kGameOver,
                 "-",
                 "-",
                 [](WorldFlagTable& f) { f.DogGone = 1; }}},
        UseCase{{"meadow: meat sends the dog away",
                 kMeadow,
                 {"lopatu", "psa"},
                 {"maso"},
                 "maso",
                 kDogFedLines,
                 Ended::kNo,
                 "lopatu||||||||||",
                 "||||||||||"},
                [](const WorldFlagTable& f) { return f.DogGone == 1; }},
        UseCase{{"meadow: beer sends the dog away",
                 kMeadow,
                 {"lopatu", "psa"},
                 {"pivo"},
                 "pivo",
                 "Použij pivo.\nOžral jsi psa. Chudák, kolébá se po ohradě a naráží do všeho "
                 "možného.\nNakonec se mu podařilo dorazit do boudy, kde se svalil jako žok.\n",
                 Ended::kNo,
                 "lopatu||||||||||",
                 "||||||||||"},
                [](const WorldFlagTable& f) { return f.DogGone == 1; }},
        UseCase{{"meadow: meat after the dog has gone is still used up",
                 kMeadow,
                 {"lopatu"},
                 {"maso"},
                 "maso",
                 kDogFedLines,
                 Ended::kNo,
                 "lopatu||||||||||",
                 "||||||||||",
                 [](WorldFlagTable& f) { f.DogGone = 1; }}},
        UseCase{{"meadow: the shovel",
                 kMeadow,
                 {"lopatu", "psa"},
                 {},
                 "lopatu",
                 "Použij lopatu.\nPřekopal jsi celou louku, ale nic jsi nenašel.\n",
                 Ended::kNo,
                 "lopatu|psa|||||||||"}},
        UseCase{{"camp gate: the axe",
                 kCampGate,
                 {},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nZaútočil jsi na skautíky. Všichni se okamžitě chopili pádel. "
                 "Raději\nje neprovokuj.\n"}},
        UseCase{{"camp gate: the shovel",
                 kCampGate,
                 {},
                 {"lopatu"},
                 "lopatu",
                 "Použij lopatu.\nPřekopal jsi zem, ale kromě žížal jsi nic nenašel.\n"}},
        UseCase{{"camp gate: beer, with a comma",
                 kCampGate,
                 {},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunkComma),
                 Ended::kNo,
                 "-",
                 "||||||||||"}},
        UseCase{{"camp gate: anything else",
                 kCampGate,
                 {},
                 {"sirky"},
                 "sirky",
                 S("Použij sirky.\n", kNoUse),
                 Ended::kNo,
                 "-",
                 "sirky||||||||||"}},
        UseCase{{"pool: the axe",
                 kPool,
                 {},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nPokusil ses rozmlátit zámek, ale správce bazénu tě zarazil. "
                 "Tohle ti nevyšlo.\n"}},
        UseCase{{"pool: the shovel",
                 kPool,
                 {},
                 {"lopatu"},
                 "lopatu",
                 "Použij lopatu.\nPokusil ses podhrabat, ale narazil jsi jen na skálu a mrtvolu "
                 "tchýně.\n"}},
        UseCase{{"pool: the key wins",
                 kPool,
                 {},
                 {"klíč"},
                 "klíč",
                 "Použij klíč.\nS vítězoslavným výrazem ve tváři jsi došel ke vrátkům a odemkl "
                 "je.\n",
                 Ended::kWin},
                [](const WorldFlagTable& f) { return f.PoolOpened == kOpenedByKey; }},
        UseCase{{"pool: beer, with a comma",
                 kPool,
                 {"pivo"},
                 {},
                 "pivo",
                 S("Použij pivo.\n", kDrunkComma),
                 Ended::kNo,
                 "||||||||||"}}),
    [](const auto& info) { return CaseName(info.param.command.title); });

// Flags, not the things in view, choose the answer. Matches are fatal with dříví lying there but
// WoodLaid at 0; at 1 they work even with no wood in the Scene. Lighting clears dříví from Scene
// slots 1 and 3, yet the piece in Inventory slot 1 stays. Laying wood that already lies there
// turns one piece into two. In the hut, beer sets DwellerDrunk, which makes the axe harmless
// instead of fatal, and the next beer goes to the player. Beer for Tonda is used up but leaves
// RivalGone at 0; the match is what sets it.
INSTANTIATE_TEST_SUITE_P(
    InTheCamp, LocationUseTest,
    ::testing::Values(
        UseCase{{"camp square: the axe fells the flagpole on you",
                 kCampSquare,
                 {"stožár"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nPodsekl jsi stožár. Ten na tebe spadl. Odpočívej v pokoji.\n",
                 Ended::kGameOver}},
        UseCase{{"camp square: the shovel",
                 kCampSquare,
                 {"stožár"},
                 {"lopatu"},
                 "lopatu",
                 "Použij lopatu.\nPomocí lopaty jsi vyhrabal krtka z jeho doupěte.\n"}},
        UseCase{{"camp square: beer, with a comma",
                 kCampSquare,
                 {"stožár"},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunkComma),
                 Ended::kNo,
                 "stožár||||||||||",
                 "||||||||||"}},
        UseCase{{"ping-pong hut: the axe before the match",
                 kPingPongHut,
                 {"Zdvořáka", "sekeru"},
                 {},
                 "sekeru",
                 "Použij sekeru.\n\"Nech tu sekeru ležet, nebo tě praštím pálkou.\"\n"}},
        UseCase{{"ping-pong hut: the axe after the match",
                 kPingPongHut,
                 {"", "sekeru"},
                 {},
                 "sekeru",
                 "Použij sekeru.\nRozštípal jsi stoly a udělal jsi pořádný \"burdel.\" Co s tem "
                 "budem robit?\n",
                 Ended::kNo,
                 "|sekeru|||||||||",
                 "-",
                 [](WorldFlagTable& f) { f.RivalGone = f.PingPongPlayed = 1; }}},
        UseCase{{"ping-pong hut: the match",
                 kPingPongHut,
                 {"Zdvořáka", "sekeru"},
                 {"pálku"},
                 "pálku",
                 "Použij pálku.\nZahrál sis s Tondou ping-pong a totálně jsi ho rozdrtil. Tonda "
                 "hanbou\nproběhl zdí, zapomněl si tu i svoji sekeru.\n",
                 Ended::kNo,
                 "|sekeru|||||||||",
                 "pálku||||||||||"},
                [](const WorldFlagTable& f) { return f.RivalGone == 1 && f.PingPongPlayed == 1; }},
        UseCase{{"ping-pong hut: the bat after the match",
                 kPingPongHut,
                 {"", "sekeru", "pálku"},
                 {},
                 "pálku",
                 "Použij pálku.\nNa zkoušku sis ještě párkrát pinkl o stěnu.\n",
                 Ended::kNo,
                 "|sekeru|pálku||||||||",
                 "-",
                 [](WorldFlagTable& f) { f.RivalGone = f.PingPongPlayed = 1; }}},
        UseCase{{"ping-pong hut: beer for Tonda",
                 kPingPongHut,
                 {"Zdvořáka", "sekeru"},
                 {"pivo"},
                 "pivo",
                 "Použij pivo.\n\"Joj, díky za pivko,\" řekl Tonda a hlasitě si říhnul.\n",
                 Ended::kNo,
                 "Zdvořáka|sekeru|||||||||",
                 "||||||||||"},
                [](const WorldFlagTable& f) { return f.RivalGone == 0; }},
        UseCase{{"ping-pong hut: beer after the match",
                 kPingPongHut,
                 {"", "sekeru"},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "-",
                 "||||||||||",
                 [](WorldFlagTable& f) { f.RivalGone = f.PingPongPlayed = 1; }}},
        UseCase{{"dining hall: the axe before the fire",
                 kDiningHall,
                 {"kuchařku", "maso"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\n\"Moc se tu tou sekerou neohánějte. Maso nevydám.\"\n"}},
        UseCase{{"dining hall: the axe after the fire",
                 kDiningHall,
                 {"kuchařku", "maso"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nUdělal jsi z jídelny kůlničku na dříví. Zavřeli tě za zničení "
                 "socialistického\nmajetku.\n",
                 Ended::kGameOver,
                 "-",
                 "-",
                 [](WorldFlagTable& f) { f.KitchenFire = 1; }}},
        UseCase{{"dining hall: matches without laid wood",
                 kDiningHall,
                 {"kuchařku", "dříví"},
                 {"sirky"},
                 "sirky",
                 "Použij sirky.\nPodpálil jsi celou jídelnu, v níž jsi nakonec uhořel. To "
                 "poslední, co jsi\nuslyšel, byla slova kuchařky: \"Jako bych to neříkala.\"\n",
                 Ended::kGameOver}},
        UseCase{{"dining hall: matches light the laid wood",
                 kDiningHall,
                 {"kuchařku", "dříví", "maso", "dříví"},
                 {"sirky", "dříví"},
                 "sirky",
                 kLightWoodLines,
                 Ended::kNo,
                 "kuchařku||maso||||||||",
                 "|dříví|||||||||",
                 [](WorldFlagTable& f) { f.WoodLaid = 1; }},
                [](const WorldFlagTable& f) { return f.KitchenFire == 1; }},
        UseCase{{"dining hall: matches lying here, no wood here",
                 kDiningHall,
                 {"kuchařku", "sirky"},
                 {},
                 "sirky",
                 kLightWoodLines,
                 Ended::kNo,
                 "kuchařku||||||||||",
                 "||||||||||",
                 [](WorldFlagTable& f) { f.WoodLaid = 1; }},
                [](const WorldFlagTable& f) { return f.KitchenFire == 1; }},
        UseCase{{"dining hall: carried wood is laid in the corner",
                 kDiningHall,
                 {"kuchařku", "", "pivo"},
                 {"dříví", "sirky"},
                 "dříví",
                 kLayWoodLines,
                 Ended::kNo,
                 "kuchařku|dříví|pivo||||||||",
                 "|sirky|||||||||"},
                [](const WorldFlagTable& f) { return f.WoodLaid == 1; }},
        UseCase{{"dining hall: wood lying here gains a piece",
                 kDiningHall,
                 {"kuchařku", "dříví"},
                 {},
                 "dříví",
                 kLayWoodLines,
                 Ended::kNo,
                 "kuchařku|dříví|dříví||||||||"},
                [](const WorldFlagTable& f) { return f.WoodLaid == 1; }},
        UseCase{{"dining hall: no room for the wood",
                 kDiningHall,
                 {"*"},
                 {"dříví"},
                 "dříví",
                 kLayWoodLines +
                     "Je tu moc věcí. Zkuste nějaký předmět sebrat a znovu použijte dříví.\n",
                 Ended::kNo,
                 kStones,
                 "dříví||||||||||"},
                [](const WorldFlagTable& f) { return f.WoodLaid == 1; }},
        UseCase{{"dining hall: beer",
                 kDiningHall,
                 {"kuchařku", "", "", "pivo"},
                 {},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "kuchařku||||||||||"}},
        UseCase{{"hut: the axe on the sober dweller",
                 kHut,
                 {"Kvida", "klíč"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nKvido v klídku vykryl tvůj výpad a bodl tě do břicha. Nakonec "
                 "byl zproštěn\nobžaloby.\n",
                 Ended::kGameOver}},
        UseCase{{"hut: the axe once he is drunk",
                 kHut,
                 {"Kvida", "klíč"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nPo tvé akci by chatku nikdo nepoznal.\n",
                 Ended::kNo,
                 "Kvida|klíč|||||||||",
                 "sekeru||||||||||",
                 [](WorldFlagTable& f) { f.DwellerDrunk = 1; }}},
        UseCase{{"hut: beer makes him drunk",
                 kHut,
                 {"Kvida", "klíč"},
                 {"pivo"},
                 "pivo",
                 "Použij pivo.\n\"Joj, díky za pivko,\" řekl Kvido a hlasitě si říhnul.\n",
                 Ended::kNo,
                 "Kvida|klíč|||||||||",
                 "||||||||||"},
                [](const WorldFlagTable& f) { return f.DwellerDrunk == 1; }},
        UseCase{{"hut: beer once he is drunk",
                 kHut,
                 {"Kvida", "pivo"},
                 {},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "Kvida||||||||||",
                 "-",
                 [](WorldFlagTable& f) { f.DwellerDrunk = 1; }}},
        UseCase{{"empty hut: the axe",
                 kEmptyHut,
                 {"pálku"},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nSnad bys to tu nechtěl posekat. To ti tady nedovolím.\n"}},
        UseCase{{"empty hut: beer",
                 kEmptyHut,
                 {},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "-",
                 "||||||||||"}},
        UseCase{{"empty hut: the bat",
                 kEmptyHut,
                 {"pálku"},
                 {},
                 "pálku",
                 S("Použij pálku.\n", kNoUse)}},
        UseCase{{"football pitch: the axe",
                 kFootballPitch,
                 {},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nSekeru tu nevyužiješ. Žádné opravdové dřevo tu nevidím.\n"}},
        UseCase{{"volleyball pitch: the shovel",
                 kVolleyballPitch,
                 {},
                 {"lopatu"},
                 "lopatu",
                 "Použij lopatu.\nRozoral jsi celé hřiště, ale nic jsi nenašel.\n"}},
        UseCase{{"volleyball pitch: the axe",
                 kVolleyballPitch,
                 {},
                 {"sekeru"},
                 "sekeru",
                 "Použij sekeru.\nSekeru tu nevyužiješ. Žádné opravdové dřevo tu nevidím.\n"}},
        UseCase{{"football pitch: beer",
                 kFootballPitch,
                 {},
                 {"pivo"},
                 "pivo",
                 S("Použij pivo.\n", kDrunk),
                 Ended::kNo,
                 "-",
                 "||||||||||"}},
        UseCase{{"football pitch: the primrose",
                 kFootballPitch,
                 {},
                 {"petrklíč"},
                 "petrklíč",
                 S("Použij petrklíč.\n", kNoUse)}}),
    [](const auto& info) { return CaseName(info.param.command.title); });

// TreesFelled is 1 after the first use and does not stop the next ones. Three uses fill slots 0, 1
// and 2, which leaves eight of the eleven free, hence eight bars after the last name. The axe is
// carried, so it takes up no slot of the Scene.
TEST_F(ItemTest, TheAxeLeavesOneMorePieceOfWoodEachTime) {
  Fill(Inventory, {"sekeru"});
  for (int use = 0; use < 3; ++use) RunUse(kRiverBank, "sekeru");
  EXPECT_EQ(Slots(Scene()), "dříví|dříví|dříví||||||||");
}

// Walks through the retry that the refusal line asks for. Digging among eleven stones places
// nothing and keeps the flag at 0; freeing slot 3 leaves a single choice, so the second dig must
// put diamant there and set the flag.
TEST_F(ItemTest, TheDiamondCanBeDugOnceASlotIsFree) {
  FillAll(Scene());
  Fill(Inventory, {"lopatu"});
  RunUse(kRiverBank, "lopatu");
  EXPECT_EQ(WorldFlags.DiamondDug, 0);
  // Had the first attempt set DiamondDug, the next dig would give the default answer and this slot
  // would stay free.
  Scene()[3].Clear();
  RunUse(kRiverBank, "lopatu");
  // Slots hold Kamenický bytes, so the name is converted before it meets a UTF-8 literal. For
  // plain letters the two agree, but a name such as dříví would differ.
  EXPECT_EQ(KamenickyToUtf8(Scene()[3]), "diamant");
  EXPECT_EQ(WorldFlags.DiamondDug, 1);
}

// Calls the hook directly, past the command loop, so no echoed "Použij" line appears in the
// output. Pivo has an answer of its own in many locations, which shows that the default comes from
// the location here and not from the item.
TEST_F(ItemTest, UnknownLocationGivesTheDefaultAnswer) {
  EXPECT_EQ(LocationUseAction(0, K("pivo")), UseOutcome::kNextCommand);
  EXPECT_EQ(LocationUseAction(13, K("pivo")), UseOutcome::kNextCommand);
  // Read once after two calls, so the default line is expected twice. The colour goes back to 7 in
  // between, which is why {11} appears again in the second half.
  EXPECT_EQ(TakePrinted(), S(kNoUse, kNoUse));
}

// A guard of a take: refused with its line while the flag is 0, taken once it is 1.
struct GuardCase {
  LocationId here;
  // Names by slot, with both the item and its guardian. The guardian stays in the Scene for both
  // takes, since the test changes just the flag: what opens the item is the flag, not the
  // guardian's absence.
  std::vector<std::string_view> scene;
  // The full name, as the echo and the answer print it. RunTake shortens it for typing: "prášek do
  // pečiva" is typed as "prasek", but the output still names it whole.
  std::string_view item;
  // A pointer to a member, so that each row can name the flag that lifts its guard. The field's
  // type must match exactly; a flag that is not a std::int16_t cannot be given here.
  std::int16_t WorldFlagTable::*gone;
  std::string refusal;
};

class TakeGuardTest : public ItemTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TakeGuardTest, RefusesWhileGuardedAndGivesWayAfter) {
  const GuardCase& c = GetParam();
  Fill(Scene(), c.scene);
  // Captured after Fill and before the command, because a refusal has to leave the Scene as it
  // was. The second take depends on that too, as it runs on the same Scene without another Fill.
  const std::string scene_before = Slots(Scene());
  RunTake(c.here, c.item);
  EXPECT_EQ(TakePrinted(), S("Vezmi ", c.item, ".\n") + c.refusal);
  EXPECT_EQ(Slots(Scene()), scene_before);
  EXPECT_EQ(Slots(Inventory), "||||||||||");

  // The . binds tighter than .*, so c.gone is read first and then selects the field of WorldFlags.
  // In the meadow row this sets DogGone to 1 while psa still lies in slot 1.
  WorldFlags.*c.gone = 1;
  RunTake(c.here, c.item);
  // Holds the text of the second command alone, because the read after the refusal emptied the
  // record. For lopatu that is "Vezmi lopatu." and then "Vzal jsi lopatu.".
  EXPECT_EQ(TakePrinted(), S("Vezmi ", c.item, ".\n") + S("Vzal jsi ", c.item, ".\n"));
  // The item lands in slot 0 because the refused take put nothing into the empty Inventory. One
  // name and ten bars make up the eleven slots.
  EXPECT_EQ(Slots(Inventory), S(c.item, "||||||||||"));
}

// The dining hall has two rows because maso and prášek do pečiva are refused in different words
// under the same flag. Tests are named after the item, so no two rows may share one; guarding the
// same item in a second location would need the location in the name as well.
INSTANTIATE_TEST_SUITE_P(
    Guards, TakeGuardTest,
    ::testing::Values(
        GuardCase{kMeadow,
                  {"lopatu", "psa"},
                  "lopatu",
                  &WorldFlagTable::DogGone,
                  "\"Vrrr, haf, haf!\" Ten pejsek není vůbec mírný.\n"},
        GuardCase{kPingPongHut,
                  {"Zdvořáka", "sekeru"},
                  "sekeru",
                  &WorldFlagTable::RivalGone,
                  "\"To je moje sekera,\" zvolal Tonda, \"pojď si radši zahrát pinčes.\"\n"},
        GuardCase{kDiningHall,
                  {"kuchařku", "maso"},
                  "maso",
                  &WorldFlagTable::KitchenFire,
                  "\"Nešahejte mi na to člověče. To máte takový hlad?\"\n"},
        GuardCase{kDiningHall,
                  {"kuchařku", "", "prášek do pečiva"},
                  "prášek do pečiva",
                  &WorldFlagTable::KitchenFire,
                  "\"Nešahat. To máte takový hlad? Tohohle se stejně nenajíte.\"\n"},
        GuardCase{kHut,
                  {"Kvida", "klíč"},
                  "klíč",
                  &WorldFlagTable::DwellerDrunk,
                  "\"Co je, co je,\" ozval se Kvido a ohnal se po tobě nožem.\n"}),
    [](const auto& info) { return CaseName(info.param.item); });

// All flags are 0 here, so the guards are in force, and a false result comes from the location and
// not from a guard already lifted.
TEST_F(ItemTest, GuardedItemsAreFreeElsewhere) {
  Fill(Scene(), {"lopatu", "sekeru", "maso", "klíč"});
  for (std::string_view item : {"lopatu", "sekeru", "maso", "klíč"})
    EXPECT_FALSE(LocationTakeRefusal(kRiverBank, K(item))) << item;
  // The meadow guards lopatu, yet the axe may be taken there with the dog still around: location
  // and item both have to match.
  EXPECT_FALSE(LocationTakeRefusal(kMeadow, K("sekeru")));
  // Five calls and no text: a hook that lets a take pass must print nothing, or the line would
  // show up before the answer of the take command.
  EXPECT_EQ(TakePrinted(), "");
}

}  // namespace
}  // namespace bivak::test
