// The command reader of every translation: a line split into commands at the language's
// separators, each command a verb phrase and the first item named after it.
#include "game/catalogue_reader.h"

#include <algorithm>
#include <span>

#include "game/reader_vocabulary.h"
#include "platform/base/plain_letters.h"
#include "platform/base/short_string.h"

namespace bivak {
namespace {

enum class TokenKind : std::uint8_t {
  kWord,
  kEnd,   // ends the command whatever follows: ". ! ? ;" and the words for "then"
  kJoin,  // "," and the words for "and": another command, or another object for this verb
};

struct Token {
  std::string_view typed;  // as typed, a view into the line
  std::string_view plain;  // its plain form (platform/base/plain_letters.h)
  TokenKind kind = TokenKind::kWord;
};

// A line of at most 255 characters: at most 255 tokens, and twice its letters in plain form
// (ß is "ss").
struct Tokens {
  std::array<Token, kShortStringCapacity> tokens{};
  std::array<std::string_view, kShortStringCapacity> plain_words{};  // the plain form of each
  std::size_t count = 0;
  std::array<char, 2 * kShortStringCapacity> plain_letters{};
  std::size_t plain_used = 0;
};

bool EndsCommand(char c) {
  return c == '.' || c == '!' || c == '?' || c == ';';
}

void AddToken(Tokens& tokens, std::string_view typed, TokenKind kind) {
  if (tokens.count == tokens.tokens.size()) return;
  Token& token = tokens.tokens[tokens.count];
  token.typed = typed;
  token.kind = kind;
  const ShortString plain = PlainWord(typed);
  const std::size_t room = tokens.plain_letters.size() - tokens.plain_used;
  const std::size_t length = std::min<std::size_t>(plain.length, room);
  std::copy_n(plain.chars.begin(), length, tokens.plain_letters.begin() + tokens.plain_used);
  token.plain = {tokens.plain_letters.data() + tokens.plain_used, length};
  tokens.plain_used += length;
  if (kind == TokenKind::kWord && IsSmallWord(SmallWord::kThen, token.plain))
    token.kind = TokenKind::kEnd;
  else if (kind == TokenKind::kWord && IsSmallWord(SmallWord::kAnd, token.plain))
    token.kind = TokenKind::kJoin;
  tokens.plain_words[tokens.count++] = token.plain;
}

void Tokenise(std::string_view line, Tokens& tokens) {
  std::size_t word_start = 0;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    const bool separator =
        at == line.size() || line[at] == ' ' || line[at] == ',' || EndsCommand(line[at]);
    if (!separator) continue;
    if (at > word_start)
      AddToken(tokens, line.substr(word_start, at - word_start), TokenKind::kWord);
    if (at < line.size() && line[at] != ' ')
      AddToken(tokens, line.substr(at, 1), line[at] == ',' ? TokenKind::kJoin : TokenKind::kEnd);
    word_start = at + 1;
  }
}

// The line's tokens as the reader goes through them.
class Reading {
 public:
  explicit Reading(const Tokens& tokens) : tokens_(tokens) {}

  std::size_t count() const { return tokens_.count; }
  bool IsWord(std::size_t at) const {
    return at < tokens_.count && tokens_.tokens[at].kind == TokenKind::kWord;
  }
  TokenKind Kind(std::size_t at) const { return tokens_.tokens[at].kind; }
  const Token& At(std::size_t at) const { return tokens_.tokens[at]; }

  // The plain words from `at` to the next separator: where a verb phrase may stand.
  std::span<const std::string_view> WordsFrom(std::size_t at) const {
    std::size_t end = at;
    while (IsWord(end)) ++end;
    return std::span(tokens_.plain_words).subspan(at, end - at);
  }

  bool StartsCommand(std::size_t at) const {
    return IsWord(at) &&
           (IsSmallWord(SmallWord::kMotion, At(at).plain) || FindVerb(WordsFrom(at)).words > 0);
  }

  // Where the command that starts at `at` ends at the latest: the next token that ends one.
  std::size_t NextEnd(std::size_t at) const {
    while (at < tokens_.count && Kind(at) != TokenKind::kEnd) ++at;
    return at;
  }

