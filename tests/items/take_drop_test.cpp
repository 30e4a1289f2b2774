// Take and drop: the order of their checks and answers, the refusals and the moves.
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "tests/items/item_test_support.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// Both table-driven suites prepare a case, run one command and compare the ending, the printed
// text and the two item tables, Scene and Inventory. The expected texts fix the order of the
// checks: a refused take prints no "Vezmi" line, while a drop prints its "Polož" line before
// anything is checked. The single tests run several commands in a row, because they look at state
// that one command leaves for the next: the scroll flag, TakeSlot, the random generator and
// WoodLaid.
constexpr std::string_view kNoObjectToTake = "{12}Nezadal jsi předmět, který chceš sebrat.\n{7}";
// An empty name reaches this line even after another refusal has been printed, so some expected
// texts join the two. The same holds for the line for take above.
constexpr std::string_view kNoObjectToDrop = "{12}Nezadal jsi předmět, který chceš položit.\n{7}";

class TakeTest : public ItemTest, public ::testing::WithParamInterface<CommandCase> {};

// The order matters to the expected text: presence and room are tested first, and the "Vezmi" line
// appears only when both tests pass. Then comes either a special answer, which leaves the item
// where it is, or the move.
TEST_P(TakeTest, ChecksAnswersAndMoves) {
  const CommandCase& c = GetParam();
  Prepare(c);
  EXPECT_EQ(RunTake(c.here, c.item), c.ended) << c.title;
  EXPECT_EQ(TakePrinted(), c.printed) << c.title;
  ExpectTablesAfter(c);
}

// A free slot counts as a match for the empty name, so with free slots in both tables only the
// missing-object line is printed; a full Scene or a full Inventory puts its own refusal before it.
// "*" fills a whole table. With sekeru, an empty slot and sirky carried, pivo lands in slot 1, the
// lowest free one. With dříví in Scene slots 0 and 2, both are emptied but only one dříví arrives
// in Inventory. "Sek" does not find sekeru, since a part of a name is no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeTest,
    ::testing::Values(
        CommandCase{"not here",
                    kRiverBank,
                    {"pivo"},
                    {},
                    "maso",
                    "{12}Lituji, ale maso tu nikde nevidím.\n{7}",
                    Ended::kNo,
                    "pivo||||||||||",
                    "||||||||||"},
        CommandCase{"a word the parser left short",
                    kRiverBank,
                    {"sekeru"},
                    {},
                    "Sek",
                    "{12}Lituji, ale Sek tu nikde nevidím.\n{7}"},
        CommandCase{"empty name with free slots",
                    kRiverBank,
                    {"pivo"},
                    {},
                    "",
                    std::string(kNoObjectToTake),
                    Ended::kNo,
                    "pivo||||||||||",
                    "||||||||||"},
        CommandCase{"empty name, full Scene",
                    kRiverBank,
                    {"*"},
                    {},
                    "",
                    "{12}Lituji, ale  tu nikde nevidím.\n{7}" + std::string(kNoObjectToTake),
                    Ended::kNo,
                    kStones,
                    "||||||||||"},
        CommandCase{
            "empty name, full Inventory",
            kRiverBank,
            {"pivo"},
            {"*"},
            "",
            "{12}Nemáš u sebe místo, aby sis  uschoval.\n{7}" + std::string(kNoObjectToTake),
            Ended::kNo,
            "pivo||||||||||",
            kStones},
        CommandCase{"the room test comes before the answers",
                    kCampSquare,
                    {"stožár"},
                    {"*"},
                    "stožár",
                    "{12}Nemáš u sebe místo, aby sis stožár uschoval.\n{7}",
                    Ended::kNo,
                    "stožár||||||||||",
                    kStones},
        CommandCase{"the flagpole stays",
                    kCampSquare,
                    {"stožár"},
                    {},
                    "stožár",
                    "Vezmi stožár.\nPřece jsem říkal, že je pevně zapuštěný v zemi.\n",
                    Ended::kNo,
                    "stožár||||||||||",
                    "||||||||||"},
        CommandCase{"the cook",
                    kDiningHall,
                    {"kuchařku"},
                    {},
                    "kuchařku",
                    "Vezmi kuchařku.\n\"Dem si trsnout, ne?\" \"Hlídám tu flákotu masa.\"\n",
                    Ended::kNo,
                    "kuchařku||||||||||"},
        CommandCase{"Kvido ends the game",
                    kHut,
                    {"Kvida", "klíč"},
                    {},
                    "Kvida",
                    "Vezmi Kvida.\n\"Ty mě zveš do hospody? Tak dem.\" Tak si běžte.\n",
                    Ended::kGameOver,
                    "Kvida|klíč|||||||||",
                    "||||||||||"},
        CommandCase{"the dog",
                    kMeadow,
                    {"lopatu", "psa"},
                    {},
                    "psa",
                    "Vezmi psa.\nMoc se mu do tancování nechtělo.\n"},
        CommandCase{"the boat",
                    kBoat,
                    {"člun"},
                    {},
                    "člun",
                    "Vezmi člun.\nS člunem byste byl moc nápadný. Nepovoleno.\n"},
        CommandCase{"Tonda",
                    kPingPongHut,
                    {"Zdvořáka", "sekeru"},
                    {},
                    "Zdvořáka",
                    "Vezmi Zdvořáka.\nŠli jste do hospody na půllitr.\n"},
        CommandCase{"into the lowest free Inventory slot",
                    kDiningHall,
                    {"kuchařku", "maso", "prášek do pečiva", "pivo"},
                    {"sekeru", "", "sirky"},
                    "pivo",
                    "Vezmi pivo.\nVzal jsi pivo.\n",
                    Ended::kNo,
                    "kuchařku|maso|prášek do pečiva||||||||",
                    "sekeru|pivo|sirky||||||||"},
        CommandCase{"every Scene slot with the name is freed",
                    kRiverBank,
                    {"dříví", "diamant", "dříví"},
                    {},
                    "dříví",
                    "Vezmi dříví.\nVzal jsi dříví.\n",
                    Ended::kNo,
                    "|diamant|||||||||",
                    "dříví||||||||||"}),
    [](const auto& info) { return CaseName(info.param.title); });

