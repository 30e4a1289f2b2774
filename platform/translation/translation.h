// The shown texts in the language of this run: Czech as written in the code, or a catalogue's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bivak {

// The key of a text in the catalogues: a 64-bit FNV-1a hash of its context (empty for none), a
// separator and its Czech text, all in Kamenický bytes. The programs carry the key instead of a
// second copy of the Czech, which keeps the floppy's programs small; the catalogue tool refuses
// two texts of one key.
constexpr std::uint64_t CatalogueKey(std::string_view context, std::string_view czech) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](std::string_view bytes) {
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ULL;
    }
  };
  mix(context);
  mix("\x04");  // gettext's own separator of context and text
  mix(czech);
  return hash;
}

// One translated text: the key of its context and Czech text, and the translation in Kamenický
// bytes (in UTF-8 for a text of the front-ends, which TrUtf8 looks up).
struct CatalogueEntry {
  std::uint64_t key;
  std::string_view text;
};

// One language's catalogue, its entries sorted by key.
struct Catalogue {
  std::string_view code;  // as BIVAK_LANGUAGE names it: "en"
  std::span<const CatalogueEntry> entries;
};

// The catalogues built into the programs (Czech, the source language, has none).
std::span<const Catalogue> BuiltInCatalogues();

// The catalogue named `code`, or nullptr (for "cs" and for any language not built in).
const Catalogue* FindCatalogue(std::string_view code);

// Shows the texts of `code` from now on ("cs" or any unknown code: the Czech ones).
void UseLanguage(std::string_view code);

// Shows the texts of `catalogue` from now on (nullptr: the Czech ones); a catalogue not built
// in, such as a test's, must outlive its use.
void UseCatalogue(const Catalogue* catalogue);

// True when the texts shown are the Czech ones.
bool CzechShown();

// Marks a Czech text of a table for the catalogues; Tr() translates it where it is shown.
constexpr std::string_view Mark(std::string_view czech) {
  return czech;
}
constexpr std::string_view MarkIn(std::string_view /*context*/, std::string_view czech) {
  return czech;
}

// The text to show for `czech`: its translation, or `czech` itself when the language has none.
std::string_view Tr(std::string_view czech);
std::string_view TrIn(std::string_view context, std::string_view czech);

// The same for a text in UTF-8 (the front-ends' own lines, which may hold any letter): the
// Czech as it is, or the translation, kept in UTF-8. The Czech is looked up with '?' for each
// character outside the code page, as the catalogue tool reads it.
std::string TrUtf8(std::string_view czech_utf8);

}  // namespace bivak