 private:
  const Tokens& tokens_;
};

// One command read: its words, and where the next one starts.
struct CommandRead {
  ReadWords words;
  std::size_t next = 0;
  std::string_view next_verb;  // the verb the next command takes over ("and the bat"), or empty
};

CommandRead NotUnderstood(const Reading& reading, std::size_t start) {
  return {{}, reading.NextEnd(start), {}};
}

// Reads the command that starts at `start`; `inherited` is the verb it takes over, if any.
CommandRead ReadCommandAt(const Reading& reading, std::size_t start, std::string_view inherited,
                          std::string_view line) {
  std::string_view with_object = inherited;
  std::string_view without_object;
  std::size_t at = start;
  if (inherited.empty()) {
    const Token& first = reading.At(start);
    if (IsSmallWord(SmallWord::kMotion, first.plain)) {
      // "go north", "walk to the north": a direction must follow.
      ++at;
      while (reading.IsWord(at) && (IsSmallWord(SmallWord::kArticle, reading.At(at).plain) ||
                                    IsSmallWord(SmallWord::kPreposition, reading.At(at).plain)))
        ++at;
      const VerbFound way = FindVerb(reading.WordsFrom(at));
      if (way.words == 0 || !way.direction) return NotUnderstood(reading, start);
      without_object = way.without_object;
      at += way.words;
    } else {
      const VerbFound verb = FindVerb(reading.WordsFrom(at));
      if (verb.words == 0) return NotUnderstood(reading, start);
      with_object = verb.with_object;
      without_object = verb.without_object;
      at += verb.words;
    }
  }

  CommandRead read;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t phrase_first = kNone;  // the object phrase: from its first word (an article too)
  std::size_t phrase_last = kNone;   // to its last word that is no article
  bool after_preposition = false;
  bool words_after_verb = false;  // any word but an article: too many for a verb without object
  std::string_view item;
  bool everything = false;
  std::size_t end = at;
  for (; end < reading.count(); ++end) {
    if (reading.Kind(end) == TokenKind::kEnd) {
      read.next = end + 1;
      break;
    }
    if (reading.Kind(end) == TokenKind::kJoin) {
      const std::size_t after = end + 1;
      const bool takes_object =
          !with_object.empty() && (without_object.empty() || phrase_last != kNone);
      if (!reading.IsWord(after) || reading.StartsCommand(after)) {
        read.next = after;
        break;
      }
      if (takes_object && !after_preposition) {
        read.next = after;
        read.next_verb = with_object;
        break;
      }
      continue;  // after the preposition, or more words for a verb that takes none
    }
    const Token& word = reading.At(end);
    if (IsSmallWord(SmallWord::kArticle, word.plain)) {
      if (phrase_first == kNone && !after_preposition) phrase_first = end;
      continue;
    }
    words_after_verb = true;
    if (after_preposition) continue;
    if (IsSmallWord(SmallWord::kPreposition, word.plain)) {
      after_preposition = true;
      continue;
    }
    if (phrase_first == kNone) phrase_first = end;
    phrase_last = end;
    if (item.empty() && !everything) {
      item = FindItem(word.plain);
      everything = item.empty() && IsSmallWord(SmallWord::kEverything, word.plain);
    }
  }
  if (end == reading.count()) read.next = end;

  const bool object_named = phrase_last != kNone;
  if (!with_object.empty() && (object_named || without_object.empty())) {
    read.words.verb = with_object;
    if (!item.empty()) {
      read.words.object = item;
    } else if (everything) {
      read.words.refusal = ReaderRefusal::kEverything;
    } else if (object_named) {
      // The object as typed, from its first word to its last: "the lamp".
      const std::string_view first = reading.At(phrase_first).typed;
      const std::string_view last = reading.At(phrase_last).typed;
      read.words.object =
          line.substr(static_cast<std::size_t>(first.data() - line.data()),
                      static_cast<std::size_t>(last.data() + last.size() - first.data()));
    } else {
      read.words.refusal = ReaderRefusal::kNoObject;
    }
  } else if (!words_after_verb) {
    read.words.verb = without_object;
  } else {
    read.next_verb = {};
  }
  return read;
}

}  // namespace

LineCommands ReadInTranslation(std::string_view line) {
  Tokens tokens;
  Tokenise(line, tokens);
  const Reading reading(tokens);
  LineCommands read;
  std::size_t commands = 0;
  bool understood = true;
  std::string_view inherited;
  for (std::size_t at = 0; at < reading.count();) {
    if (!reading.IsWord(at)) {
      if (reading.Kind(at) == TokenKind::kEnd) inherited = {};
      ++at;
      continue;
    }
    const CommandRead command = ReadCommandAt(reading, at, inherited, line);
    ++commands;
    understood = understood && !command.words.verb.empty();
    if (read.count < read.commands.size()) read.commands[read.count++] = command.words;
    inherited = command.next_verb;
    at = command.next;
  }
  if (commands == 0 || !understood) {
    read.count = 1;
    read.commands[0] = {};
    if (commands > 1) read.commands[0].refusal = ReaderRefusal::kLinePartlyUnknown;
  }
  return read;
}

}  // namespace bivak
