// Reading .po and .pot files line by line into their entries.
#include "tools/catalogue/po_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace bivak::catalogue {
namespace {

// The text of a quoted .po string, escapes resolved; false when it is not one.
bool Unquote(std::string_view quoted, std::string& out) {
  // The size is tested first: front() and back() need a character to look at, and a lone quote
  // would otherwise serve as both its opening and its closing mark.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\') {
      // The last character is the closing quote, so a backslash just before it has nothing to
      // escape: in the three characters "\" i is 1, 1 + 2 reaches the size 3, and the string is
      // refused.
      if (i + 2 >= quoted.size()) return false;
      switch (quoted[++i]) {
        case 'n':
          c = '\n';
          break;
        case 't':
          c = '\t';
          break;
        case '"':
          c = '"';
          break;
        case '\\':
          c = '\\';
          break;
        default:
          return false;
      }
    }
    out += c;
  }
  return true;
}

}  // namespace

std::string EntryName(const std::string& file, const PoEntry& entry) {
  std::string name = file + ":" + std::to_string(entry.line) + ": ";
  if (!entry.context.empty()) name += "[" + entry.context + "] ";
  return name + "\"" + entry.czech + "\"";
}

std::vector<PoEntry> ReadPoFile(const std::string& path, Problems& problems) {
  std::vector<PoEntry> entries;
  std::ifstream in(path);
  if (!in) {
    problems.push_back(path + ": cannot be read");
    return entries;
  }
  PoEntry entry;
  std::string* field = nullptr;  // the field a continued string goes on
  // Comments fill `entry` before its first keyword sets this, so msgctxt and msgid can tell
  // comments gathered for them from an earlier entry that still has to be closed.
  bool started = false;
  const auto finish = [&] {
    if (started && !entry.czech.empty()) entries.push_back(entry);  // the header has no msgid
    entry = PoEntry{};
    field = nullptr;
    started = false;
  };
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(line_number);
    // A blank line closes the entry; comments with no strings after them are dropped here too,
    // rather than passed on to the next entry.
    if (line.empty()) {
      finish();
      continue;
    }
    if (line.rfind("#~", 0) == 0) continue;  // an obsolete entry
    if (line.front() == '#') {
      // A comment after an entry's strings begins the next entry.
      if (field != nullptr && field != &entry.context) finish();
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) entry.fuzzy = true;
      if (line.rfind("#. ", 0) == 0) entry.notes.push_back(line.substr(3));
      if (line.rfind("#: ", 0) == 0) {
        std::istringstream references(line.substr(3));
        for (std::string source; references >> source;)
          entry.sources.push_back(source.substr(0, source.find(':')));  // without a line number
      }
      continue;
    }
    // A line without a blank is all keyword, and its empty `rest` fails Unquote below, so a bare
    // msgid is reported as unreadable.
    const std::size_t space = line.find(' ');
    const std::string keyword = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    std::string value;
    if (line.front() == '"') {
      if (field == nullptr || !Unquote(line, value)) {
        problems.push_back(where + ": a string that belongs to no field");
        continue;
      }
      *field += value;
      continue;
    }
    if (!Unquote(rest, value)) {
      problems.push_back(where + ": cannot be read as a .po line");
      continue;
    }
    if (keyword == "msgctxt") {
      if (started) finish();
      field = &entry.context;
    } else if (keyword == "msgid") {
      // A msgid straight after its msgctxt belongs to the same entry; after a msgid or msgstr it
      // starts a new one, even with no blank line between them.
      if (started && field != &entry.context) finish();
      field = &entry.czech;
      entry.line = line_number;
    } else if (keyword == "msgstr") {
      field = &entry.text;
    } else {
      problems.push_back(where + ": " + keyword + " is not used in these catalogues");
      continue;
    }
    started = true;
    *field = value;
  }
  // The last entry may end with the file instead of a blank line.
  finish();
  return entries;
}

}  // namespace bivak::catalogue
