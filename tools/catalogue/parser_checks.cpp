// The checks of the command reader's words, by the rules the game's reader follows
// (platform/translation/parser_words.h).
#include "tools/catalogue/parser_checks.h"

#include <map>

#include "platform/base/kamenicky.h"
#include "platform/base/plain_letters.h"
#include "platform/translation/parser_words.h"

namespace bivak {
namespace {

std::string Where(const std::string& file, const CheckedEntry& entry) {
  return file + ":" + std::to_string(entry.line) + ": [" + KamenickyToUtf8(entry.context) + "] \"" +
         KamenickyToUtf8(entry.czech) + "\"";
}

// A phrase in its plain form, its words parted by one space.
std::string PlainPhrase(std::string_view phrase) {
  std::string plain;
  ForEachWord(phrase, [&](std::string_view word) {
    if (!plain.empty()) plain += ' ';
    plain += PlainWord(word).view();
  });
  return plain;
}

const CheckedEntry* FindEntry(std::span<const CheckedEntry> entries, std::string_view context) {
  for (const CheckedEntry& entry : entries)
    if (entry.context == context) return &entry;
  return nullptr;
}

// Verbs that take an object are one kind, verbs and directions without one the other: a
// phrase may stand in one verb of each kind ("look", "look dog"), not in two of one.
void CheckVerbs(const std::string& file, std::span<const CheckedEntry> entries,
                std::vector<std::string>& problems) {
  std::map<std::string, const CheckedEntry*> claimed[2];
  for (const CheckedEntry& entry : entries) {
    const bool with_object = entry.context == kVerbWithObjectContext;
    if (!with_object && entry.context != kVerbContext && entry.context != kDirectionContext)
      continue;
    ForEachListed(entry.text, [&](std::string_view phrase) {
      const auto [owner, fresh] = claimed[with_object ? 1 : 0].emplace(PlainPhrase(phrase), &entry);
      if (fresh || owner->second == &entry) return;
      problems.push_back(Where(file, entry) + ": \"" + KamenickyToUtf8(phrase) +
                         "\" is a word of \"" + KamenickyToUtf8(owner->second->czech) +
                         "\" too (line " + std::to_string(owner->second->line) +
                         "); a word may stand for one verb only");
    });
  }
}

// The words that find each item, as the game's reader takes them: its item words, or the
// words of its names but the articles and prepositions.
void CheckItems(const std::string& file, std::span<const CheckedEntry> entries,
                std::vector<std::string>& problems) {
  int letters_enough = kDefaultLettersEnough;
  if (const CheckedEntry* entry = FindEntry(entries, kLettersEnoughContext)) {
    if (const std::optional<int> letters = LettersEnough(entry->text)) {
      letters_enough = *letters;
    } else {
      problems.push_back(Where(file, *entry) + ": \"" + KamenickyToUtf8(entry->text) +
                         "\" is no number of letters (0 to " + std::to_string(kMostLettersEnough) +
                         ")");
    }
  }
  const CheckedEntry* articles = FindEntry(entries, kArticleContext);
  const CheckedEntry* prepositions = FindEntry(entries, kPrepositionContext);
  const auto small = [&](const ShortString& plain) {
    return (articles != nullptr && ListHolds(articles->text, plain)) ||
           (prepositions != nullptr && ListHolds(prepositions->text, plain));
  };
  // Each item's entries that give its words: its item words, else its names.
  std::map<std::string_view, std::vector<const CheckedEntry*>> sources;
  for (const CheckedEntry& entry : entries)
    if (entry.context == kItemWordsContext) sources[entry.czech] = {&entry};
  for (const CheckedEntry& entry : entries) {
    if (entry.context != kItemContext && entry.context != kMentionedItemContext) continue;
    auto& found = sources[entry.czech];
    if (found.empty() || found.front()->context != kItemWordsContext) found.push_back(&entry);
  }
  struct Owner {
    const CheckedEntry* entry;
    std::string word;
  };
  std::map<std::string, Owner> compared;
  for (const auto& source : sources) {
    const std::string_view item = source.first;
    for (const CheckedEntry* entry : source.second) {
      if (entry->context == kItemWordsContext && entry->text == "-") continue;
      ForEachWord(entry->text, [&](std::string_view word) {
        // Articles are skipped and prepositions end the object before an item is looked for.
        const ShortString plain = PlainWord(word);
        if (small(plain)) return;
        const std::string letters(ComparedLetters(plain, letters_enough));
        const auto [owner, fresh] = compared.emplace(letters, Owner{entry, std::string(word)});
        if (fresh || owner->second.entry->czech == item) return;
        problems.push_back(
            Where(file, *entry) + ": \"" + KamenickyToUtf8(word) + "\" and \"" +
            KamenickyToUtf8(owner->second.word) + "\" of \"" +
            KamenickyToUtf8(owner->second.entry->czech) + "\" (line " +
            std::to_string(owner->second.entry->line) + ") share \"" + KamenickyToUtf8(letters) +
            "\", the letters the game compares: the player could not tell them apart");
      });
    }
  }
}

}  // namespace

std::vector<std::string> ParserWordProblems(const std::string& file,
                                            std::span<const CheckedEntry> entries) {
  std::vector<std::string> problems;
  CheckVerbs(file, entries, problems);
  CheckItems(file, entries, problems);
  return problems;
}

}  // namespace bivak
