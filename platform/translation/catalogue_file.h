// One language's catalogue as a file of its own, for the browser edition, which fetches only the
// catalogue of the language a player chose instead of carrying every one in its WebAssembly.
// The file: "BIVAKCAT", the number of entries, then each entry's key, its text's length and the
// text in Kamenický bytes (UTF-8 for a front-end's own line); numbers little-endian (count and
// lengths 32 bits, keys 64), keys ascending.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/translation/translation.h"

namespace bivak {

// The file's bytes for `entries` (sorted by key, as the catalogue tool sorts them).
std::string CatalogueFileBytes(std::span<const CatalogueEntry> entries);

// The entries of a catalogue file, their texts pointing into `bytes` (which must outlive them),
// or nothing when it is not a whole catalogue file with its keys ascending.
std::optional<std::vector<CatalogueEntry>> ReadCatalogueFile(std::string_view bytes);

}  // namespace bivak
