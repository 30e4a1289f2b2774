// Fuzz target: the headless front-end's keys from arbitrary bytes, through the one UTF-8
// decoder. Every well-formed character decodes to the code point whose shortest form it is,
// every malformed sequence to one U+FFFD that swallows no byte the next character needs, and
// the keys read byte by byte are those of the whole text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/frontends/headless/headless_keys.h"
#include "platform/machine/machine.h"

namespace bivak {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The decoder over the whole text at once.
void CheckDecoding(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t code = DecodeUtf8(text, pos);
    Check(pos > start && pos <= start + 4 && pos <= text.size());
    const std::string_view bytes = text.substr(start, pos - start);
    Check(code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
    std::string shortest;
    AppendUtf8(shortest, code);
    if (bytes == shortest) continue;  // well-formed: exactly its shortest form
    // Malformed: one U+FFFD for a lead byte and continuations only, never for ASCII, and the
    // byte that broke the sequence is left for the next character.
    Check(code == kReplacementCharacter);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      Check(byte >= 0x80);
      if (i > 0) Check(IsContinuation(byte));
    }
  }
}

// Bytes handed out one at a time, as standard input gives them, with one put back.
struct ByteStream {
  std::string_view text;
  std::size_t pos = 0;
  int Next() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : -1; }
  void PutBack(int byte) {
    Check(pos > 0 && static_cast<unsigned char>(text[pos - 1]) == byte);
    --pos;
  }
};

// The keys the headless front-end queues, one character at a time. A malformed sequence or a
// character outside the code page is no key; every ASCII byte outside an extended key is one.
std::vector<std::uint8_t> HeadlessKeys(std::string_view text) {
  ByteStream stream{text};
  std::vector<std::uint8_t> keys;
  KeyQueue queue;
  while (DecodeHeadlessKey(stream, queue))
    while (!queue.empty()) keys.push_back(queue.Pop());
  while (!queue.empty()) keys.push_back(queue.Pop());
  Check(stream.pos == text.size());
  return keys;
}

// The same keys from the decoder over the whole text: reading byte by byte, with the put-back,
// must not change them.
std::vector<std::uint8_t> KeysOfText(std::string_view text) {
  std::vector<std::uint8_t> keys;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t code = DecodeUtf8(text, pos);
    if (code == 0) {
      if (pos == text.size()) break;  // an extended key without its scan code
      keys.push_back(0);
      keys.push_back(static_cast<std::uint8_t>(text[pos++]));
    } else if (code == '\n') {
      keys.push_back(13);
    } else if (code < 0x80 && code != '\r') {
      keys.push_back(static_cast<std::uint8_t>(code));
    } else if (code >= 0x80) {
      const int byte = UnicodeToKamenicky(code);
      if (byte >= 0x80) keys.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  return keys;
}

}  // namespace
}  // namespace bivak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDecoding(text);
  Check(HeadlessKeys(text) == KeysOfText(text));
  return 0;
}
