// The game's verbs, items and small words as a catalogue's language words them.
#include "game/reader_vocabulary.h"

#include <array>

#include "game/command_reader.h"
#include "game/world/item_forms.h"
#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/base/plain_letters.h"
#include "platform/translation/parser_words.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

struct VerbEntry {
  ReaderEntry entry;  // its words: a list of words and phrases (parser_words.h)
  std::string_view verb;
  bool with_object = false;
  bool direction = false;
  bool whole_words = false;  // never taken from a shortened word
};

// Each entry's Czech text is the Czech words of that verb: a translation that has not
// translated an entry yet reads those.
constexpr std::array<VerbEntry, 12> kVerbs = {{
    // Translators: the words of a verb that needs an object, between commas; a phrase of
    // several words is one entry ("pick up"). Context "parser: verb" is for verbs without
    // one. docs/translating.md, "The command reader's words", says how they are read.
    {{kVerbWithObjectContext, MarkIn("parser: verb with an object", "vezmi"_k)}, kTakeVerb, true},
    {{kVerbWithObjectContext, MarkIn("parser: verb with an object", "polož"_k)}, kDropVerb, true},
    {{kVerbWithObjectContext, MarkIn("parser: verb with an object", "použij"_k)}, kUseVerb, true},
    {{kVerbWithObjectContext, MarkIn("parser: verb with an object", "prozkoumej"_k)},
     kExamineVerb,
     true},
    // Translators: quitting ends the game at once, without a question, so these words are
    // never taken from their first letters: only as they stand here.
    {{kVerbContext, MarkIn("parser: verb", "quit"_k)}, kQuitVerb, false, false, true},
    // Translators: the words of a verb without an object, between commas.
    {{kVerbContext, MarkIn("parser: verb", "rozhlédni se, r"_k)}, kLookVerb},
    {{kVerbContext, MarkIn("parser: verb", "inventura, i"_k)}, kInventoryVerb},
    // Translators: the words of a way to go, between commas, with its one-letter form.
    {{kDirectionContext, MarkIn("parser: direction", "západ, z"_k)}, kWestVerb, false, true},
    {{kDirectionContext, MarkIn("parser: direction", "sever, s"_k)}, kNorthVerb, false, true},
    {{kDirectionContext, MarkIn("parser: direction", "východ, v"_k)}, kEastVerb, false, true},
    {{kDirectionContext, MarkIn("parser: direction", "jih, j"_k)}, kSouthVerb, false, true},
    {{kDirectionContext,
      MarkIn("parser: direction",
             // Translators: the ways no place of the camp has (up, down, the diagonals) with
             // their short forms: the game answers them as a way that is blocked.
             "nahoru, dolů, severovýchod, severozápad, jihovýchod, jihozápad"_k)},
     kOtherWayVerb,
     false,
     true},
}};

struct SmallWordEntry {
  ReaderEntry entry;  // its words, between commas
  SmallWord kind;
};

constexpr std::array<SmallWordEntry, 6> kSmallWords = {{
    // Translators: the articles, skipped wherever they stand; "-" for a language without.
    {{kArticleContext, MarkIn("parser: article", "-"_k)}, SmallWord::kArticle},
    {{kPrepositionContext,
      // Translators: the prepositions that end the object: "use the key on the lock" uses the
      // key, whatever follows the preposition.
      MarkIn("parser: preposition", "na, do, s, se, v, ve, k, ke, o, z, ze"_k)},
     SmallWord::kPreposition},
    // Translators: words that always start another command: "north then east".
    {{kThenContext, MarkIn("parser: then", "pak, potom"_k)}, SmallWord::kThen},
    // Translators: "and": another command when a verb follows ("take the axe and go north"),
    // else another object for the same verb ("take the axe and the bat").
    {{kAndContext, MarkIn("parser: and", "a"_k)}, SmallWord::kAnd},
    // Translators: words that may stand before a direction: "go north", "walk to the north".
    {{kMotionContext, MarkIn("parser: before a direction", "jdi, běž"_k)}, SmallWord::kMotion},
    // Translators: words for everything at once ("take all"); the game asks for one thing at a
    // time.
    {{kEverythingContext, MarkIn("parser: everything", "všechno, vše"_k)}, SmallWord::kEverything},
}};

// How many first letters of a word are enough.
constexpr ReaderEntry kLettersEnoughEntry = {
    kLettersEnoughContext,
    // Translators: how many first letters of a word are enough for the game to know it, 0 to
    // 9; 0: whole words only. The title screen tells the player.
    MarkIn("parser: letters enough", "3"_k)};
static_assert(kLettersEnoughEntry.czech ==
              std::string_view("0123456789").substr(kDefaultLettersEnough, 1));

