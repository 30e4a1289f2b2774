// bivak-picstore: packs indexed PNGs into the picture catalogue and store, lists a catalogue,
// and extracts pictures back to PNG.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/picstore/rle_codec.h"
#include "tools/picstore/store_files.h"
#include "tools/picstore/tool_commands.h"
#include "tools/picstore/vga_levels.h"
#include "tools/png/png_files.h"

namespace bivak::picstore {
namespace {

using tools::IndexedPng;
using tools::ReadIndexedPng;
using tools::Rgb8Color;
using tools::WriteIndexedPng;

// Moves pictures between indexed PNGs and a pair of files: a store of run-length records laid end
// to end, and a catalogue with each record's name and size. Pack checks and encodes all pictures
// in memory before it writes either file. List needs the catalogue alone, while Extract uses its
// offsets to cut records out of the store, decodes them and writes PNGs. The catalogue holds no
// offsets: they are the running sum of the sizes, so both files must keep the same order.
constexpr char kUsage[] =
    "Usage:\n"
    "  bivak-picstore pack --catalog OUT.KTL --store OUT.PIC NAME=indexed.png ...\n"
    "      Packs the pictures, in the order given, into a catalogue and a store. Each PNG\n"
    "      must be indexed and use only colours 0..15; names are stored in upper case and\n"
    "      hold at most 12 characters; a record may hold at most 65,535 bytes. Rows are\n"
    "      encoded with the fewest bytes.\n"
    "  bivak-picstore list CATALOG\n"
    "      Prints every entry with its size and its offset in the store.\n"
    "  bivak-picstore extract [--palette FILE.PAL] CATALOG STORE NAME OUT.png\n"
    "  bivak-picstore extract [--palette FILE.PAL] CATALOG STORE --all OUTDIR\n"
    "      Decodes one picture (the first entry of that name) or every picture back to an\n"
    "      indexed PNG, in the colours of FILE.PAL or else the VGA's default colours.\n"
    "  bivak-picstore --help\n";

constexpr std::string_view kToolName = "bivak-picstore";

int Fail(const std::string& message) {
  return picstore::ToolFailure(kToolName, message);
}

// Options and pictures may come in any order, and a repeated --catalog or --store replaces the
// earlier value. The order of the pictures is kept, as it decides their place in the store.
int Pack(const std::vector<std::string>& args) {
  std::string catalog_path, store_path;
  std::vector<std::pair<std::string, std::string>> pictures;  // stored name, PNG path
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--catalog" || arg == "--store") {
      if (i + 1 >= args.size()) return Fail(arg + " needs a file name");
      (arg == "--catalog" ? catalog_path : store_path) = args[++i];
      continue;
    }
    // The first equals sign separates the two parts, so a path may contain more of them:
    // LOGO=a=b.png means the name LOGO and the file a=b.png.
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) return Fail("expected NAME=indexed.png, got \"" + arg + "\"");
    std::string stored, error;
    if (!StoredName(arg.substr(0, equals), stored, error)) return Fail(error);
    pictures.emplace_back(stored, arg.substr(equals + 1));
  }
  if (catalog_path.empty() || store_path.empty())
    return Fail("pack needs --catalog OUT.KTL and --store OUT.PIC (see --help)");
  if (pictures.empty()) return Fail("pack needs at least one NAME=indexed.png");

  std::vector<CatalogRecord> records;
  std::vector<std::uint8_t> store;
  for (const auto& [name, path] : pictures) {
    IndexedPng image;
    std::string error;
    if (!ReadIndexedPng(path, image, error)) return Fail(error);
    // DecodeRlePicture keeps only the low four bits of a colour, so index 16 would come back as 0.
    for (std::uint8_t index : image.picture.indices)
      if (index > 15)
        return Fail(path + ": uses colour index " + std::to_string(index) +
                    "; a picture may have at most 16 colours, indices 0..15");
    // The header stores each dimension in two bytes; a width of 65,536 would be written as 0.
    if (image.picture.width > 0xFFFF || image.picture.height > 0xFFFF)
      return Fail(path + ": too large for the picture header");
    const std::vector<std::uint8_t> record = EncodeRlePicture(image.picture);
    // The catalogue has two bytes for the size, so a larger value would be cut by the cast below
    // and shift the computed offset of each later record.
    if (record.size() > kMaxRecordSize)
      return Fail(path + " (" + name + "): its record takes " + std::to_string(record.size()) +
                  " bytes, more than the 65,535 one picture may hold; split or simplify it");
    if (store.size() + record.size() > 0xFFFFFFFFu) return Fail("the store would exceed 4 GB");
    // The offset is the store's length before this record is appended, so this must precede the
    // insert. If the first record takes 500 bytes, the offsets are 0 and 500.
    records.push_back({name, static_cast<std::uint16_t>(record.size()),
                       static_cast<std::uint32_t>(store.size())});
    store.insert(store.end(), record.begin(), record.end());
  }
  std::string error;
  // The catalogue is attempted only after the store has been written, so a failed store write
  // leaves an existing catalogue as it was.
  if (!WriteWholeFile(store_path, store, error) ||
      !WriteWholeFile(catalog_path, CatalogBytes(records), error))
    return Fail(error);
  return 0;
}

