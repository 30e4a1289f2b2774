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

bool IsWord(const Tokens& tokens, std::size_t at) {
  return at < tokens.count && tokens.tokens[at].kind == TokenKind::kWord;
}

bool IsWordOf(const Tokens& tokens, std::size_t at, SmallWord kind) {
  return IsWord(tokens, at) && IsSmallWord(kind, tokens.tokens[at].plain);
}

// The plain words from `at` to the next separator: where a verb phrase may stand.
std::span<const std::string_view> WordsFrom(const Tokens& tokens, std::size_t at) {
  std::size_t end = at;
  while (IsWord(tokens, end)) ++end;
  return std::span(tokens.plain_words).subspan(at, end - at);
}

bool StartsCommand(const Tokens& tokens, std::size_t at) {
  return IsWordOf(tokens, at, SmallWord::kMotion) || FindVerb(WordsFrom(tokens, at)).words > 0;
}

// The verbs a command starts with, and where the words after them start; no verb of either
// kind: the command is not understood.
struct CommandVerb {
  std::string_view with_object;
  std::string_view without_object;
  std::size_t after = 0;
};

CommandVerb VerbAt(const Tokens& tokens, std::size_t at) {
  if (!IsWordOf(tokens, at, SmallWord::kMotion)) {
    const VerbFound verb = FindVerb(WordsFrom(tokens, at));
    return {verb.with_object, verb.without_object, at + verb.words};
  }
  // "go north", "walk to the north": only a direction may follow.
  ++at;
  while (IsWordOf(tokens, at, SmallWord::kArticle) || IsWordOf(tokens, at, SmallWord::kPreposition))
    ++at;
  const VerbFound way = FindVerb(WordsFrom(tokens, at));
  if (!way.direction) return {};
  return {{}, way.without_object, at + way.words};
}

// What follows a verb, up to the end of its command.
struct Rest {
  std::size_t phrase_first = kShortStringCapacity;  // the object: from its first word (an
  std::size_t phrase_last = kShortStringCapacity;   // article too) to its last that is none
  bool words = false;  // any word but an article: too many for a verb without an object
  std::string_view item;
  bool everything = false;
  std::size_t next = 0;         // where the next command starts
  bool same_verb_next = false;  // the next one is another object for this verb
};

// Reads from `at` to the command's end: articles skipped, the first item named, a preposition
// ending the object. A join ends the command before a verb, and before another object of a
// verb that takes one; elsewhere it and what follows are left aside.
Rest RestAt(const Tokens& tokens, std::size_t at, const CommandVerb& verb) {
  Rest rest;
  bool after_preposition = false;
  for (; at < tokens.count; ++at) {
    const Token& token = tokens.tokens[at];
    if (token.kind == TokenKind::kEnd) {
      rest.next = at + 1;
      return rest;
    }
    const bool object_named = rest.phrase_last != kShortStringCapacity;
    if (token.kind == TokenKind::kJoin) {
      const bool takes_object =
          !verb.with_object.empty() && (verb.without_object.empty() || object_named);
      if (!IsWord(tokens, at + 1) || StartsCommand(tokens, at + 1)) {
        rest.next = at + 1;
        return rest;
      }
      if (takes_object && !after_preposition) {
        rest.next = at + 1;
        rest.same_verb_next = true;
        return rest;
      }
      continue;
    }
    if (IsSmallWord(SmallWord::kArticle, token.plain)) {
      if (rest.phrase_first == kShortStringCapacity && !after_preposition) rest.phrase_first = at;
      continue;
    }
    rest.words = true;
    if (after_preposition) continue;
    if (IsSmallWord(SmallWord::kPreposition, token.plain)) {
      after_preposition = true;
      continue;
    }
    if (rest.phrase_first == kShortStringCapacity) rest.phrase_first = at;
    rest.phrase_last = at;
    if (rest.item.empty() && !rest.everything) {
      rest.item = FindItem(token.plain);
      rest.everything = rest.item.empty() && IsSmallWord(SmallWord::kEverything, token.plain);
    }
  }
  rest.next = at;
  return rest;
}

// One command read: its words, and where the next one starts.
struct CommandRead {
  ReadWords words;
  std::size_t next = 0;
  std::string_view next_verb;  // the verb the next command takes over ("and the bat"), or empty
};

// Reads the command that starts at `start`; `inherited` is the verb it takes over, if any.
CommandRead ReadCommandAt(const Tokens& tokens, std::size_t start, std::string_view inherited,
                          std::string_view line) {
  const CommandVerb verb =
      inherited.empty() ? VerbAt(tokens, start) : CommandVerb{inherited, {}, start};
  CommandRead read;
  if (verb.with_object.empty() && verb.without_object.empty()) {
    read.next = start;
    while (read.next < tokens.count && tokens.tokens[read.next].kind != TokenKind::kEnd)
      ++read.next;
    return read;  // not understood, up to the end of its command
  }
  const Rest rest = RestAt(tokens, verb.after, verb);
  read.next = rest.next;
  const bool object_named = rest.phrase_last != kShortStringCapacity;
  if (verb.with_object.empty() || (!object_named && !verb.without_object.empty())) {
    if (!rest.words) read.words.verb = verb.without_object;
    return read;
  }
  read.words.verb = verb.with_object;
  if (rest.same_verb_next) read.next_verb = verb.with_object;
  if (!rest.item.empty()) {
    read.words.object = rest.item;
  } else if (rest.everything) {
    read.words.refusal = ReaderRefusal::kEverything;
  } else if (object_named) {
    // The object as typed, from its first word to its last: "the lamp".
    const std::string_view first = tokens.tokens[rest.phrase_first].typed;
    const std::string_view last = tokens.tokens[rest.phrase_last].typed;
    read.words.object =
        line.substr(static_cast<std::size_t>(first.data() - line.data()),
                    static_cast<std::size_t>(last.data() + last.size() - first.data()));
  } else {
    read.words.refusal = ReaderRefusal::kNoObject;
  }
  return read;
}

}  // namespace

LineCommands ReadInTranslation(std::string_view line) {
  Tokens tokens;
  Tokenise(line, tokens);
  LineCommands read;
  std::size_t commands = 0;
  bool understood = true;
  std::string_view inherited;
  for (std::size_t at = 0; at < tokens.count;) {
    if (!IsWord(tokens, at)) {
      if (tokens.tokens[at].kind == TokenKind::kEnd) inherited = {};
      ++at;
      continue;
    }
    const CommandRead command = ReadCommandAt(tokens, at, inherited, line);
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
