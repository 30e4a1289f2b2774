// Examine and the generic steps of use: presence, the answers, the boat search, the scroll.
#include <gtest/gtest.h>

#include "tests/items/item_test_support.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// Each case is a CommandCase run on the fresh world that ItemTest::SetUp builds, where the scene
// slots are empty and the text colour is 7, so the lists in a case are the only items the scene
// starts with.
class ExamineTest : public ItemTest, public ::testing::WithParamInterface<CommandCase> {};

// Calls ExamineItem directly instead of typing a command, so no abbreviated or accentless word is
// expanded and no echo has to be stripped. The name in the case must therefore be spelled in full,
// as it stands in the slot.
TEST_P(ExamineTest, DescribesWhatIsHereOrCarried) {
  const CommandCase& c = GetParam();
  // Fills both tables before the call, clearing each slot the case does not name; a list of just
  // "*" fills a whole table instead, leaving no free slot.
  Prepare(c);
  // Slots hold Kamenický text while this source is UTF-8, so the name goes through K() or accented
  // items such as "člun" would not match.
  ExamineItem(K(c.item));
  // Colour changes appear in the recorded text as marks such as {12} and {7}, because SetUp turns
  // text marks on; the comparison covers colours as well as words.
  EXPECT_EQ(TakePrinted(), c.printed) << c.title;
  ExpectTablesAfter(c);
}

// Free slots matter for the empty name: it equals an empty slot and so counts as present, and only
// with both tables full is it refused. In the boat case slots 0 and 2 are taken, so the scroll
// must land in slot 1. Titles become test names through CaseName, so they have to stay distinct
// within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExamineTest,
    ::testing::Values(
        CommandCase{"not here",
                    kRiverBank,
                    {"pivo"},
                    {"maso"},
                    "Kvida",
                    "{12}Nemůžeš Kvida prozkoumat, protože tuto věc/osobu nemáš u sebe, ani tu "
                    "není.\n{7}"},
        CommandCase{"an unexpanded word is not present",
                    kRiverBank,
                    {},
                    {},
                    "xyz",
                    "{12}Nemůžeš xyz prozkoumat, protože tuto věc/osobu nemáš u sebe, ani tu "
                    "není.\n{7}"},
        CommandCase{"empty name with a free slot",
                    kRiverBank,
                    {"*"},
                    {},
                    "",
                    "Prozkoumal jsi .\nCo to sem proboha plašíš. Takový předmět v této hře "
                    "není. Nespletl ses?\n"},
        CommandCase{"empty name, both tables full",
                    kRiverBank,
                    {"*"},
                    {"*"},
                    "",
                    "{12}Nemůžeš  prozkoumat, protože tuto věc/osobu nemáš u sebe, ani tu "
                    "není.\n{7}"},
        CommandCase{"a person where he is",
                    kHut,
                    {"Kvida"},
                    {},
                    "Kvida",
                    "Prozkoumal jsi Kvida.\nZjevně se nudí (neopakuji se?).\n"},
        CommandCase{"carried",
                    kRiverBank,
                    {},
                    {"sekeru"},
                    "sekeru",
                    "Prozkoumal jsi sekeru.\nTopůrko z tvrdého dřeva, kalená švédská ocel, pouze "
                    "699,- \n"},
        CommandCase{"inner quotes",
                    kPingPongHut,
                    {"Zdvořáka"},
                    {"pivo"},
                    "Zdvořáka",
                    "Prozkoumal jsi Zdvořáka.\nZrovna shání někoho, kdo by si s ním zahrál "
                    "\"pinec\".\n"},
        CommandCase{"a present name the game does not know",
                    kRiverBank,
                    {"kámen"},
                    {},
                    "kámen",
                    "Prozkoumal jsi kámen.\nCo to sem proboha plašíš. Takový předmět v této hře "
                    "není. Nespletl ses?\n"},
        CommandCase{"the boat's first search fills the lowest free slot",
                    kBoat,
                    {"člun", "", "pivo"},
                    {},
                    "člun",
                    "Prozkoumal jsi člun.\nŽelezný člun připevněný na kladku. Na dně jsi našel "
                    "listinu.\n",
                    Ended::kNo,
                    "člun|listinu|pivo||||||||"}),
    [](const auto& info) { return CaseName(info.param.title); });

