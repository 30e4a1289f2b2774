// Reading a gettext catalogue (.po) or template (.pot) as the entries it holds, each with the
// line it starts on, for the catalogue tool's tables and checks.
#pragma once

#include <string>
#include <vector>

namespace bivak::catalogue {

// One entry, its strings in UTF-8 as the file holds them.
struct PoEntry {
  std::string context;  // msgctxt; empty for none
  std::string czech;    // msgid
  std::string text;     // msgstr; empty while untranslated
  int line = 0;         // of its msgid
  bool fuzzy = false;
  std::vector<std::string> notes;    // its extracted comments (#.), each without the "#. "
  std::vector<std::string> sources;  // the files its references (#:) name, "game/title.cpp"
};

// Everything wrong found so far, each line naming the file and line it concerns; the tool
// reports them all at once.
using Problems = std::vector<std::string>;

// The entries of `path` in file order, the header (the entry of an empty msgid) and obsolete
// entries (#~) left out; a line that cannot be read goes to `problems`.
std::vector<PoEntry> ReadPoFile(const std::string& path, Problems& problems);

// "po/de.po:12: [item] "klíč"": the entry, as every message about it begins.
std::string EntryName(const std::string& file, const PoEntry& entry);

}  // namespace bivak::catalogue
