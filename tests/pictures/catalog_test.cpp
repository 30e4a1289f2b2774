// The picture catalogue and store: which entry a request draws, and every failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/picture_store.h"
#include "platform/base/kamenicky.h"
#include "platform/text/program.h"
#include "tests/pictures/picture_test_support.h"

namespace bivak::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of one pixel is enough: with different colours in a case, the colour on the screen
// tells which entry was drawn.
struct StoredPicture {
  std::string name;    // as it stands in the catalogue
  std::uint8_t color;  // the one pixel of its picture
};

struct CatalogCase {
  const char* title;
  std::vector<StoredPicture> entries;
  int trailing_bytes;      // junk after the last whole entry
  std::string request;     // passed to ShowPicture
  int exit_code;           // -1: returns
  // 0 stands for nothing drawn, so no entry in a case should use colour 0.
  std::uint8_t drawn;      // the pixel at the picture's place afterwards
  std::string printed;     // console lines
  std::string name_after;  // PictureName afterwards
};

class CatalogTest : public PictureTest, public ::testing::WithParamInterface<CatalogCase> {};

TEST_P(CatalogTest, FindsTheFirstEntryOfTheName) {
  const CatalogCase& c = GetParam();
  Bytes catalog, store;
  // Catalogue and store are built in the same order, because a picture's place in the store
  // follows from the sizes of the entries before it.
  for (const StoredPicture& entry : c.entries) {
    const Bytes picture = OnePixelPicture(entry.color);
    const Bytes bytes = CatalogEntryBytes(entry.name, static_cast<std::uint16_t>(picture.size()));
    catalog.insert(catalog.end(), bytes.begin(), bytes.end());
    store.insert(store.end(), picture.begin(), picture.end());
  }
  // Fewer bytes than an entry needs, so that they form a partial entry at the end.
  catalog.insert(catalog.end(), c.trailing_bytes, 'Z');
  WriteFile("BIVAK.KTL", catalog);
  WriteFile("BIVAK.PIC", store);
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  // A position away from the corner shows that the picture is drawn at PictureX and PictureY.
  PictureX = 10;
  PictureY = 20;
  // ShowPicture may end the program, so it runs inside ExitCodeOf, and the checks below still take
  // place after a failure.
  EXPECT_EQ(ExitCodeOf([&] { ShowPicture(c.request); }), c.exit_code);
  EXPECT_EQ(Pixel(10, 20), c.drawn);
  EXPECT_EQ(Recorded().text, c.printed);
  // The name left behind is the one searched for: in upper case and cut to 12 characters, even
  // when no entry matched.
  EXPECT_EQ(std::string(PictureName.view()), c.name_after);
}

const std::vector<StoredPicture> kThree = {{"ALPHA", 1}, {"BETA", 2}, {"GAMMA", 3}};