// The flag has to follow the scroll both ways. The second take shows that it is set again after a
// drop, not just the first time.
TEST_F(ItemTest, TakingTheScrollMarksItCarried) {
  Fill(Scene(), {"člun", "listinu"});
  RunTake(kBoat, "listinu");
  EXPECT_EQ(WorldFlags.ScrollCarried, 1);
  // The drop puts the scroll back into the Scene, which is what lets the take after it succeed.
  RunDrop(kBoat, "listinu");
  EXPECT_EQ(WorldFlags.ScrollCarried, 0);
  RunTake(kBoat, "listinu");
  EXPECT_EQ(WorldFlags.ScrollCarried, 1);
}

// A take has two halves: CheckTake tests and leaves its result in TakeSlot, and CompleteTake acts
// on it. The halves are called directly here to show that the second one does nothing after a
// refusal.
TEST_F(ItemTest, CompleteTakeAfterARefusalMovesNothing) {
  Fill(Scene(), {"pivo"});
  // The full Inventory is what makes the check refuse, as pivo itself is present.
  Fill(Inventory, {"*"});
  CheckTake(K("pivo"));
  // An assertion that stops the test: with a real slot in TakeSlot the calls below would be an
  // ordinary take and would prove nothing about a refusal.
  ASSERT_EQ(TakeSlot, NoSlot);
  // Removes the refusal printed by CheckTake, so the empty text expected at the end speaks for
  // CompleteTake alone.
  TakePrinted();
  CompleteTake(K("pivo"));
  EXPECT_EQ(Slots(Scene()), "pivo||||||||||");
  EXPECT_EQ(TakePrinted(), "");
}

// A fixture of its own gives drop a separate suite, so its tests can share the instance name
// "Cases" with those of take.
class DropTest : public ItemTest, public ::testing::WithParamInterface<CommandCase> {};

// Here the "Polož" line and any special answer come before the checks. A name with a special
// answer is therefore never told that it is not carried.
TEST_P(DropTest, AnswersFirstThenChecksAndMoves) {
  const CommandCase& c = GetParam();
  Prepare(c);
  EXPECT_EQ(RunDrop(c.here, c.item), c.ended) << c.title;
  EXPECT_EQ(TakePrinted(), c.printed) << c.title;
  ExpectTablesAfter(c);
}