constexpr std::array<ReaderEntry, kVerbs.size() + kSmallWords.size() + 1> kEntries = [] {
  std::array<ReaderEntry, kVerbs.size() + kSmallWords.size() + 1> entries{};
  std::size_t next = 0;
  for (const VerbEntry& verb : kVerbs) entries[next++] = verb.entry;
  for (const SmallWordEntry& small : kSmallWords) entries[next++] = small.entry;
  entries[next] = kLettersEnoughEntry;
  return entries;
}();

std::string_view Words(const ReaderEntry& entry) {
  return TrIn(entry.context, entry.czech);
}

int LettersEnoughHere() {
  return LettersEnough(Words(kLettersEnoughEntry)).value_or(kDefaultLettersEnough);
}

// The best verb of one kind offered so far.
struct BestVerb {
  const VerbEntry* verb = nullptr;
  std::size_t words = 0;
  int left_out = 0;
  bool tied = false;

  void Offer(const VerbEntry& offered, std::size_t offered_words, int offered_left_out) {
    if (offered_words > words || (offered_words == words && offered_left_out < left_out)) {
      *this = {&offered, offered_words, offered_left_out, false};
    } else if (offered_words == words && offered_left_out == left_out &&
               offered.verb != verb->verb) {
      tied = true;
    }
  }
  std::size_t Words() const { return tied ? 0 : words; }
};

// How many of `plain_words` the phrase takes and the letters it leaves out; 0 words: it does
// not fit.
std::pair<std::size_t, int> Fit(std::string_view phrase,
                                std::span<const std::string_view> plain_words, int letters_enough) {
  std::size_t taken = 0;
  int left_out = 0;
  bool fits = true;
  ForEachWord(phrase, [&](std::string_view listed) {
    if (!fits) return;
    const int left = taken < plain_words.size()
                         ? LettersLeftOut(plain_words[taken], PlainWord(listed), letters_enough)
                         : -1;
    if (left < 0) {
      fits = false;
      return;
    }
    left_out += left;
    ++taken;
  });
  if (!fits) return {0, 0};
  return {taken, left_out};
}

// Calls `each(word)` with every word that finds `forms.item`: its item words, or where the
// catalogue gives none, the words of its two names but the articles and prepositions.
template <typename Each>
void ForEachItemWord(const ItemForms& forms, Each each) {
  const std::string_view words = TrIn(kItemWordsContext, forms.words);
  if (words != forms.item) {
    if (words != "-") ForEachWord(words, each);
    return;
  }
  for (const std::string_view name : {ShownName(forms.item), MentionedName(forms.item)}) {
    ForEachWord(name, [&](std::string_view word) {
      const ShortString plain = PlainWord(word);
      if (!IsSmallWord(SmallWord::kArticle, plain) && !IsSmallWord(SmallWord::kPreposition, plain))
        each(word);
    });
  }
}

}  // namespace

VerbFound FindVerb(std::span<const std::string_view> plain_words) {
  const int letters_enough = LettersEnoughHere();
  BestVerb with_object;
  BestVerb without_object;
  for (const VerbEntry& verb : kVerbs) {
    ForEachListed(Words(verb.entry), [&](std::string_view phrase) {
      const auto [taken, left_out] =
          Fit(phrase, plain_words, verb.whole_words ? 0 : letters_enough);
      if (taken > 0) (verb.with_object ? with_object : without_object).Offer(verb, taken, left_out);
    });
  }
  VerbFound found;
  found.words = std::max(with_object.Words(), without_object.Words());
  if (found.words == 0) return found;
  if (with_object.Words() == found.words) found.with_object = with_object.verb->verb;
  if (without_object.Words() == found.words) {
    found.without_object = without_object.verb->verb;
    found.direction = without_object.verb->direction;
  }
  return found;
}

bool IsSmallWord(SmallWord kind, std::string_view plain_word) {
  for (const SmallWordEntry& small : kSmallWords)
    if (small.kind == kind && ListHolds(Words(small.entry), plain_word)) return true;
  return false;
}

std::string_view FindItem(std::string_view plain_word) {
  const int letters_enough = LettersEnoughHere();
  std::string_view best;
  int best_left_out = 0;
  bool tied = false;
  for (const ItemForms& forms : kItemForms) {
    ForEachItemWord(forms, [&](std::string_view word) {
      const int left_out = LettersLeftOut(plain_word, PlainWord(word), letters_enough);
      if (left_out < 0) return;
      if (best.empty() || left_out < best_left_out) {
        best = forms.item;
        best_left_out = left_out;
        tied = false;
      } else if (left_out == best_left_out && best != forms.item) {
        tied = true;
      }
    });
  }
  return tied ? std::string_view() : best;
}

std::span<const ReaderEntry> ReaderEntries() {
  return kEntries;
}

}  // namespace bivak
