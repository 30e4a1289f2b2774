// The Kamenický code page as one table, its round trip and the compile-time literals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/kamenicky.h"

namespace bivak::test {
namespace {

// Bytes 80h-FFh, sixteen to a row, as a DOS machine with the Kamenický font shows them.
constexpr std::string_view kUpperHalf[8] = {
    "ČüéďäĎŤčěĚĹÍľĺÄÁ", "ÉžŽôöÓůÚýÖÜŠĽÝŘť", "áíóúňŇŮÔšřŕŔ¼§«»", "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "αßΓπΣσµτΦΘΩδ∞φε∩", "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"};

// Bytes 0 to 127 stand for themselves, control codes and the zero byte included, and the eight
// rows of sixteen supply the other 128. Comparing the whole text at once also catches a character
// that has slipped to a neighbouring place.
TEST(CodePage, WholeTableToUnicode) {
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  std::string expected;
  for (int byte = 0; byte < 128; ++byte) expected += static_cast<char>(byte);
  for (std::string_view row : kUpperHalf) expected += row;
  EXPECT_EQ(KamenickyToUtf8(all_bytes), expected);
}

// The way back can give one byte per character only if no two bytes share a code point; insert
// reports false in second for a repeat.
TEST(CodePage, EveryByteRoundTripsAndNoCodePointRepeats) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code = KamenickyToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(seen.insert(code).second) << "byte " << byte;
    EXPECT_EQ(UnicodeToKamenicky(code), byte);
  }
}

TEST(CodePage, CzechLettersHaveTheirBytes) {
  const struct {
    char32_t letter;
    int byte;
  } kCases[] = {{U'č', 0x87}, {U'Č', 0x80}, {U'ř', 0xA9}, {U'Ř', 0x9E}, {U'š', 0xA8},
                {U'Š', 0x9B}, {U'ž', 0x91}, {U'Ž', 0x92}, {U'ů', 0x96}, {U'ú', 0xA3},
                {U'ě', 0x88}, {U'á', 0xA0}, {U'í', 0xA1}, {U'é', 0x82}, {U'ý', 0x98},
                {U'ň', 0xA4}, {U'ť', 0x9F}, {U'ď', 0x83}, {U'ó', 0xA2}};
  for (const auto& c : kCases) EXPECT_EQ(UnicodeToKamenicky(c.letter), c.byte);
  // A character outside the table gives -1, which can't be mistaken for a byte.
  EXPECT_EQ(UnicodeToKamenicky(U'€'), -1);
}

TEST(CodePage, LiteralsAndConversionsAgree) {
  constexpr std::string_view kSouth = "Západ, sever"_k;
  // The text has 12 characters but 13 bytes in UTF-8, where "á" takes two, so a size of 12 shows
  // that the literal was converted.
  static_assert(kSouth.size() == 12);
  EXPECT_EQ(kSouth, Utf8ToKamenicky("Západ, sever"));
  EXPECT_EQ(KamenickyToUtf8(kSouth), "Západ, sever");
  // The euro sign is three bytes in UTF-8, yet one question mark replaces it.
  EXPECT_EQ(Utf8ToKamenicky("a€b"), "a?b");
  EXPECT_EQ(Utf8ToKamenicky("a\xC3"), "a?");  // cut-off sequence
  // Neither FFh nor a lone 80h can begin a sequence, so each is replaced by itself and reading
  // goes on at "z".
  EXPECT_EQ(Utf8ToKamenicky("\xFF\x80z", '#'), "##z");
}

}  // namespace
}  // namespace bivak::test