// Names must match in full, so neither BETAX nor BET answers a request for BETA. The request is
// turned to upper case but the entry is not, which is why "lower" cannot be found. The number of
// whole entries decides the kind of failure: with at least one, a missing name gives exit code 2,
// even when 7 stray bytes follow; with none, whether the file has 0 or 14 bytes, it is run-time
// error 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogTest,
    ::testing::Values(
        CatalogCase{"the first entry is read from offset 0", kThree, 0, "ALPHA", -1, 1, "",
                    "ALPHA"},
        CatalogCase{"the last entry is found", kThree, 0, "GAMMA", -1, 3, "", "GAMMA"},
        CatalogCase{"a lower-case request finds the upper-case entry and stays upper case", kThree,
                    0, "beta", -1, 2, "", "BETA"},
        CatalogCase{"of two entries of one name the first wins",
                    {{"A", 1}, {"TWIN", 4}, {"TWIN", 5}},
                    0,
                    "twin",
                    -1,
                    4,
                    "",
                    "TWIN"},
        CatalogCase{"a name is cut to 12 characters before the search",
                    {{"X", 1}, {"ABCDEFGHIJKL", 6}},
                    0,
                    "abcdefghijklmnop",
                    -1,
                    6,
                    "",
                    "ABCDEFGHIJKL"},
        CatalogCase{"a shorter name with the same start is another name",
                    {{"BETAX", 1}, {"BET", 2}, {"BETA", 7}},
                    0,
                    "BETA",
                    -1,
                    7,
                    "",
                    "BETA"},
        CatalogCase{"bytes after the last whole entry are never read", kThree, 14, "GAMMA", -1, 3,
                    "", "GAMMA"},
        CatalogCase{"an entry stored in lower case is never found",
                    {{"lower", 1}},
                    0,
                    "lower",
                    2,
                    0,
                    "LOWER nenalezen v katalogu!\nPožádejte autora o výměnu souboru.\n",
                    "LOWER"},
        CatalogCase{"a missing name ends with exit code 2 after the upper-case line", kThree, 0,
                    "Delta", 2, 0,
                    "DELTA nenalezen v katalogu!\nPožádejte autora o výměnu souboru.\n", "DELTA"},
        CatalogCase{"a missing name with a partial entry at the end is still exit code 2", kThree,
                    7, "DELTA", 2, 0,
                    "DELTA nenalezen v katalogu!\nPožádejte autora o výměnu souboru.\n", "DELTA"},
        CatalogCase{"an empty catalogue is run-time error 100",
                    {},
                    0,
                    "ALPHA",
                    100,
                    0,
                    "Runtime error 100\n",
                    "ALPHA"},
        CatalogCase{"a catalogue shorter than one entry is run-time error 100",
                    {},
                    14,
                    "ALPHA",
                    100,
                    0,
                    "Runtime error 100\n",
                    "ALPHA"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A missing store is reported but does not end the program, and the second request reports it
// again. The unchanged "dot" shows that the store is tried before the name is turned to upper
// case.
TEST_F(PictureTest, AMissingStoreWritesItsLinesAtEveryRequestAndDrawsNothing) {
  WriteFile("BIVAK.KTL", CatalogEntryBytes("DOT", 10));
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  ShowPicture("dot"_k);
  ShowPicture("dot"_k);
  const std::string lines = "Nenalezen soubor s obrázky: BIVAK.PIC\nPožádejte o něj autora.\n";
  EXPECT_EQ(Recorded().text, lines + lines);
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(std::string(PictureName.view()), "dot");  // not yet turned to upper case
}

// The failure is not remembered: once the catalogue has been written, the same request draws
// without the names being set again.
TEST_F(PictureTest, AMissingCatalogueWritesItsLinesAndTheNextPictureDraws) {
  WriteFile("BIVAK.PIC", OnePixelPicture(9));
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  ShowPicture("dot"_k);
  EXPECT_EQ(Recorded().text, "Nenalezen katalog názvů obr. BIVAK.KTL\nPožádejte o něj autora.\n");
  EXPECT_EQ(Pixel(0, 0), 0);
  WriteFile("BIVAK.KTL", CatalogEntryBytes("DOT", 10));
  ShowPicture("dot"_k);
  EXPECT_EQ(Pixel(0, 0), 9);
}

TEST_F(PictureTest, AStoreShorterThanTheCatalogueSaysDrawsOnlyWholeRows) {
  // Two rows are promised, the store holds the first one only.
  const Bytes picture = {2, 0, 2, 0, 0, 0, 0, 0, 0x82, 3};
  // The entry claims 15 bytes while the store has only 10, so the read ends early.
  WriteFile("BIVAK.KTL", CatalogEntryBytes("CUT", 15));
  WriteFile("BIVAK.PIC", picture);
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  ShowPicture("cut"_k);
  // The first row is drawn, the second stays blank, and no message is printed.
  EXPECT_EQ(Area(0, 0, 2, 1), "33.\n...\n");
  EXPECT_EQ(Recorded().text, "");
}

// The sum is 10 + 60000 + 40000 = 100010; D comes after the entry found and is not added. A 16-bit
// sum would have wrapped to 34474.
TEST_F(PictureTest, PictureEndIsTheSumOfTheSizesUpToTheEntryFound) {
  Bytes catalog;
  for (auto [name, size] : {std::pair{"A", 10}, {"B", 60000}, {"C", 40000}, {"D", 3}}) {
    // 60000 and 40000 fit an unsigned 16-bit size but not a signed one.
    const Bytes entry = CatalogEntryBytes(name, static_cast<std::uint16_t>(size));
    catalog.insert(catalog.end(), entry.begin(), entry.end());
  }
  WriteFile("BIVAK.KTL", catalog);
  // An empty store still exists, so the lines for a missing store must not appear.
  WriteFile("BIVAK.PIC", {});
  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  ShowPicture("c"_k);              // the store is empty: nothing to draw, and no complaint
  EXPECT_EQ(PictureEnd, 100010u);  // beyond 64 KB
  EXPECT_EQ(PictureSize, 40000u);
  EXPECT_EQ(Recorded().text, "");
}

}  // namespace
}  // namespace bivak::test
