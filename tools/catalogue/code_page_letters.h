// A translation's letters in the programs' code page, with the nearest letters the code page has
// for one it lacks.
#pragma once

#include <string>

#include "tools/catalogue/po_file.h"

namespace bivak::catalogue {

// The UTF-8 `text` in Kamenický `bytes`; false when it cannot be. Each character the code page
// lacks is a problem, once an entry, naming `where` (the entry), the character, and what the code
// page offers in its place ("€": "EUR"; "ő": "o", or ó ô ö); it stands as '?' in `bytes`, so
// that the entry's other checks can still measure it.
bool InCodePage(const std::string& text, const std::string& where, Problems& problems,
                std::string& bytes);

// The nearest the code page comes to the UTF-8 character `character`: its transliteration, and
// the code page's accented forms of that letter; empty when there is none.
std::string NearestInCodePage(const std::string& character);

// Whether `text` is whole UTF-8; a problem naming `where` when it is not.
bool CheckUtf8(const std::string& text, const std::string& where, Problems& problems);

}  // namespace bivak::catalogue
