// The catalogue (15-byte entries: name length, 12 name bytes, 16-bit size) and the store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bivak::picstore {

inline constexpr int kMaxNameLength = 12;
inline constexpr int kEntrySize = 15;

struct CatalogRecord {
  std::string name;  // as stored (upper case when packed by this tool)
  std::uint16_t size = 0;
  std::uint32_t offset = 0;  // sum of the sizes before it
};

// Checks a picture name and gives its stored (upper-case) form; false with `error`.
bool StoredName(const std::string& name, std::string& stored, std::string& error);

// Reads every whole entry; `trailing` is the count of bytes after the last whole one.
bool ReadCatalog(const std::string& path, std::vector<CatalogRecord>& records, int& trailing,
                 std::string& error);

std::vector<std::uint8_t> CatalogBytes(const std::vector<CatalogRecord>& records);

// Reads a whole file.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes a file through a temporary name, so a failure leaves no half-written file.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error);

}  // namespace bivak::picstore