// Special answers need neither table: Zdvořáka ends the game at the river bank with nothing there
// and nothing carried. For ordinary names the item must be carried and the Scene must have a free
// slot. The empty name again matches a free slot, so only a full Inventory adds the not-carried
// line. In the last case pivo is carried in slots 0 and 2: both are emptied, and one pivo goes
// into Scene slot 1, between člun and listinu.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropTest,
    ::testing::Values(
        CommandCase{"empty name with free slots",
                    kRiverBank,
                    {},
                    {"pivo"},
                    "",
                    "Polož .\n" + std::string(kNoObjectToDrop),
                    Ended::kNo,
                    "||||||||||",
                    "pivo||||||||||"},
        CommandCase{"empty name, full Inventory",
                    kRiverBank,
                    {},
                    {"*"},
                    "",
                    "Polož .\n{12}Ale  přece u sebe nemáš.\n{7}" + std::string(kNoObjectToDrop),
                    Ended::kNo,
                    "||||||||||",
                    kStones},
        CommandCase{"not carried",
                    kRiverBank,
                    {"sekeru"},
                    {},
                    "sekeru",
                    "Polož sekeru.\n{12}Ale sekeru přece u sebe nemáš.\n{7}",
                    Ended::kNo,
                    "sekeru||||||||||",
                    "||||||||||"},
        CommandCase{"no room here",
                    kRiverBank,
                    {"*"},
                    {"sekeru"},
                    "sekeru",
                    "Polož sekeru.\n{12}Zrovna tady není místo pro sekeru.\n{7}",
                    Ended::kNo,
                    kStones,
                    "sekeru||||||||||"},
        CommandCase{"Tonda ends the game far from him",
                    kRiverBank,
                    {},
                    {},
                    "Zdvořáka",
                    "Polož Zdvořáka.\n\"Ale, nech toho. Tu máš,\" řekl Tonda a poslal ti jednu "
                    "do nosu.\n",
                    Ended::kGameOver},
        CommandCase{"the cook ends the game",
                    kDiningHall,
                    {"kuchařku"},
                    {},
                    "kuchařku",
                    "Polož kuchařku.\nSkočil jsi po kuchařce, ale špatně jsi si to vypočítal a "
                    "skončil jsi v kotli.\nVečer si všichni pochvalovali, že tak dobré maso "
                    "ještě nejedli.\n",
                    Ended::kGameOver},
        CommandCase{"the dog ends the game",
                    kBoat,
                    {},
                    {},
                    "psa",
                    "Polož psa.\nVaše zoofilní choutky mě znechucují. Pejsek Vám ukousl "
                    "ruku.\n",
                    Ended::kGameOver},
        CommandCase{"the flagpole only answers",
                    kCampSquare,
                    {"stožár"},
                    {},
                    "stožár",
                    "Polož stožár.\nStožár je pevně zapuštěný v zemi. Nepodařilo se ti ho "
                    "vyvrátit.\n",
                    Ended::kNo,
                    "stožár||||||||||",
                    "||||||||||"},
        CommandCase{"Kvido only answers",
                    kHut,
                    {"Kvida"},
                    {"*"},
                    "Kvida",
                    "Polož Kvida.\nTak to vám nedovolím. To už je na mně moc.\n",
                    Ended::kNo,
                    "Kvida||||||||||",
                    kStones},
        CommandCase{"into the lowest free Scene slot",
                    kBoat,
                    {"člun", "", "listinu"},
                    {"pivo", "sekeru", "pivo"},
                    "pivo",
                    "Polož pivo.\nPoložil jsi pivo.\n",
                    Ended::kNo,
                    "člun|pivo|listinu||||||||",
                    "|sekeru|||||||||"}),
    [](const auto& info) { return CaseName(info.param.title); });

// The generator after `line` typed at the river bank, the reads around it drawing nothing.
std::uint32_t StateAfter(std::string_view line) {
  // Goes through a typed line instead of calling RunDrop, so the state returned covers the reading
  // of the line as well as the command.
  Type(kRiverBank, line);
  TakePrinted();
  return RandomState();
}

TEST_F(ItemTest, AmbientLineMayFollowASuccessfulDropOnly) {
  Fill(Inventory, {"pivo"});
  // With 9 as the last argument the ambient line follows the drop, and it comes after the drop's
  // own answer.
  RunDrop(kRiverBank, "pivo", 9);
  EXPECT_EQ(TakePrinted(),
            "Polož pivo.\nPoložil jsi pivo.\n"
            "Kolem tebe proběhlo něco chlupatého. Zřejmě to bude Vevo Vuzavized.\n");

  // The first drop moved the beer to the Scene, so this one is refused, and its text must end with
  // the refusal.
  RunDrop(kRiverBank, "pivo");
  EXPECT_EQ(TakePrinted(), "Polož pivo.\n{12}Ale pivo přece u sebe nemáš.\n{7}");

  // A successful drop draws once more than a command that draws nothing; a refused one does not.
  const std::uint32_t after_nothing = StateAfter("inv");
  // Inventory has no beer left after the drop above; without a new one the first typed drop would
  // be refused too.
  Fill(Inventory, {"pivo"});
  // Both comparisons rest on Type starting the generator from the same state at each call.
  // Otherwise the extra draw made here would still show in the next line, where the state must
  // equal after_nothing again.
  EXPECT_NE(StateAfter("pol pivo"), after_nothing);
  EXPECT_EQ(StateAfter("pol pivo"), after_nothing);  // no beer left to drop
}

TEST_F(ItemTest, WoodNamedInTheDiningHallIsLaidWhateverTheDropDid) {
  // The same word in another place leaves the flag alone, which shows that the name by itself is
  // not enough.
  RunDrop(kRiverBank, "dříví");
  EXPECT_EQ(WorldFlags.WoodLaid, 0);
  // Place and name together set the flag even though no wood is carried and nothing moves.
  RunDrop(kDiningHall, "dříví");  // refused: not carried
  EXPECT_EQ(WorldFlags.WoodLaid, 1);
  // TakePrinted was not called between the two drops, so both refusals are compared here in one
  // text.
  EXPECT_EQ(TakePrinted(),
            "Polož dříví.\n{12}Ale dříví přece u sebe nemáš.\n{7}"
            "Polož dříví.\n{12}Ale dříví přece u sebe nemáš.\n{7}");
}

}  // namespace
}  // namespace bivak::test
