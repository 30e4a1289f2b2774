// The command reader of the translations: lines typed in English, and in two small test
// catalogues of other languages, to the commands the game runs (its Czech verbs and items);
// the words of the catalogues as the reader finds them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue_reader.h"
#include "game/command_reader.h"
#include "game/reader_vocabulary.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/base/plain_letters.h"
#include "platform/text/console.h"
#include "platform/translation/catalogue_file.h"
#include "platform/translation/parser_words.h"
#include "platform/translation/translation.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// One command as the game runs it: a verb of the command loop, its object (a Czech item name
// or the object as typed) and what the reader answers itself instead.
struct Command {
  std::string_view verb;
  std::string_view object = {};
  ReaderRefusal refusal = ReaderRefusal::kNone;
};

constexpr Command kNotUnderstood = {};
constexpr Command kPartlyUnknown = {{}, {}, ReaderRefusal::kLinePartlyUnknown};

std::string Readable(std::string_view bytes) {
  return KamenickyToUtf8(bytes);
}

std::string Describe(const std::vector<Command>& commands) {
  std::string text;
  for (const Command& command : commands) {
    text += "[" + Readable(command.verb) + " | " + Readable(command.object);
    if (command.refusal != ReaderRefusal::kNone)
      text += " | refusal " + std::to_string(static_cast<int>(command.refusal));
    text += "] ";
  }
  return text;
}

// Every command of a typed line (UTF-8), in the order the game runs them.
std::vector<Command> CommandsOf(std::string_view typed) {
  static std::vector<std::string> words;  // what the commands' verbs and objects point into
  words.clear();
  words.reserve(2 * kMostCommandsInALine);
  ParseCommand(Utf8ToKamenicky(typed));
  std::vector<Command> commands;
  do {
    const std::string& verb = words.emplace_back(CommandWords.Verb.view());
    const std::string& object = words.emplace_back(CommandWords.Object.view());
    commands.push_back({verb, object, CommandWords.Refusal});
  } while (TakeWaitingCommand());
  return commands;
}

struct LineCase {
  std::string_view typed;
  std::vector<Command> commands;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.typed;
}

void ExpectCommands(const LineCase& c) {
  const std::vector<Command> got = CommandsOf(c.typed);
  bool same = got.size() == c.commands.size();
  for (std::size_t i = 0; same && i < got.size(); ++i)
    same = got[i].verb == c.commands[i].verb && got[i].object == c.commands[i].object &&
           got[i].refusal == c.commands[i].refusal;
  EXPECT_TRUE(same) << "typed: " << c.typed << "\n  got:    " << Describe(got)
                    << "\n  wanted: " << Describe(c.commands);
}

Command Typed(std::string_view verb, std::string_view object) {
  return {verb, object};
}
Command NoObject(std::string_view verb) {
  return {verb, {}, ReaderRefusal::kNoObject};
}
Command Everything(std::string_view verb) {
  return {verb, {}, ReaderRefusal::kEverything};
}

class EnglishReaderTest : public testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override { UseLanguage("en"); }
  void TearDown() override {
    DropWaitingCommands();
    UseLanguage("cs");
  }
};

