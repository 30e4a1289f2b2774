// Writing and reading a catalogue file.
#include "platform/translation/catalogue_file.h"

#include <cstdint>

namespace bivak {
namespace {

constexpr std::string_view kMagic = "BIVAKCAT";

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads a number of `bytes` bytes at `at`, moving past it; false when the file ends first.
bool TakeNumber(std::string_view file, std::size_t& at, int bytes, std::uint64_t& value) {
  if (file.size() - at < static_cast<std::size_t>(bytes)) return false;
  value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= std::uint64_t{static_cast<unsigned char>(file[at + i])} << (8 * i);
  at += bytes;
  return true;
}

}  // namespace

std::string CatalogueFileBytes(std::span<const CatalogueEntry> entries) {
  std::string out(kMagic);
  PutNumber(out, entries.size(), 4);
  for (const CatalogueEntry& entry : entries) {
    PutNumber(out, entry.key, 8);
    PutNumber(out, entry.text.size(), 4);
    out += entry.text;
  }
  return out;
}

std::optional<std::vector<CatalogueEntry>> ReadCatalogueFile(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  std::size_t at = kMagic.size();
  std::uint64_t count = 0;
  if (!TakeNumber(bytes, at, 4, count)) return std::nullopt;
  // Each entry takes at least 12 bytes: a count beyond that is a damaged file.
  if (count > (bytes.size() - at) / 12) return std::nullopt;
  std::vector<CatalogueEntry> entries;
  entries.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t key = 0, size = 0;
    if (!TakeNumber(bytes, at, 8, key) || !TakeNumber(bytes, at, 4, size)) return std::nullopt;
    if (bytes.size() - at < size) return std::nullopt;
    if (!entries.empty() && entries.back().key >= key) return std::nullopt;
    entries.push_back({key, bytes.substr(at, size)});
    at += size;
  }
  if (at != bytes.size()) return std::nullopt;
  return entries;
}

}  // namespace bivak
