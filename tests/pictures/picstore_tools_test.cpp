// The picture tools: shortest row encoding, decoding as the programs draw, and the command
// lines of bivak-picstore and bivak-palette with their errors.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tools/picstore/rle_codec.h"
#include "tools/picstore/store_files.h"
#include "tools/png/png_files.h"

namespace bivak::test {
namespace {

using picstore::CatalogRecord;
using picstore::DecodeRlePicture;
using picstore::EncodeRlePicture;
using picstore::EncodeRow;
using picstore::IndexPicture;
using picstore::ReadCatalog;
using tools::IndexedPng;
using tools::ReadIndexedPng;
using tools::Rgb8Color;
using tools::WriteIndexedPng;

using Bytes = std::vector<std::uint8_t>;

// The fewest bytes for a row by trying every segmentation (small rows only).
std::size_t ExhaustiveCost(const Bytes& row, std::size_t from) {
  // Each call prices every first segment that fits and adds the cheapest rest, so an empty rest
  // has to cost nothing. The work roughly doubles with each pixel, which is why rows must stay
  // short.
  if (from == row.size()) return 0;
  // The largest value is a placeholder: length 1 fits any row that has pixels left, so it is
  // replaced before it can be returned or added to.
  std::size_t best = static_cast<std::size_t>(-1);
  for (std::size_t length = 1; length <= 127 && from + length <= row.size(); ++length) {
    // A literal costs its length byte and one byte a pixel.
    best = std::min(best, 1 + length + ExhaustiveCost(row, from + length));
    bool same = true;
    for (std::size_t k = 1; k < length; ++k) same = same && row[from + k] == row[from];
    // A run costs two bytes whatever its length. For 1, 2, 2, 2 the best is a literal of one and a
    // run of three, 2 + 2 = 4 bytes, against 5 for one literal.
    if (same) best = std::min(best, 2 + ExhaustiveCost(row, from + length));
  }
  return best;
}

// Decodes one row's segments into exactly `width` pixels, or fails the test.
Bytes DecodeRow(const Bytes& segments, std::size_t width) {
  // EncodeRow gives segments alone, so a one-row record is built round them: width and height low
  // byte first, a fifth header byte, then the row's three prefix bytes. A width of 300 becomes
  // 2Ch, 01h.
  Bytes record = {
      static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8), 1, 0, 0, 0, 0, 0};
  record.insert(record.end(), segments.begin(), segments.end());
  IndexPicture picture;
  std::string error;
  // The ASSERT macros return without a value and cannot stand in a function that gives one, so a
  // failure is recorded here and the caller goes on with whatever was decoded.
  EXPECT_TRUE(DecodeRlePicture(record, picture, error)) << error;
  return picture.indices;
}

TEST(PicstoreCodec, RowsTakeTheFewestBytesAndDecodeBack) {
  // The fixed seed gives the same rows in every run, so a trial number in a failure can be
  // reproduced.
  std::mt19937 random(7);
  for (int trial = 0; trial < 400; ++trial) {
    // At most 11 pixels keep the exhaustive search quick, and at most three colours make equal
    // neighbours common enough for runs and literals to compete.
    const std::size_t width = 1 + random() % 11;
    const int colours = 1 + static_cast<int>(random() % 3);
    Bytes row(width);
    for (auto& pixel : row) pixel = static_cast<std::uint8_t>(random() % colours);
    const Bytes segments = EncodeRow(row);
    // Sizes are compared and not bytes, because different segmentations can tie: 1, 2, 2 takes
    // four bytes as one literal, and also as a literal and a run.
    ASSERT_EQ(segments.size(), ExhaustiveCost(row, 0)) << "trial " << trial;
    ASSERT_EQ(DecodeRow(segments, width), row) << "trial " << trial;
  }
}

TEST(PicstoreCodec, LongRunsAndLiteralsSplitAt127) {
  // A run byte is 80h plus the length, so 127 pixels give FFh, the longest run one byte can say.
  // One pixel more needs a second run, four bytes in all.
  EXPECT_EQ(EncodeRow(Bytes(127, 3)), (Bytes{0xFF, 3}));
  EXPECT_EQ(EncodeRow(Bytes(128, 3)).size(), 4u);
  Bytes mixed(300);
  // No two neighbours are equal, so a run could cover one pixel at most and long literals are
  // cheapest. Each of the three literals adds one length byte to the 300 pixels.
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<std::uint8_t>(i % 2);
  const Bytes segments = EncodeRow(mixed);
  EXPECT_EQ(segments.size(), 300u + 3u);  // literals of 127, 127 and 46
  EXPECT_EQ(segments[0], 0x7F);
  EXPECT_EQ(DecodeRow(segments, mixed.size()), mixed);
}

TEST(PicstoreCodec, DecodingAShortRecordFails) {
  IndexPicture picture{3, 2, Bytes(6, 5)};
  Bytes record = EncodeRlePicture(picture);
  IndexPicture back;
  std::string error;
  // The whole record has to decode first; otherwise the failure after removing a byte would prove
  // nothing about the missing byte.
  ASSERT_TRUE(DecodeRlePicture(record, back, error));
  EXPECT_EQ(back.indices, picture.indices);
  record.pop_back();
  EXPECT_FALSE(DecodeRlePicture(record, back, error));
  // These four bytes hold a width and a height but lack the fifth header byte.
  EXPECT_FALSE(DecodeRlePicture(Bytes{3, 0, 2, 0}, back, error));
}

// Runs a tool; gives its exit status and fills `output` with stdout and stderr.
int RunTool(const std::string& command, std::string& output) {
  int status = -1;
  // Standard error is joined to standard output so that the tests can look for the error messages
  // in the same string.
  output = Shell(command + " 2>&1", &status);
  return status;
}

class PicstoreToolTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_ / name; }

  // An indexed PNG with a palette of `palette_size` colours.
  std::string Png(const std::string& name, const IndexPicture& picture) {
    std::array<Rgb8Color, 16> colours{};
    // Index i is red 16i and blue 255 - 16i, so all sixteen colours differ and index 15 is 240, 0,
    // 15.
    for (int i = 0; i < 16; ++i)
      colours[i] = {static_cast<std::uint8_t>(16 * i), 0, static_cast<std::uint8_t>(255 - 16 * i)};
    std::string error;
    EXPECT_TRUE(WriteIndexedPng(Path(name), picture, colours, error)) << error;
    return Path(name);
  }

  // A fixture object is built anew for each test, so the files of one test are not seen by
  // another.
  TempFolder folder_;
};

