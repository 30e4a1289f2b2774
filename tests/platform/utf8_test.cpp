// The one UTF-8 decoder: well-formed sequences decode, each malformed one is a single U+FFFD.
#include "platform/base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontends/headless/headless_keys.h"

namespace bivak::test {
namespace {

// Tables of byte strings and the characters they must give are run through DecodeUtf8,
// Utf8Assembler and DecodeHeadlessKey, so that whole strings, single bytes and key input are held
// to the same rules. The loop here needs DecodeUtf8 to move pos forward at each call, malformed
// bytes included, or it would not end. AppendUtf8 is checked by a round trip through the decoder.
std::vector<char32_t> DecodeAll(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(DecodeUtf8(text, pos));
  return out;
}

// A well-formed U+FFFD (EF BF BD) decodes to this same value, so the result alone does not tell
// the two apart.
constexpr char32_t kBad = kReplacementCharacter;

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::vector<char32_t> decoded;
};

TEST(Utf8, DecodesWellFormedAndReplacesEachMalformedSequenceOnce) {
  // E2 82 could still have become a character, so cut short it gives one replacement. In E0 9F BF
  // the 9F cannot follow E0, so E0 is given up alone and 9F and BF count singly: three. A literal
  // is split where a hex digit follows an escape, which would otherwise take it in.
  const Utf8Case cases[] = {
      {"ascii", "az\x7F", {U'a', U'z', 0x7F}},
      {"two bytes, lowest and highest", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
      {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBD\xED\x9F\xBF", {0x800, 0xFFFD, 0xD7FF}},
      {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
      {"Czech letters", "čŘ", {U'č', U'Ř'}},
      {"overlong two bytes C0/C1", "\xC1\x81z", {kBad, kBad, U'z'}},
      {"overlong NUL", "\xC0\x80", {kBad, kBad}},
      {"overlong three bytes", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
      {"surrogate low end", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"surrogate high end", "\xED\xBF\xBF", {kBad, kBad, kBad}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"lead bytes F5-FF", "\xF5\xFE\xFF", {kBad, kBad, kBad}},
      {"lone continuation bytes",
       "\x80\xBF"
       "a",
       {kBad, kBad, U'a'}},
      {"cut short at the end", "a\xE2\x82", {U'a', kBad}},
      {"cut short by an ASCII byte", "\xE2\x82z", {kBad, U'z'}},
      {"cut short by a new lead", "\xF0\x9F\xC3\xA9", {kBad, 0xE9}},
      {"cut four-byte then valid", "\xF1\x80\x80\xE2\x82\xAC", {kBad, 0x20AC}},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.decoded) << c.name;
}

TEST(Utf8, BytesArrivingOneByOneDecodeAlikeAndAnUnfinishedCharacterWaits) {
  const Utf8Case cases[] = {
      {"letters", "ač€😀", {U'a', U'č', 0x20AC, 0x1F600}},
      {"overlong", "\xC1\x81z", {kBad, kBad, U'z'}},
      {"surrogate", "\xED\xA0\x80y", {kBad, kBad, kBad, U'y'}},
      {"past U+10FFFF", "\xF4\x90\x80\x80x", {kBad, kBad, kBad, kBad, U'x'}},
      {"broken by a new lead", "\xF0\x9F\xC3\xA9", {kBad, 0xE9}},
      {"broken by ASCII", "\xE2\x82z", {kBad, U'z'}},
      {"unfinished at the end", "a\xF0\x9F\x98", {U'a'}},
  };
  for (const Utf8Case& c : cases) {
    // Made anew for each case, because bytes of an unfinished character stay inside it.
    Utf8Assembler assembler;
    std::vector<char32_t> decoded;
    for (char byte : c.bytes)
      assembler.Push(static_cast<unsigned char>(byte),
                     [&](char32_t character) { decoded.push_back(character); });
    EXPECT_EQ(decoded, c.decoded) << c.name;
  }
}

TEST(Utf8, EncodingRoundTripsEveryScalarValue) {
  // From 0x11000 on, each 63rd code is tried. A step of 63 changes the low six bits every time, so
  // all last bytes from 80 to BF still come up.
  for (char32_t code = 0; code <= 0x10FFFF; code += (code < 0x11000 ? 1 : 0x3F)) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    std::string bytes;
    AppendUtf8(bytes, code);
    std::size_t pos = 0;
    ASSERT_EQ(DecodeUtf8(bytes, pos), code) << std::hex << static_cast<unsigned>(code);
    ASSERT_EQ(pos, bytes.size());
  }
  std::string surrogate;
  AppendUtf8(surrogate, 0xD800);  // has no UTF-8 form
  EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

// Bytes as the headless front-end reads them, with one byte put back.
struct Bytes {
  std::string_view text;
  std::size_t pos = 0;
  // The cast keeps byte FF at 255, apart from the -1 that marks the end.
  int Next() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : -1; }
  // Call it just after a Next that returned a byte: a Next that gave -1 did not move pos.
  void PutBack(int) { --pos; }
};

TEST(Utf8, HeadlessKeysComeFromTheSameDecoder) {
  struct KeyCase {
    const char* name;
    std::string input;
    std::vector<int> keys;
  };
  const KeyCase cases[] = {
      {"letters and ENTER", "ž\r\n", {0x91, 13}},
      {"overlong A is no key",
       "\xC1\x81"
       "b",
       {'b'}},
      {"surrogate is no key",
       "\xED\xA0\x80"
       "c",
       {'c'}},
      {"outside the code page", "€d", {'d'}},
      {"extended key", std::string("\0H", 2), {0, 'H'}},
      {"broken sequence keeps the next letter",
       "\xC3"
       "á",
       {0xA0}},
  };
  for (const KeyCase& c : cases) {
    Bytes bytes{c.input};
    KeyQueue queue;
    while (DecodeHeadlessKey(bytes, queue)) {
    }
    std::vector<int> keys;
    while (!queue.empty()) keys.push_back(queue.Pop());
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

}  // namespace
}  // namespace bivak::test
