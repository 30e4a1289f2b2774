// The English edition's parser and item names: English lines to the command loop's verbs and
// items, and names whose compared letters no two items share.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "game/command_reader.h"
#include "game/english_parser.h"
#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/translation/translation.h"
#include "tests/support/case_name.h"

namespace bivak {
namespace {

struct EnglishCase {
  std::string_view line;
  std::string_view verb;    // the command loop's verb key
  std::string_view object;  // a Czech item name, or the first letters typed
};

class EnglishParserTest : public testing::TestWithParam<EnglishCase> {
 protected:
  void SetUp() override { UseLanguage("en"); }
  void TearDown() override { UseLanguage("cs"); }
};

TEST_P(EnglishParserTest, GivesTheCommandLoopItsWords) {
  const EnglishCase& c = GetParam();
  ParseCommand(c.line);
  EXPECT_EQ(KamenickyToUtf8(CommandWords.Verb), KamenickyToUtf8(c.verb)) << c.line;
  EXPECT_EQ(KamenickyToUtf8(CommandWords.Object), KamenickyToUtf8(c.object)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EnglishParserTest,
    testing::Values(
        // Verbs, their synonyms and one-letter forms, by their first three letters, any case.
        EnglishCase{"take axe", "vez", kAxe}, EnglishCase{"get axe", "vez", kAxe},
        EnglishCase{"TAKE AXE", "vez", kAxe}, EnglishCase{"tak axe", "vez", kAxe},
        EnglishCase{"takeaway axe", "vez", kAxe}, EnglishCase{"ta axe", "", kAxe},
        EnglishCase{"drop key", "pol", kKey}, EnglishCase{"use key", "pou", kKey},
        EnglishCase{"examine dog", "pro", kDog}, EnglishCase{"x dog", "pro", kDog},
        EnglishCase{"look", "roz", ""}, EnglishCase{"l", "roz", ""},
        EnglishCase{"inventory", "inv", ""}, EnglishCase{"i", "inv", ""},
        EnglishCase{"n", "sev", ""}, EnglishCase{"north", "sev", ""}, EnglishCase{"s", "jih", ""},
        EnglishCase{"South", "jih", ""}, EnglishCase{"e", "vyc", ""},
        EnglishCase{"east", "vyc", ""}, EnglishCase{"w", "zap", ""}, EnglishCase{"west", "zap", ""},
        EnglishCase{"go north", "sev", ""}, EnglishCase{"go", "", ""},
        EnglishCase{"quit", "qui", ""}, EnglishCase{"q", "", ""},
        // Czech words mean nothing here, even where their letters are a Czech verb key.
        EnglishCase{"vezmi sekeru", "", "sek"}, EnglishCase{"probe", "", ""},
        // Articles, "some" and extra spaces are skipped; the last word is the object.
        EnglishCase{"take the axe", "vez", kAxe}, EnglishCase{"take an axe", "vez", kAxe},
        EnglishCase{"  take   some   matches  ", "vez", kMatches},
        EnglishCase{"the take a axe", "vez", kAxe}, EnglishCase{"take the", "vez", ""},
        EnglishCase{"get the baking powder", "vez", kBakingPowder},
        EnglishCase{"get baking", "vez", kBakingPowder},
        EnglishCase{"examine Tonda", "pro", kZdvorak}, EnglishCase{"use zdvorak", "pou", kZdvorak},
        EnglishCase{"take FIREWOOD", "vez", kFirewood},
        // An unknown object keeps its first three letters, lower case.
        EnglishCase{"take Xylophone", "vez", "xyl"}, EnglishCase{"take xy", "vez", "xy"},
        EnglishCase{"", "", ""}, EnglishCase{"   ", "", ""}),
    [](const auto& info) { return test::LineCaseName(info.param.line); });

TEST(EnglishItemNames, NoTwoItemsShareTheComparedLetters) {
  UseLanguage("en");
  const std::string_view items[] = {
      kFlagpole, kZdvorak, kAxe, kPrimrose, kMatches, kCook,     kMeat,   kBakingPowder, kBeer,
      kKvido,    kKey,     kBat, kShovel,   kDog,     kBoatItem, kScroll, kDiamond,      kFirewood};
  std::map<std::string, std::string> owner;
  for (const std::string_view item : items) {
    const std::string_view name = ShownName(item);
    EXPECT_NE(name, item) << KamenickyToUtf8(item) << " has no English name";
    std::size_t start = 0;
    int words = 0;
    while (start < name.size()) {
      std::size_t end = name.find(' ', start);
      if (end == std::string_view::npos) end = name.size();
      const std::string_view word = name.substr(start, end - start);
      start = end + 1;
      if (word.empty() || IsSkippedWord(word)) continue;
      ++words;
      const std::string letters(ComparedLetters(word).view());
      const auto [where, fresh] = owner.emplace(letters, std::string(name));
      EXPECT_TRUE(fresh) << "\"" << letters << "\" starts both " << where->second << " and "
                         << name;
      EXPECT_EQ(ItemForWord(word), item) << word;
    }
    EXPECT_GT(words, 0) << name;
  }
  UseLanguage("cs");
}

TEST(Languages, CzechIsTheCodeAndEveryOtherTextComesFromItsCatalogue) {
  UseLanguage("cs");
  EXPECT_TRUE(CzechShown());
  EXPECT_EQ(ShownName(kAxe), kAxe);
  UseLanguage("en");
  EXPECT_FALSE(CzechShown());
  EXPECT_EQ(ShownName(kAxe), "an axe");
  EXPECT_EQ(TrIn("no such context", kAxe), kAxe);  // not in the catalogue: shown as it is
  EXPECT_EQ(Tr("text of no entry"), "text of no entry");
  // The front-ends' own lines, in UTF-8, a character outside the code page among them.
  EXPECT_EQ(TrUtf8("Konec programu: stiskněte klávesu."), "End of the program: press a key.");
  EXPECT_EQ(TrUtf8(" Terminál je menší než 80 × 25. "), " The terminal is smaller than 80 x 25. ");
  EXPECT_EQ(TrUtf8("80 × 25 nikde"), "80 × 25 nikde");
  UseLanguage("xx");
  EXPECT_TRUE(CzechShown());
  EXPECT_EQ(TrUtf8(" Terminál je menší než 80 × 25. "), " Terminál je menší než 80 × 25. ");
}

}  // namespace
}  // namespace bivak
