// Looking up the shown texts in the catalogue of this run's language.
#include "platform/translation/translation.h"

#include <algorithm>

#include "platform/base/kamenicky.h"

namespace bivak {
namespace {

// Not owned; nullptr stands for Czech, which is also the state before a language is chosen.
const Catalogue* active = nullptr;

}  // namespace

const Catalogue* FindCatalogue(std::string_view code) {
  // The pointer found here ends up in `active`, so the catalogues must outlive this call.
  for (const Catalogue& catalogue : BuiltInCatalogues())
    if (catalogue.code == code) return &catalogue;
  return nullptr;
}

void UseLanguage(std::string_view code) {
  UseCatalogue(FindCatalogue(code));
}

void UseCatalogue(const Catalogue* catalogue) {
  active = catalogue;
}

bool CzechShown() {
  return active == nullptr;
}

std::string_view Tr(std::string_view czech) {
  return TrIn({}, czech);
}

std::string_view TrIn(std::string_view context, std::string_view czech) {
  if (active == nullptr) return czech;
  const std::uint64_t key = CatalogueKey(context, czech);
  // The binary search relies on ascending keys. A missing key stops at the next larger one or at
  // the end, hence both tests below.
  const auto found = std::lower_bound(
      active->entries.begin(), active->entries.end(), key,
      [](const CatalogueEntry& entry, std::uint64_t wanted) { return entry.key < wanted; });
  if (found == active->entries.end() || found->key != key) return czech;
  return found->text;
}

std::string TrUtf8(std::string_view czech_utf8) {
  if (active == nullptr) return std::string(czech_utf8);
  const std::string czech = Utf8ToKamenicky(czech_utf8);
  const std::string_view shown = Tr(czech);
  // On a miss Tr hands back its own argument, so the same address means nothing was found. The
  // caller's text is returned then, because `czech` is in Kamenický bytes and may hold '?' for
  // letters outside the code page.
  if (shown.data() == czech.data()) return std::string(czech_utf8);  // no translation
  return std::string(shown);  // the catalogues keep the front-ends' texts in UTF-8
}

}  // namespace bivak
