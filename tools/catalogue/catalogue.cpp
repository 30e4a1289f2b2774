// bivak-catalogue: turns translators' .po catalogues into the programs' tables of Kamenický
// byte strings, refusing an entry left fuzzy or untranslated, a letter the code page lacks, and
// the command reader's words where the player could not tell two of them apart.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/translation/catalogue_file.h"
#include "platform/translation/translation.h"
#include "tools/catalogue/parser_checks.h"

namespace {

struct Entry {
  std::string context;
  std::string czech;
  std::string text;
  int line = 0;  // of its msgid
};

struct Language {
  std::string code;
  std::vector<Entry> entries;
};

// Everything wrong with the catalogues is collected, so that one run names every entry.
std::vector<std::string> problems;

std::string EntryName(const std::string& file, int line, const Entry& entry) {
  std::string name = file + ":" + std::to_string(line) + ": ";
  if (!entry.context.empty()) name += "[" + entry.context + "] ";
  return name + "\"" + entry.czech + "\"";
}

// The text of a quoted .po string, escapes resolved; false when it is not one.
bool Unquote(std::string_view quoted, std::string& out) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\') {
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

// The UTF-8 text in Kamenický bytes; a character the code page lacks is a problem.
std::string ToKamenicky(const std::string& utf8, const std::string& where) {
  std::string bytes;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const char32_t code = bivak::DecodeUtf8(utf8, pos);
    const int byte = bivak::UnicodeToKamenicky(code);
    if (byte < 0 || (code == bivak::kReplacementCharacter &&
                     utf8.substr(start, pos - start) != "\xEF\xBF\xBD")) {
      problems.push_back(where + ": \"" + utf8.substr(start, pos - start) +
                         "\" is no letter of the Kamenický code page");
      return {};
    }
    bytes += static_cast<char>(byte);
  }
  if (bytes.size() > 255) problems.push_back(where + ": longer than 255 characters");
  return bytes;
}

// The command reader's words (tools/catalogue/parser_checks.h).
void CheckReaderWords(const std::string& file, const Language& language) {
  std::vector<bivak::CheckedEntry> checked;
  for (const Entry& entry : language.entries)
    checked.push_back({entry.context, entry.czech, entry.text, entry.line});
  for (std::string& problem : bivak::ParserWordProblems(file, checked))
    problems.push_back(std::move(problem));
}

// Reads one catalogue; its entries in Kamenický bytes.
Language ReadCatalogue(const std::string& code, const std::string& file) {
  Language language{code, {}};
  std::ifstream in(file);
  if (!in) {
    problems.push_back(file + ": cannot be read");
    return language;
  }
  Entry entry;
  std::string* field = nullptr;  // the field a continued string goes on
  bool fuzzy = false;
  bool started = false;
  int entry_line = 0;
  int line_number = 0;
  const auto finish = [&] {
    if (started && !entry.czech.empty()) {  // the header is the entry without a Czech text
      const std::string where = EntryName(file, entry_line, entry);
      if (fuzzy) {
        problems.push_back(where + ": fuzzy; check the translation and remove the flag");
      } else if (entry.text.empty()) {
        problems.push_back(where + ": not translated");
      } else {
        // The Czech is only a key: a character outside the code page in it stands as '?', as
        // the programs look up a text of the front-ends.
        language.entries.push_back({ToKamenicky(entry.context, where),
                                    bivak::Utf8ToKamenicky(entry.czech),
                                    ToKamenicky(entry.text, where), entry_line});
      }
    }
    entry = Entry{};
    field = nullptr;
    fuzzy = false;
    started = false;
  };
  std::string line;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = file + ":" + std::to_string(line_number);
    if (line.empty()) {
      finish();
      continue;
    }
    if (line.rfind("#~", 0) == 0) continue;  // an obsolete entry
    if (line.front() == '#') {
      if (field != nullptr && field != &entry.context) finish();
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzy = true;
      continue;
    }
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
      if (started && field != &entry.context) finish();
      field = &entry.czech;
      entry_line = line_number;
    } else if (keyword == "msgstr") {
      field = &entry.text;
    } else {
      problems.push_back(where + ": " + keyword + " is not used in these catalogues");
      continue;
    }
    started = true;
    *field = value;
  }
  finish();
  const auto key = [](const Entry& entry) {
    return bivak::CatalogueKey(entry.context, entry.czech);
  };
  std::sort(language.entries.begin(), language.entries.end(),
            [&key](const Entry& a, const Entry& b) { return key(a) < key(b); });
  for (std::size_t i = 1; i < language.entries.size(); ++i)
    if (key(language.entries[i - 1]) == key(language.entries[i]))
      problems.push_back(file + ": \"" + language.entries[i - 1].czech + "\" and \"" +
                         language.entries[i].czech + "\" have one key; change one of them");
  CheckReaderWords(file, language);
  return language;
}

