// The split of a typed line into verb and object, and the expansion of object words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/command_reader.h"
#include "platform/base/kamenicky.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

struct ParseCase {
  std::string_view line;  // as typed, in Kamenický bytes
  std::string_view verb;
  std::string_view object;
};

// Shows Kamenický bytes readably in failure messages.
std::string Readable(std::string_view bytes) {
  return KamenickyToUtf8(bytes);
}

class ParseCommandTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandTest, SplitsVerbAndObject) {
  const ParseCase& c = GetParam();
  ParseCommand(c.line);
  EXPECT_EQ(Readable(CommandWords.Verb), Readable(c.verb)) << "line: " << Readable(c.line);
  EXPECT_EQ(Readable(CommandWords.Object), Readable(c.object)) << "line: " << Readable(c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandTest,
    testing::Values(
        // Verbs are the first three characters, spaces included, case kept.
        ParseCase{"", "", ""}, ParseCase{"quit", "qui", ""}, ParseCase{"QUIT", "QUI", ""},
        ParseCase{"quitxyz", "qui", ""}, ParseCase{"s", "s", ""}, ParseCase{"s x", "s x", "x"},
        ParseCase{"r", "r", ""}, ParseCase{"rozhledni se", "roz", "se"},
        ParseCase{"západ"_k, "záp"_k, ""},
        // A line without an object, with a trailing space, with several spaces.
        ParseCase{"vezmi", "vez", ""}, ParseCase{"vezmi ", "vez", ""},
        ParseCase{"vezmi  pivo", "vez", "pivo"_k}, ParseCase{" pivo", " pi", "pivo"_k},
        // The word after the last space is the object; words in between are ignored.
        ParseCase{"vezmi prasek", "vez", "prášek do pečiva"_k},
        ParseCase{"vezmi prasek do peciva", "vez", "pec"},
        ParseCase{"vezmi to pivo", "vez", "pivo"_k},
        // Object words are cut to three characters before they are looked up.
        ParseCase{"pouzij klicek", "pou", "klíč"_k}, ParseCase{"pouzij xyzzy", "pou", "xyz"},
        ParseCase{"vezmi zdvoraka", "vez", "Zdvořáka"_k},
        ParseCase{"vezmi Zdvoraka", "vez", "Zdvořáka"_k},
        ParseCase{"vezmi kvido", "vez", "Kvida"_k}, ParseCase{"vezmi Kvido", "vez", "Kvida"_k},
        ParseCase{"vezmi Sekeru", "vez", "Sek"}, ParseCase{"vezmi KVIDO", "vez", "KVI"},
        // Diacritics in the object word match no key.
        ParseCase{"vezmi klíč"_k, "vez", "klí"_k}),
    [](const auto& info) { return LineCaseName(Readable(info.param.line)); });

// The longest line the console lets the player type: the last word still gives the object.
TEST(ParseCommandLongLineTest, LastWordOfAFullLine) {
  const std::string line = "vezmi" + std::string(118, ' ') + "dri";
  ASSERT_EQ(line.size(), 126u);
  ParseCommand(line);
  EXPECT_EQ(CommandWords.Verb.view(), "vez");
  EXPECT_EQ(Readable(CommandWords.Object), Readable("dříví"_k));
}

// Every key of the alias table gives its item's full name.
TEST(NormaliseObjectTest, EveryKeyGivesItsItem) {
  const std::pair<std::string_view, std::string_view> kKeys[] = {
      {"sto", "stožár"_k},   {"Zdv", "Zdvořáka"_k}, {"zdv", "Zdvořáka"_k},
      {"sek", "sekeru"_k},   {"pet", "petrklíč"_k}, {"sir", "sirky"_k},
      {"kuc", "kuchařku"_k}, {"mas", "maso"_k},     {"pra", "prášek do pečiva"_k},
      {"piv", "pivo"_k},     {"Kvi", "Kvida"_k},    {"kvi", "Kvida"_k},
      {"kli", "klíč"_k},     {"pal", "pálku"_k},    {"lop", "lopatu"_k},
      {"psa", "psa"_k},      {"clu", "člun"_k},     {"lis", "listinu"_k},
      {"dia", "diamant"_k},  {"dri", "dříví"_k},
  };
  for (const auto& [key, name] : kKeys) {
    CommandWords.Object.Assign(key);
    NormaliseObject();
    EXPECT_EQ(Readable(CommandWords.Object), Readable(name)) << "key " << key;
  }
}

// An expanded name is not expanded again, and a word that is no key stays as it is.
TEST(NormaliseObjectTest, LeavesOtherWordsAlone) {
  for (std::string_view word : {"", "Sek", "xyz", "pe", "pivo"}) {
    CommandWords.Object.Assign(word);
    NormaliseObject();
    EXPECT_EQ(CommandWords.Object.view(), word);
  }
}

}  // namespace
}  // namespace bivak::test
