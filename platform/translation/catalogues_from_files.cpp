// The catalogues of the browser edition: each language's is a file
// (platform/translation/catalogue_file.h) that the page fetches, for the language a player chose
// only, into /catalogues/ before the program starts. Every language of the build is known
// (BIVAK_LANGUAGE accepts it); one whose file is not there, or is damaged, shows the Czech texts.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/translation/catalogue_file.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

struct LoadedCatalogues {
  std::vector<std::string> codes;
  std::vector<std::unique_ptr<std::string>> files;  // the bytes the entries point into
  std::vector<std::vector<CatalogueEntry>> entries;
  std::vector<Catalogue> catalogues;
};

std::vector<CatalogueEntry> Load(const std::string& code, LoadedCatalogues& loaded) {
  const std::string path = "/catalogues/" + code + ".cat";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  auto bytes = std::make_unique<std::string>();
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    bytes->append(block, got);
  std::fclose(file);
  auto entries = ReadCatalogueFile(*bytes);
  if (!entries) {
    std::fprintf(stderr, "The catalogue %s is damaged: the texts stay Czech.\n", path.c_str());
    return {};
  }
  loaded.files.push_back(std::move(bytes));
  return std::move(*entries);
}

LoadedCatalogues LoadAll() {
  LoadedCatalogues loaded;
  const std::string_view languages = BIVAK_CATALOGUE_LANGUAGES;
  for (std::size_t start = 0; start < languages.size();) {
    std::size_t end = languages.find(',', start);
    if (end == std::string_view::npos) end = languages.size();
    loaded.codes.emplace_back(languages.substr(start, end - start));
    start = end + 1;
  }
  for (const std::string& code : loaded.codes) loaded.entries.push_back(Load(code, loaded));
  for (std::size_t i = 0; i < loaded.codes.size(); ++i)
    loaded.catalogues.push_back({loaded.codes[i], loaded.entries[i]});
  return loaded;
}

}  // namespace

std::span<const Catalogue> BuiltInCatalogues() {
  static const LoadedCatalogues loaded = LoadAll();
  return loaded.catalogues;
}

}  // namespace bivak