// A C++ string literal of the bytes, each byte outside printable ASCII as an octal escape.
std::string Literal(const std::string& bytes) {
  std::string out = "std::string_view(\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\", " + std::to_string(bytes.size()) + ")";
}

std::string Generate(const std::vector<Language>& languages) {
  std::ostringstream out;
  out << "// Generated by bivak-catalogue from the .po catalogues; edit those instead.\n"
         "#include <string_view>\n\n#include \"platform/translation/translation.h\"\n\n"
         "namespace bivak {\nnamespace {\n\n";
  for (const Language& language : languages) {
    out << "constexpr CatalogueEntry kEntries_" << language.code << "[] = {\n";
    for (const Entry& entry : language.entries)
      out << "    {" << bivak::CatalogueKey(entry.context, entry.czech) << "ULL, "
          << Literal(entry.text) << "},\n";
    out << "};\n\n";
  }
  out << "constexpr Catalogue kCatalogues[] = {\n";
  for (const Language& language : languages)
    out << "    {\"" << language.code << "\", kEntries_" << language.code << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const Catalogue> BuiltInCatalogues() {\n  return kCatalogues;\n}\n\n"
         "}  // namespace bivak\n";
  return out.str();
}

// The catalogue file of `language` (see platform/translation/catalogue_file.h).
std::string CatalogueFile(const Language& language) {
  std::vector<bivak::CatalogueEntry> entries;
  for (const Entry& entry : language.entries)
    entries.push_back({bivak::CatalogueKey(entry.context, entry.czech), entry.text});
  return bivak::CatalogueFileBytes(entries);
}

// Writes `bytes` to `path` whole or not at all.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    if (!out) {
      std::cerr << "bivak-catalogue: cannot write " << temporary << "\n";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << "bivak-catalogue: cannot write " << path << "\n";
    return false;
  }
  return true;
}

int Usage() {
  std::cerr
      << "usage: bivak-catalogue [--output FILE.cpp] [--files FOLDER] CODE=FILE.po...\n"
         "  --output: the tables to build into the programs\n"
         "  --files: FOLDER/CODE.cat, one catalogue file a language (the browser edition's)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output, files;
  std::vector<Language> languages;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--output" || arg == "--files") && i + 1 < argc) {
      (arg == "--output" ? output : files) = argv[++i];
      continue;
    }
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos || equals == 0) return Usage();
    const std::string code = arg.substr(0, equals);
    if (code.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos) {
      std::cerr << "bivak-catalogue: " << code << " is no language code (a-z and _)\n";
      return 2;
    }
    languages.push_back(ReadCatalogue(code, arg.substr(equals + 1)));
  }
  if ((output.empty() && files.empty()) || languages.empty()) return Usage();
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::cerr << "bivak-catalogue: " << problem << "\n";
    return 1;
  }
  if (!output.empty() && !WriteWhole(output, Generate(languages))) return 1;
  for (const Language& language : languages)
    if (!files.empty() &&
        !WriteWhole(files + "/" + language.code + ".cat", CatalogueFile(language)))
      return 1;
  return 0;
}
