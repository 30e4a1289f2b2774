// The shown texts in the language of this run: Czech as written in the code, or a catalogue's.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bivak {

// One translated text: its context (empty for none), the Czech text and the translation, all in
// Kamenický bytes.
struct CatalogueEntry {
  std::string_view context;
  std::string_view czech;
  std::string_view text;
};

// One language's catalogue, its entries sorted by context and then by Czech text.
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

// The same for a text in UTF-8 (the front-ends' own lines): the Czech as it is, or the
// translation in UTF-8. The Czech is looked up with '?' for each character outside the code
// page, as the catalogue tool reads it.
std::string TrUtf8(std::string_view czech_utf8);

}  // namespace bivak