TEST_F(ItemTest, BoatSearchRepeatsUntilTheScrollHasRoom) {
  FillAll(Scene());
  // Overwrites one stone of the full table, so the boat is present while no slot is free for the
  // scroll.
  Scene()[0].Assign(K("člun"));
  const std::string discovery =
      "Prozkoumal jsi člun.\nŽelezný člun připevněný na kladku. Na dně jsi našel listinu.\n";
  ExamineItem(K("člun"));
  EXPECT_EQ(TakePrinted(),
            discovery + "Je tu moc předmětů. Seber nějaký a znovu prozkoumej člun.\n");
  // The flag must stay 0 when the scroll could not be placed, or the next search would skip the
  // discovery and the scroll could not be found any more.
  EXPECT_EQ(WorldFlags.BoatSearched, 0);

  // Slot 4 is now the only gap among the eleven, which fixes where the scroll has to appear.
  Scene()[4].Clear();
  ExamineItem(K("člun"));
  EXPECT_EQ(TakePrinted(), discovery);
  EXPECT_EQ(KamenickyToUtf8(Scene()[4]), "listinu");
  EXPECT_EQ(WorldFlags.BoatSearched, 1);

  // Taken away or lying there: the scroll is never placed twice.
  Scene()[4].Clear();
  ExamineItem(K("člun"));
  EXPECT_EQ(TakePrinted(), "Prozkoumal jsi člun.\nNa boku člunu jsi objevil nápis Aurora.\n");
  // Slot 4 is free again here, so it is the flag and not a lack of room that keeps the scroll from
  // coming back.
  EXPECT_TRUE(Scene()[4].empty());
}

// The spell must read the same whether the scroll is carried or lies in the scene. The marks pin
// the heading to colour 11, the body to 15 and the last word to 8, with 7 restored before the
// final line end.
TEST_F(ItemTest, ScrollShowsTheSpellInItsColours) {
  const std::string spell =
      "{11}Kouzlo Kterak pevný zámek otevříti:\n"
      "{15}Na zámek ten nepoddajný třeba položiti petrklíč, prášek určený do\n"
      "pečiva a diamant vyrvaný z nitra země. Tyto úkony doložiti třeba\n"
      "kouzelnými to slovy PETKLO UPONRE TEITU pro rostlinu zelenou,\n"
      "PROZKO WENLA ORGRO pro prášek pečivový a DIMAN USANO KOBOI pro\n"
      "nerost tvrdý.{8}" +
      std::string(46, ' ') + "Dozezo\n{7}\n";
  Fill(Inventory, {"listinu"});
  ExamineItem(K("listinu"));
  EXPECT_EQ(TakePrinted(), "Prozkoumal jsi listinu.\n" + spell);
  // An empty list clears the whole table, so the second examination can find the scroll only in
  // the scene.
  Fill(Inventory, {});
  Fill(Scene(), {"člun", "listinu"});
  ExamineItem(K("listinu"));
  EXPECT_EQ(TakePrinted(), "Prozkoumal jsi listinu.\n" + spell);
}

// A use command and where CheckUse found the item.
struct UseSlotCase {
  CommandCase command;
  // Scene slots count from 0 and carried ones from kCarriedSlotBase: "listinu" in inventory slot 1
  // gives 21, "pálku" in slot 2 gives 22. NoSlot stands for a refused use or an empty name.
  int use_slot;
};

class UseStepsTest : public ItemTest, public ::testing::WithParamInterface<UseSlotCase> {};

// Goes through the real command loop: RunUse types "pou" and the item's first word without
// accents, so "Zdvořáka" is entered as "Zdvoraka" and the loop has to find the full name again.
TEST_P(UseStepsTest, FindsTheItemAndAnswers) {
  const CommandCase& c = GetParam().command;
  Prepare(c);
  // Has to run before the checks below, since the command sets UseSlot and leaves its text, minus
  // the echoed line, in the recorder. Ended::kNo means the loop came back to ask for another
  // command; kGameOver means it returned the play-again destination.
  EXPECT_EQ(RunUse(c.here, c.item), c.ended) << c.title;
  EXPECT_EQ(UseSlot, GetParam().use_slot) << c.title;
  EXPECT_EQ(TakePrinted(), c.printed) << c.title;
  ExpectTablesAfter(c);
}