const std::string kPicstore = BIVAK_PICSTORE_PATH;
const std::string kPalette = BIVAK_PALETTE_PATH;

// Integer division makes blocks seven columns wide and three rows high, each one index further
// than its neighbour: pixel (8, 4) is 1 + 1 = 2. The modulo keeps every index within the 16
// colours.
IndexPicture Gradient(int width, int height) {
  IndexPicture picture{width, height, Bytes(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.indices[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>((x / 7 + y / 3) % 16);
  return picture;
}

TEST_F(PicstoreToolTest, PackListAndExtractRoundTrip) {
  // The two shapes and sizes differ, so a mixed-up offset, size or width would show after
  // extraction.
  const IndexPicture first = Gradient(40, 9), second = Gradient(3, 30);
  const std::string a = Png("a.png", first), b = Png("b.png", second);
  std::string output;
  ASSERT_EQ(RunTool(kPicstore + " pack --catalog " + Path("T.KTL") + " --store " + Path("T.PIC") +
                        " first=" + a + " Second2=" + b,
                    output),
            0)
      << output;

  std::vector<CatalogRecord> records;
  int trailing = 0;
  std::string error;
  ASSERT_TRUE(ReadCatalog(Path("T.KTL"), records, trailing, error));
  ASSERT_EQ(records.size(), 2u);
  // The names were given as first and Second2; the catalogue holds them in capitals.
  EXPECT_EQ(records[0].name, "FIRST");
  EXPECT_EQ(records[1].name, "SECOND2");
  // The pictures lie back to back with no header or gap: the second begins where the first ends,
  // and the two sizes add up to the whole store.
  EXPECT_EQ(records[1].offset, records[0].size);
  EXPECT_EQ(std::filesystem::file_size(Path("T.PIC")), records[0].size + records[1].size);

  ASSERT_EQ(RunTool(kPicstore + " list " + Path("T.KTL"), output), 0);
  EXPECT_NE(output.find("SECOND2"), std::string::npos) << output;
  EXPECT_NE(output.find(std::to_string(records[0].size)), std::string::npos) << output;

  ASSERT_EQ(RunTool(kPicstore + " extract " + Path("T.KTL") + " " + Path("T.PIC") + " second2 " +
                        Path("out.png"),
                    output),
            0)
      << output;
  IndexedPng back;
  ASSERT_TRUE(ReadIndexedPng(Path("out.png"), back, error)) << error;
  EXPECT_EQ(back.picture.indices, second.indices);
  EXPECT_EQ(back.picture.width, 3);

  // Extracting everything names the files in lower case, and this test leaves it to the tool to
  // make the folder.
  ASSERT_EQ(RunTool(kPicstore + " extract " + Path("T.KTL") + " " + Path("T.PIC") + " --all " +
                        Path("all"),
                    output),
            0)
      << output;
  ASSERT_TRUE(ReadIndexedPng(Path("all/first.png"), back, error)) << error;
  EXPECT_EQ(back.picture.indices, first.indices);
}

TEST_F(PicstoreToolTest, PackRefusesWhatTheStoreCannotHold) {
  const std::string small = Png("small.png", Gradient(4, 4));
  // Noise of 16 colours, 640 x 480: far over 65,535 bytes.
  IndexPicture noise{640, 480, Bytes(640 * 480)};
  std::mt19937 random(3);
  // The indices stay below 16, so the picture can be refused for its size alone. Random neighbours
  // are rarely equal, which leaves runs little to save.
  for (auto& pixel : noise.indices) pixel = static_cast<std::uint8_t>(random() % 16);
  const std::string big = Png("big.png", noise);
  struct Refusal {
    std::string arguments;
    std::string message;
  };
  // The first name has 13 letters, one over the limit. The other cases are a record too large for
  // a two-byte size, a file that does not exist and an argument with no equals sign.
  const std::vector<Refusal> refusals = {
      {"abcdefghijklm=" + small, "at most 12"},
      {"big=" + big, "65,535"},
      {"x=" + Path("missing.png"), "cannot open"},
      {"noequals", "NAME=indexed.png"},
  };
  for (const Refusal& r : refusals) {
    std::string output;
    EXPECT_EQ(RunTool(kPicstore + " pack --catalog " + Path("R.KTL") + " --store " + Path("R.PIC") +
                          " " + r.arguments,
                      output),
              1)
        << r.arguments;
    EXPECT_NE(output.find(r.message), std::string::npos) << output;
    // A refusal must leave no catalogue behind. The cases share one path, so a file left by one
    // would also fail those after it.
    EXPECT_FALSE(std::filesystem::exists(Path("R.KTL"))) << r.arguments;
  }
}

TEST_F(PicstoreToolTest, PackRefusesAnIndexAbove15) {
  // A PNG whose palette has 17 colours and which uses index 16.
  FILE* file = std::fopen(Path("wide.png").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // The Png helper has a palette of exactly 16 colours and cannot make this file, so it is written
  // with libpng directly.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  // Eight bits a pixel are needed here, since four bits could not hold index 16.
  png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, 17> colours{};
  png_set_PLTE(png, info, colours.data(), 17);
  png_write_info(png, info);
  // Index 3 is allowed and 16 is the first that is not, so the message must name the offending
  // pixel's index.
  std::array<png_byte, 2> row = {3, 16};
  png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // libpng does not close a file given to png_init_io. It has to be closed before the tool runs,
  // or buffered bytes might not be on disk yet.
  std::fclose(file);
  std::string output;
  EXPECT_EQ(RunTool(kPicstore + " pack --catalog " + Path("R.KTL") + " --store " + Path("R.PIC") +
                        " wide=" + Path("wide.png"),
                    output),
            1);
  EXPECT_NE(output.find("index 16"), std::string::npos) << output;
}

TEST_F(PicstoreToolTest, PaletteMakeRoundsToSixBitsAndPrints) {
  std::string output;
  // The single quotes keep the shell from taking # as the start of a comment. The colours are
  // parted by a space, a comma and separate arguments, and all three forms must work.
  ASSERT_EQ(
      RunTool(kPalette + " make " + Path("A.PAL") + " '#000000 #ffffff' '#808080,#030405'", output),
      0)
      << output;
  std::ifstream in(Path("A.PAL"), std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 48u);
  // A component is scaled by 63/255 and rounded: 128 gives 31.6, so 32, and 3, 4 and 5 give 0.74,
  // 0.99 and 1.24, so 1 each. Cutting off the fraction would give 31, 0, 0 and 1.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12),
            (Bytes{0, 0, 0, 63, 63, 63, 32, 32, 32, 1, 1, 1}));
  EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.end()), Bytes(36, 0));  // the rest is black

  // Each pixel of this 2 x 2 gradient has index 0, so the other colours can come only from the
  // PNG's palette and not from its pixels.
  ASSERT_EQ(
      RunTool(kPalette + " make " + Path("B.PAL") + " --from-png " + Png("p.png", Gradient(2, 2)),
              output),
      0)
      << output;
  ASSERT_EQ(RunTool(kPalette + " print " + Path("B.PAL"), output), 0);
  // The printed colour shows the loss of the six-bit step: 240 is stored as 59 and comes back as
  // 239, EFh, while 15 is stored as 4 and comes back as 16, 10h.
  EXPECT_NE(output.find("#ef0010"), std::string::npos) << output;  // index 15: 240, 0, 15

  // Five digits are one too few, and the message must show the expected form.
  EXPECT_EQ(RunTool(kPalette + " make " + Path("C.PAL") + " '#12345'", output), 1);
  EXPECT_NE(output.find("#rrggbb"), std::string::npos) << output;
  EXPECT_EQ(RunTool(kPicstore + " --help", output), 0);
  EXPECT_NE(output.find("pack --catalog OUT.KTL --store OUT.PIC NAME=indexed.png"),
            std::string::npos);
  EXPECT_EQ(RunTool(kPalette + " --help", output), 0);
  EXPECT_NE(output.find("--from-png"), std::string::npos);
}

}  // namespace
}  // namespace bivak::test
