// Reading and writing the catalogue and store files of the picture tools.
#include "tools/picstore/store_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace bivak::picstore {

// Checks picture names, moves whole files in and out of memory, and converts between catalogue
// bytes and records. StoredName produces the upper-case form used for storing and for lookup.
// ReadCatalog loads its bytes through ReadWholeFile and derives each offset by adding up the
// sizes; CatalogBytes is its counterpart and writes names and sizes only. Failures are returned as
// false with a message in error.
bool StoredName(const std::string& name, std::string& stored, std::string& error) {
  if (name.empty()) {
    error = "a picture needs a name";
    return false;
  }
  if (name.size() > kMaxNameLength) {
    error = "picture name \"" + name + "\" has " + std::to_string(name.size()) +
            " characters; at most 12 fit in the catalogue";
    return false;
  }
  stored.clear();
  for (char c : name) {
    // Rejects blanks and control characters, and also bytes above 127, which are negative where
    // char is signed and above '~' where it is not.
    if (c <= ' ' || c > '~') {
      error = "picture name \"" + name + "\" may hold only printable ASCII characters";
      return false;
    }
    stored += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  // Stream buffer iterators copy the bytes as they are, without skipping white space. An empty
  // file gives an empty vector and counts as success.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": read failed";
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error) {
  // The data goes to a neighbouring file first, so a failed write does not damage an existing file
  // at path.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = temporary + ": cannot create";
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a failure at that point still shows in the check
    // below. The file must also be closed before it is renamed.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      error = temporary + ": write failed";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = path + ": cannot replace";
    return false;
  }
  return true;
}

bool ReadCatalog(const std::string& path, std::vector<CatalogRecord>& records, int& trailing,
                 std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  records.clear();
  trailing = static_cast<int>(bytes.size() % kEntrySize);
  std::uint32_t offset = 0;
  for (std::size_t at = 0; at + kEntrySize <= bytes.size(); at += kEntrySize) {
    CatalogRecord record;
    // A length byte above the limit is cut to it, so that the name cannot run into the size bytes
    // at 13 and 14.
    const int length = bytes[at] <= kMaxNameLength ? bytes[at] : kMaxNameLength;
    record.name.assign(reinterpret_cast<const char*>(&bytes[at + 1]), length);
    record.size = static_cast<std::uint16_t>(bytes[at + 13] | bytes[at + 14] << 8);
    // Each record starts where the previous one ended: sizes 500 and 300 give offsets 0 and 500,
    // and the next record would start at 800.
    record.offset = offset;
    offset += record.size;
    records.push_back(record);
  }
  return true;
}

std::vector<std::uint8_t> CatalogBytes(const std::vector<CatalogRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const CatalogRecord& record : records) {
    // Zero-filled, so the name bytes after a short name are 0. The size is stored low byte first:
    // 500 is 0x01F4 and becomes F4 01.
    std::uint8_t entry[kEntrySize] = {};
    entry[0] = static_cast<std::uint8_t>(record.name.size());
    for (std::size_t i = 0; i < record.name.size() && i < kMaxNameLength; ++i)
      entry[1 + i] = static_cast<std::uint8_t>(record.name[i]);
    entry[13] = static_cast<std::uint8_t>(record.size & 0xFF);
    entry[14] = static_cast<std::uint8_t>(record.size >> 8);
    bytes.insert(bytes.end(), entry, entry + kEntrySize);
  }
  return bytes;
}

}  // namespace bivak::picstore