// With an empty name and full tables two messages follow each other, the refusal and then the
// missing-item line, while a free slot leaves only the second. The last row puts "pivo" in both
// tables: slot 1 is reported, the scene copy goes and the carried one stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, UseStepsTest,
    ::testing::Values(
        UseSlotCase{{"empty name with a free slot",
                     kRiverBank,
                     {"pivo"},
                     {},
                     "",
                     "{12}Nezadal jsi předmět, který chceš použít.\n{7}"},
                    NoSlot},
        UseSlotCase{{"empty name, both tables full",
                     kRiverBank,
                     {"*"},
                     {"*"},
                     "",
                     "{12}Nemůžeš  použít, protože tuto věc/osobu nemáš u sebe, ani tu "
                     "není.\n{7}{12}Nezadal jsi předmět, který chceš použít.\n{7}"},
                    NoSlot},
        UseSlotCase{{"Tonda elsewhere: not here, the game goes on",
                     kRiverBank,
                     {},
                     {},
                     "Zdvořáka",
                     "{12}Nemůžeš Zdvořáka použít, protože tuto věc/osobu nemáš u sebe, ani tu "
                     "není.\n{7}"},
                    NoSlot},
        UseSlotCase{{"Tonda where he is",
                     kPingPongHut,
                     {"Zdvořáka", "sekeru"},
                     {},
                     "Zdvořáka",
                     "Použij Zdvořáka.\nVůbec se mu to nelíbilo a tak tě prohodil oknem.\n",
                     Ended::kGameOver,
                     "Zdvořáka|sekeru|||||||||"},
                    0},
        UseSlotCase{{"the cook: the location's own actions do not run",
                     kDiningHall,
                     {"pivo", "kuchařku"},
                     {},
                     "kuchařku",
                     "Použij kuchařku.\nJeště příliš neojetá. Gumy zimní, sem tam i řetězy.\n"},
                    1},
        UseSlotCase{{"Kvido",
                     kHut,
                     {"Kvida"},
                     {},
                     "Kvida",
                     "Použij Kvida.\nA k čemu byste ho chtěl použít?!\n"},
                    0},
        UseSlotCase{{"the dog",
                     kMeadow,
                     {"lopatu", "psa"},
                     {},
                     "psa",
                     "Použij psa.\nPoužil jsi psa na svou nohu (nakopl jsi ho). Ukousl ti "
                     "palec.\n",
                     Ended::kGameOver},
                    1},
        UseSlotCase{{"the boat",
                     kBoat,
                     {"člun"},
                     {},
                     "člun",
                     "Použij člun.\nSe člunem jsi doplul až do Hamburku, kde tě vylovili mexičtí "
                     "celníci.\n",
                     Ended::kGameOver},
                    0},
        UseSlotCase{{"the scroll, also at the pool",
                     kPool,
                     {},
                     {"sekeru", "listinu"},
                     "listinu",
                     "Použij listinu.\nV listině je pouze seznam přísad. Použijte právě je.\n",
                     Ended::kNo,
                     "||||||||||",
                     "sekeru|listinu|||||||||"},
                    21},
        UseSlotCase{{"no use here",
                     kRiverBank,
                     {},
                     {"", "", "pálku"},
                     "pálku",
                     "Použij pálku.\n{11}Použití této věci zde nemá smysl.\n{7}"},
                    22},
        UseSlotCase{{"the Scene is searched first",
                     kRiverBank,
                     {"", "pivo"},
                     {"pivo"},
                     "pivo",
                     "Použij pivo.\nOžral ses jako prase. Trvalo hodiny, než ses "
                     "vzpamatoval.\n",
                     Ended::kNo,
                     "||||||||||",
                     "pivo||||||||||"},
                    1}),
    [](const auto& info) { return CaseName(info.param.command.title); });

// UseSlot is set by hand because no command runs here. It only selects the table; the slots to
// empty are found by name, so both copies in the scene go although UseSlot names slot 0.
TEST_F(ItemTest, ConsumeUsedItemEmptiesTheTableItWasFoundIn) {
  Fill(Scene(), {"pivo", "pivo"});
  Fill(Inventory, {"pivo"});
  UseSlot = 0;
  ConsumeUsedItem(K("pivo"));
  EXPECT_EQ(Slots(Scene()), "||||||||||");
  EXPECT_EQ(Slots(Inventory), "pivo||||||||||");
  // Puts a copy back in the scene, so that clearing the wrong table would show in the checks after
  // the carried use.
  Fill(Scene(), {"pivo"});
  UseSlot = kCarriedSlotBase + 0;
  ConsumeUsedItem(K("pivo"));
  EXPECT_EQ(Slots(Scene()), "pivo||||||||||");
  EXPECT_EQ(Slots(Inventory), "||||||||||");
  UseSlot = NoSlot;  // a refused use removes nothing
  ConsumeUsedItem(K("pivo"));
  EXPECT_EQ(Slots(Scene()), "pivo||||||||||");
}

}  // namespace
}  // namespace bivak::test