int List(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("list takes one CATALOG (see --help)");
  std::vector<CatalogRecord> records;
  int trailing = 0;
  std::string error;
  if (!ReadCatalog(args[0], records, trailing, error)) return Fail(error);
  std::printf("%-12s %7s %9s\n", "name", "size", "offset");
  // The total is the sum of the catalogue's sizes; the store itself is not opened.
  std::uint64_t total = 0;
  for (const CatalogRecord& record : records) {
    std::printf("%-12s %7u %9u\n", record.name.c_str(), record.size, record.offset);
    total += record.size;
  }
  std::printf("%zu pictures, %llu bytes in the store\n", records.size(),
              static_cast<unsigned long long>(total));
  if (trailing != 0) std::printf("%d bytes after the last whole entry (never read)\n", trailing);
  return 0;
}

// The colours of the VGA's 16 default palette registers.
constexpr std::array<Rgb8Color, 16> kDefaultColors = {{{0, 0, 0},
                                                       {0, 0, 170},
                                                       {0, 170, 0},
                                                       {0, 170, 170},
                                                       {170, 0, 0},
                                                       {170, 0, 170},
                                                       {170, 85, 0},
                                                       {170, 170, 170},
                                                       {85, 85, 85},
                                                       {85, 85, 255},
                                                       {85, 255, 85},
                                                       {85, 255, 255},
                                                       {255, 85, 85},
                                                       {255, 85, 255},
                                                       {255, 255, 85},
                                                       {255, 255, 255}}};

// Reads the first 48 bytes and ignores the rest. A short file is refused before the loop indexes
// up to byte 47, and colors is then left unchanged.
bool PaletteColors(const std::string& path, std::array<Rgb8Color, 16>& colors, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  if (bytes.size() < 48) {
    error = path + ": a palette file holds 48 bytes, this one " + std::to_string(bytes.size());
    return false;
  }
  for (int i = 0; i < 16; ++i)
    colors[i] = {EightBitLevel(bytes[3 * i]), EightBitLevel(bytes[3 * i + 1]),
                 EightBitLevel(bytes[3 * i + 2])};
  return true;
}

int Extract(const std::vector<std::string>& given) {
  // A copy, so that a leading --palette and its file can be removed and the remaining arguments
  // keep fixed positions. Anywhere but first, --palette is not treated as an option.
  std::vector<std::string> args = given;
  std::array<Rgb8Color, 16> colors = kDefaultColors;
  if (!args.empty() && args[0] == "--palette") {
    if (args.size() < 2) return Fail("--palette needs a file");
    std::string error;
    if (!PaletteColors(args[1], colors, error)) return Fail(error);
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 4) return Fail("extract takes CATALOG STORE NAME OUT.png (see --help)");
  std::vector<CatalogRecord> records;
  int trailing = 0;
  std::vector<std::uint8_t> store;
  std::string error;
  if (!ReadCatalog(args[0], records, trailing, error) || !ReadWholeFile(args[1], store, error))
    return Fail(error);
  // With --all in the name's place, args[3] is a folder instead of a PNG file.
  const bool all = args[2] == "--all";
  std::string wanted;
  // The wanted name goes through the same upper-casing as in Pack, so logo finds LOGO. It is
  // compared with the catalogue's name as that stands.
  if (!all && !StoredName(args[2], wanted, error)) return Fail(error);
  if (all) {
    std::error_code code;
    // A folder that already exists is not an error here, and the error_code overload reports
    // failure without throwing.
    std::filesystem::create_directories(args[3], code);
    if (code) return Fail(args[3] + ": cannot create the folder");
  }
  bool found = false;
  for (const CatalogRecord& record : records) {
    if (!all && record.name != wanted) continue;
    // The sum is formed in 64 bits, so a large offset plus a size cannot wrap round and pass the
    // check. This must come before the span into the store is built below.
    if (record.offset + static_cast<std::uint64_t>(record.size) > store.size())
      return Fail(record.name + ": the store ends before its record");
    IndexPicture picture;
    // A record that cannot be decoded ends the whole command; with --all, the PNGs written before
    // it stay in the folder.
    if (!DecodeRlePicture({store.data() + record.offset, record.size}, picture, error))
      return Fail(record.name + ": " + error);
    // Used only for the file names of --all: LOGO becomes logo.png, while digits and punctuation
    // stay unchanged.
    std::string lower = record.name;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string out =
        all ? (std::filesystem::path(args[3]) / (lower + ".png")).string() : args[3];
    if (!WriteIndexedPng(out, picture, colors, error)) return Fail(error);
    found = true;
    // A single name stops at its first match, so later entries of the same name are not reached.
    if (!all) break;
  }
  // With --all, found can stay false only when the catalogue has no whole entry, because each
  // failure returns earlier.
  if (!found) return Fail(all ? "the catalogue is empty" : wanted + " is not in the catalogue");
  return 0;
}

}  // namespace
}  // namespace bivak::picstore

int main(int argc, char** argv) {
  using namespace bivak::picstore;
  constexpr std::array<ToolCommand, 3> kCommands = {
      {{"pack", Pack}, {"list", List}, {"extract", Extract}}};
  return RunToolCommand(kToolName, kUsage, argc, argv, kCommands);
}