TEST_P(EnglishReaderTest, GivesTheCommandsTheGameRuns) {
  ExpectCommands(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EnglishReaderTest,
    testing::Values(
        // The object is the first known noun after the verb; a preposition ends it.
        LineCase{"use meat on dog", {{kUseVerb, kMeat}}},
        LineCase{"use scroll on boat", {{kUseVerb, kScroll}}},
        LineCase{"use the beer on Kvido", {{kUseVerb, kBeer}}},
        LineCase{"use key on lock", {{kUseVerb, kKey}}},
        LineCase{"use the rusty key with the lock", {{kUseVerb, kKey}}},
        LineCase{"put the primrose onto the lock", {{kUseVerb, kPrimrose}}},
        LineCase{"use on the dog", {NoObject(kUseVerb)}},
        // Synonyms of take, drop and examine, phrases of two words among them.
        LineCase{"pick up the axe", {{kTakeVerb, kAxe}}}, LineCase{"grab axe", {{kTakeVerb, kAxe}}},
        LineCase{"get axe", {{kTakeVerb, kAxe}}},
        LineCase{"pick the primrose", {{kTakeVerb, kPrimrose}}},
        LineCase{"put down the axe", {{kDropVerb, kAxe}}},
        LineCase{"look at dog", {{kExamineVerb, kDog}}}, LineCase{"l dog", {{kExamineVerb, kDog}}},
        LineCase{"x dog", {{kExamineVerb, kDog}}}, LineCase{"ex dog", {{kExamineVerb, kDog}}},
        LineCase{"inspect dog", {{kExamineVerb, kDog}}},
        LineCase{"read the scroll", {{kExamineVerb, kScroll}}},
        LineCase{"look in the boat", {{kExamineVerb, kBoatItem}}},
        LineCase{"search boat", {{kExamineVerb, kBoatItem}}},
        // Verbs without an object, and what may follow them.
        LineCase{"look", {{kLookVerb}}}, LineCase{"l", {{kLookVerb}}},
        LineCase{"look around", {{kLookVerb}}}, LineCase{"inventory", {{kInventoryVerb}}},
        LineCase{"inv", {{kInventoryVerb}}}, LineCase{"i", {{kInventoryVerb}}},
        LineCase{"i dog", {kNotUnderstood}}, LineCase{"north dog", {kNotUnderstood}},
        // Directions: one letter, the word, after "go" or "walk", with a full stop.
        LineCase{"n", {{kNorthVerb}}}, LineCase{"North.", {{kNorthVerb}}},
        LineCase{"n.", {{kNorthVerb}}}, LineCase{"go north", {{kNorthVerb}}},
        LineCase{"walk north", {{kNorthVerb}}}, LineCase{"go to the north", {{kNorthVerb}}},
        LineCase{"s", {{kSouthVerb}}}, LineCase{"e", {{kEastVerb}}},
        LineCase{"west", {{kWestVerb}}}, LineCase{"go", {kNotUnderstood}},
        LineCase{"go axe", {kNotUnderstood}},
        // Up, down and the diagonals: a way no place has.
        LineCase{"u", {{kOtherWayVerb}}}, LineCase{"up", {{kOtherWayVerb}}},
        LineCase{"d", {{kOtherWayVerb}}}, LineCase{"down", {{kOtherWayVerb}}},
        LineCase{"ne", {{kOtherWayVerb}}}, LineCase{"go up", {{kOtherWayVerb}}},
        LineCase{"southwest", {{kOtherWayVerb}}},
        // Quitting only by its whole word, in any case.
        LineCase{"quit", {{kQuitVerb}}}, LineCase{"q", {{kQuitVerb}}},
        LineCase{"QUIT", {{kQuitVerb}}}, LineCase{"qui", {kNotUnderstood}},
        LineCase{"quiet please", {kNotUnderstood}}, LineCase{"quitxyz", {kNotUnderstood}},
        LineCase{"quit now", {kNotUnderstood}},
        // Several commands in one line run in turn; one not understood stops the whole line.
        LineCase{"drop scroll and go north", {{kDropVerb, kScroll}, {kNorthVerb}}},
        LineCase{"take axe then n", {{kTakeVerb, kAxe}, {kNorthVerb}}},
        LineCase{"n. e", {{kNorthVerb}, {kEastVerb}}},
        LineCase{"take the axe, then go west.", {{kTakeVerb, kAxe}, {kWestVerb}}},
        LineCase{"take the axe and the bat", {{kTakeVerb, kAxe}, {kTakeVerb, kBat}}},
        LineCase{"drop axe, bat and key",
                 {{kDropVerb, kAxe}, {kDropVerb, kBat}, {kDropVerb, kKey}}},
        LineCase{"look and take axe", {{kLookVerb}, {kTakeVerb, kAxe}}},
        LineCase{"use meat on dog and cook", {{kUseVerb, kMeat}}},
        LineCase{"north then dance", {kPartlyUnknown}},
        LineCase{"take axe. quiet please", {kPartlyUnknown}}, LineCase{"n and", {{kNorthVerb}}},
        LineCase{". , ;", {kNotUnderstood}},
        // Articles are skipped everywhere; an object not known is kept whole, as typed.
        LineCase{"take an axe", {{kTakeVerb, kAxe}}},
        LineCase{"take some matches", {{kTakeVerb, kMatches}}},
        LineCase{"get the baking powder", {{kTakeVerb, kBakingPowder}}},
        LineCase{"take powder", {{kTakeVerb, kBakingPowder}}},
        LineCase{"take lamp", {Typed(kTakeVerb, "lamp")}},
        LineCase{"x pool", {Typed(kExamineVerb, "pool")}},
        LineCase{"take the rusty lamp", {Typed(kTakeVerb, "the rusty lamp")}},
        LineCase{"take Xylophone on the table", {Typed(kTakeVerb, "Xylophone")}},
        LineCase{"take spade", {{kTakeVerb, kShovel}}},
        // Three letters of a word are enough; fewer, or more than the word, are not.
        LineCase{"tak sho", {{kTakeVerb, kShovel}}}, LineCase{"take sh", {Typed(kTakeVerb, "sh")}},
        LineCase{"takeaway axe", {kNotUnderstood}}, LineCase{"nor", {{kNorthVerb}}},
        // Letter case and accents do not matter.
        LineCase{"TAKE THE AXE", {{kTakeVerb, kAxe}}},
        LineCase{"use zdvorak", {{kUseVerb, kZdvorak}}},
        LineCase{"examine Tonda Zdvořák", {{kExamineVerb, kZdvorak}}},
        // No object, or everything at once: the reader answers.
        LineCase{"x", {NoObject(kExamineVerb)}}, LineCase{"drop", {NoObject(kDropVerb)}},
        LineCase{"take the", {NoObject(kTakeVerb)}}, LineCase{"take all", {Everything(kTakeVerb)}},
        LineCase{"drop everything", {Everything(kDropVerb)}},
        // Czech words mean nothing to the English reader; nor does an empty line.
        LineCase{"vezmi sekeru", {kNotUnderstood}}, LineCase{"", {kNotUnderstood}},
        LineCase{"   ", {kNotUnderstood}}),
    [](const auto& info) { return LineCaseName(info.param.typed); });

// The longest line the console takes, made of commands: each of them runs.
TEST_F(EnglishReaderTest, AFullLineOfCommands) {
  std::string line;
  while (line.size() + 2 <= kMaxTypedLine) line += "n.";
  const std::vector<Command> commands = CommandsOf(line);
  EXPECT_EQ(commands.size(), line.size() / 2);
  for (const Command& command : commands) EXPECT_EQ(command.verb, kNorthVerb);
}

// A line of commands the game never finishes: the rest does not wait for the next game.
TEST_F(EnglishReaderTest, DroppedCommandsDoNotWait) {
  ParseCommand("n. e. s");
  DropWaitingCommands();
  EXPECT_FALSE(TakeWaitingCommand());
}

// The Czech game reads as it always has, one command a line, and leaves nothing waiting.
TEST(CzechReader, ReadsOneCommandALine) {
  UseLanguage("cs");
  ParseCommand("vezmi sekeru. s");
  EXPECT_EQ(CommandWords.Verb.view(), "vez");
  EXPECT_EQ(CommandWords.Object.view(), "s");
  EXPECT_EQ(CommandWords.Refusal, ReaderRefusal::kNone);
  EXPECT_FALSE(TakeWaitingCommand());
}

// True when the catalogue has an entry for the text: its translation is its own bytes, even
// where it reads as the Czech ("3").
bool Translated(std::string_view context, std::string_view czech) {
  return TrIn(context, czech).data() != czech.data();
}

// Every entry the reader reads is translated in English under the context the tool checks: a
// context misspelt in the code would leave the English words unread.
TEST(EnglishCatalogue, HasEveryEntryOfTheReader) {
  UseLanguage("en");
  for (const ReaderEntry& entry : ReaderEntries())
    EXPECT_TRUE(Translated(entry.context, entry.czech))
        << entry.context << ": " << Readable(entry.czech);
  for (const ItemForms& forms : kItemForms) {
    EXPECT_TRUE(Translated(kItemContext, forms.item)) << Readable(forms.item);
    EXPECT_TRUE(Translated(kMentionedItemContext, forms.mentioned)) << Readable(forms.item);
    EXPECT_TRUE(Translated(kItemWordsContext, forms.words)) << Readable(forms.item);
  }
  UseLanguage("cs");
}

// Each item's words find that item, whole and by their first three letters, and the names of
// messages read naturally; in Czech every name stays the item's own.
TEST(EnglishCatalogue, EveryItemWordFindsItsItem) {
  UseLanguage("en");
  for (const ItemForms& forms : kItemForms) {
    int words = 0;
    ForEachWord(TrIn(kItemWordsContext, forms.words), [&](std::string_view word) {
      ++words;
      const ShortString plain = PlainWord(word);
      EXPECT_EQ(Readable(FindItem(plain)), Readable(forms.item)) << Readable(word);
      if (plain.length > kDefaultLettersEnough) {
        EXPECT_EQ(Readable(FindItem(plain.view().substr(0, kDefaultLettersEnough))),
                  Readable(forms.item))
            << Readable(word);
      }
    });
    EXPECT_GT(words, 0) << Readable(forms.item);
  }
  EXPECT_EQ(MentionedName(kAxe), "the axe");
  EXPECT_EQ(ShownName(kAxe), "an axe");
  EXPECT_EQ(MentionedName("the lamp"), "the lamp");
  UseLanguage("cs");
  for (const ItemForms& forms : kItemForms) EXPECT_EQ(MentionedName(forms.item), forms.item);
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

// A language that is only a catalogue: a test's own, built by the catalogue tool as the
// browser edition's files are, and read by the same reader with no code of its own.
class OtherLanguageReaderTest : public testing::Test {
 protected:
  void Use(const std::string& code) {
    std::ifstream in(std::string(BIVAK_READER_LANGUAGES) + "/" + code + ".cat", std::ios::binary);
    ASSERT_TRUE(in) << code;
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    auto entries = ReadCatalogueFile(bytes_);
    ASSERT_TRUE(entries.has_value()) << code;
    entries_ = std::move(*entries);
    catalogue_ = {code_ = code, entries_};
    UseCatalogue(&catalogue_);
  }
  void TearDown() override {
    DropWaitingCommands();
    UseLanguage("cs");
  }

 private:
  std::string code_;
  std::string bytes_;
  std::vector<CatalogueEntry> entries_;
  Catalogue catalogue_;
};

TEST_F(OtherLanguageReaderTest, GermanArticlesCasesAndSeparableVerbs) {
  Use("de");
  for (const LineCase& c : std::vector<LineCase>{
           // The articles der, die, das, den, dem, ein, eine, einen, einem are skipped.
           {"nimm die Axt", {{kTakeVerb, kAxe}}},
           {"untersuche ein", {NoObject(kExamineVerb)}},
           {"nimm einen Schlüssel", {{kTakeVerb, kKey}}},
           // ü as u, or as the ue its catalogue lists; capitals as small letters.
           {"NIMM DEN SCHLUSSEL", {{kTakeVerb, kKey}}},
           {"benutze den Schluessel mit dem Schloss", {{kUseVerb, kKey}}},
           // A verb's particle at the end is no object: the first known noun is.
           {"leg die Axt ab", {{kDropVerb, kAxe}}},
           {"schau die Axt an", {{kExamineVerb, kAxe}}},
           {"schau", {{kLookVerb}}},
           {"schau dich um", {{kLookVerb}}},
           {"geh nach Norden", {{kNorthVerb}}},
           {"o", {{kEastVerb}}},
           {"suden", {{kSouthVerb}}},
           {"hoch", {{kOtherWayVerb}}},
           {"nimm das Bier und geh nach Osten", {{kTakeVerb, kBeer}, {kEastVerb}}},
           {"nimm alles", {Everything(kTakeVerb)}},
           {"ende", {{kQuitVerb}}},
           // Whole words only (its catalogue says 0 letters are enough), so "Sch" is no word.
           {"nimm Sch", {Typed(kTakeVerb, "Sch")}},
           // The word for "then" it has not translated yet: the Czech one.
           {"n pak o", {{kNorthVerb}, {kEastVerb}}},
       })
    ExpectCommands(c);
  EXPECT_EQ(Readable(MentionedName(kKey)), "den Schlüssel");
  EXPECT_EQ(Readable(MentionedName(kShovel)), "eine Schaufel");  // no form of its own
}

TEST_F(OtherLanguageReaderTest, SlovakShortDirectionsAndLettersWithoutAccents) {
  Use("sk");
  for (const LineCase& c : std::vector<LineCase>{
           {"pouzi kluc na zamok", {{kUseVerb, kKey}}},
           {"použi kľúč", {{kUseVerb, kKey}}},
           // s, j, v, z: directions where a command starts, prepositions after its verb.
           {"s", {{kNorthVerb}}},
           {"j", {{kSouthVerb}}},
           {"v", {{kEastVerb}}},
           {"z", {{kWestVerb}}},
           {"polož sekeru v jedálni", {{kDropVerb, kAxe}}},
           {"vezmi sekeru a v", {{kTakeVerb, kAxe}, {kEastVerb}}},
           {"chod na juh", {{kSouthVerb}}},
           {"pozri psa", {{kExamineVerb, kDog}}},
           {"pozri", {{kLookVerb}}},
           // Three letters are enough (its catalogue does not say: as in Czech).
           {"vez sek", {{kTakeVerb, kAxe}}},
           {"zober pes", {{kTakeVerb, kDog}}},
           // The verb it has not translated yet: the Czech one.
           {"quit", {{kQuitVerb}}},
       })
    ExpectCommands(c);
}

}  // namespace
}  // namespace bivak::test
