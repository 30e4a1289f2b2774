// The browser edition's catalogue files: every built-in catalogue survives the trip through one,
// and a damaged file is refused whole rather than read past its end or half used.
#include "platform/translation/catalogue_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bivak::test {
namespace {

// Sends catalogue entries through CatalogueFileBytes and back through ReadCatalogueFile, whose
// optional result tells a refused file from one that was read. The damaged inputs come from one
// good file with bytes changed, cut or added, and from entry lists the writer puts down as given
// but the reader must refuse. So the order and uniqueness of keys are rules the reader enforces.
TEST(CatalogueFile, CarriesEveryBuiltInCatalogueWhole) {
  // With no catalogues the loop below would pass without checking anything.
  ASSERT_FALSE(BuiltInCatalogues().empty());
  for (const Catalogue& catalogue : BuiltInCatalogues()) {
    const std::string bytes = CatalogueFileBytes(catalogue.entries);
    const auto read = ReadCatalogueFile(bytes);
    ASSERT_TRUE(read.has_value()) << catalogue.code;
    // The sizes must agree first, because the loop uses one index for both lists.
    ASSERT_EQ(read->size(), catalogue.entries.size()) << catalogue.code;
    for (std::size_t i = 0; i < read->size(); ++i) {
      EXPECT_EQ((*read)[i].key, catalogue.entries[i].key) << catalogue.code << " entry " << i;
      EXPECT_EQ((*read)[i].text, catalogue.entries[i].text) << catalogue.code << " entry " << i;
    }
  }
}

TEST(CatalogueFile, RefusesADamagedFile) {
  const std::vector<CatalogueEntry> two = {{1, "one"}, {2, "two"}};
  const std::string good = CatalogueFileBytes(two);
  std::string count_too_big = good;
  // The count starts at byte 8, where the "no count" case cuts the file. It now claims three
  // entries while two follow.
  count_too_big[8] = 3;
  std::string other_magic = good;
  other_magic[0] = 'X';
  const std::vector<CatalogueEntry> unsorted = {{2, "two"}, {1, "one"}};
  const std::vector<CatalogueEntry> repeated = {{1, "one"}, {1, "again"}};
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another kind of file", other_magic},
      {"no count", good.substr(0, 8)},
      {"cut inside a key", good.substr(0, 15)},
      {"cut inside a text", good.substr(0, good.size() - 1)},
      {"more entries counted than there are", count_too_big},
      {"bytes after the last entry", good + "x"},
      {"keys out of order", CatalogueFileBytes(unsorted)},
      {"one key twice", CatalogueFileBytes(repeated)},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadCatalogueFile(c.bytes).has_value()) << c.name;
  ASSERT_TRUE(ReadCatalogueFile(good).has_value());
  EXPECT_EQ(ReadCatalogueFile(good)->at(1).text, "two");
  // A file with no entries is valid and reads as an empty list, unlike the empty byte string
  // refused above.
  EXPECT_EQ(ReadCatalogueFile(CatalogueFileBytes({})).value().size(), 0u);
}

}  // namespace
}  // namespace bivak::test
