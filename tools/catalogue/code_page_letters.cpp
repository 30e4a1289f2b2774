// Translations into the code page's bytes; for a character it lacks, the nearest it has, by the C
// library's transliteration (iconv's //TRANSLIT in a UTF-8 locale).
#include "tools/catalogue/code_page_letters.h"

#include <iconv.h>

#include <algorithm>
#include <clocale>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/base/utf8.h"

namespace bivak::catalogue {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The character in plain ASCII as iconv transliterates it ("ő" "o", "€" "EUR"), or empty.
std::string Transliterated(const std::string& character) {
  // Transliteration follows the locale's character type; C.UTF-8 is built into the C library.
  static const bool locale_set = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  if (!locale_set) return {};
  const iconv_t converter = iconv_open("ASCII//TRANSLIT", "UTF-8");
  // iconv_open's failure is (iconv_t) -1.
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};  // NOLINT(performance-no-int-to-ptr)
  std::string in = character;
  std::vector<char> out(32);
  char* in_at = in.data();
  std::size_t in_left = in.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return {};
  std::string ascii(out.data(), out.size() - out_left);
  if (ascii.empty() || ascii.find('?') != std::string::npos) return {};  // nothing near it
  return ascii;
}

}  // namespace

std::string NearestInCodePage(const std::string& character) {
  const std::string ascii = Transliterated(character);
  if (ascii.empty()) return {};
  std::string nearest = "\"" + ascii + "\"";
  if (ascii.size() != 1) return nearest;
  // The code page's accented forms of the same letter: ő is near ö.
  std::string accented;
  for (int byte = 128; byte < 256; ++byte) {
    const LetterParts parts = PartsOfLetter(static_cast<char>(byte));
    if (parts.base != ascii[0] || parts.accent == Accent::kNone) continue;
    accented +=
        (accented.empty() ? "" : " ") + KamenickyToUtf8(std::string(1, static_cast<char>(byte)));
  }
  if (!accented.empty()) nearest += ", or " + accented;
  return nearest;
}

bool CheckUtf8(const std::string& text, const std::string& where, Problems& problems) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (DecodeUtf8(text, pos) == kReplacementCharacter &&
        text.compare(start, pos - start, kReplacementUtf8) != 0) {
      problems.push_back(where + ": not UTF-8 at byte " + std::to_string(start + 1) +
                         "; save the catalogue as UTF-8");
      return false;
    }
  }
  return true;
}

bool InCodePage(const std::string& text, const std::string& where, Problems& problems,
                std::string& bytes) {
  bytes.clear();
  if (!CheckUtf8(text, where, problems)) return false;
  std::vector<std::string> lacking;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const int byte = UnicodeToKamenicky(DecodeUtf8(text, pos));
    if (byte >= 0) {
      bytes += static_cast<char>(byte);
      continue;
    }
    bytes += '?';
    const std::string character = text.substr(start, pos - start);
    if (std::find(lacking.begin(), lacking.end(), character) != lacking.end()) continue;
    lacking.push_back(character);
    const std::string nearest = NearestInCodePage(character);
    problems.push_back(
        where + ": \"" + character + "\" is no letter of the Kamenický code page" +
        (nearest.empty() ? ", which has nothing near it" : "; the nearest it has: " + nearest));
  }
  if (bytes.size() > 255) {
    problems.push_back(where + ": " + std::to_string(bytes.size()) +
                       " characters; a text holds at most 255");
    return false;
  }
  return lacking.empty();
}

}  // namespace bivak::catalogue
