// bivak-catalogue: turns translators' .po catalogues into the programs' tables of Kamenický
// byte strings. An entry left untranslated or fuzzy shows its Czech, so half a translation can
// be played; the build prints how much of each language is done. A translated entry is checked
// against the place where it is shown, naming file, line and entry: letters the code page lacks,
// a line wider than the text screen, a caption wider than its place or with a letter the stroked
// fonts and accent marks cannot draw; the command reader's words where the player could not tell
// two of them apart (tools/catalogue/parser_checks.h).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/translation/catalogue_file.h"
#include "platform/translation/translation.h"
#include "tools/catalogue/caption_places.h"
#include "tools/catalogue/code_page_letters.h"
#include "tools/catalogue/parser_checks.h"
#include "tools/catalogue/po_file.h"
#include "tools/catalogue/screen_checks.h"

namespace bivak::catalogue {
namespace {

// The template's note on a text that a front-end shows in its own window or terminal line, not
// on the DOS screen: its translation is kept in UTF-8, any letter allowed.
constexpr std::string_view kUnicodeNote = "Unicode:";

// One text of the template.
struct TemplateText {
  std::uint64_t key = 0;
  std::string context;  // Kamenický
  std::string czech;    // Kamenický
  bool unicode = false;
  std::vector<std::string> sources;  // the files that show it
};

struct Entry {
  std::uint64_t key = 0;
  std::string context;  // Kamenický
  std::string czech;    // Kamenický
  std::string text;     // Kamenický, or UTF-8 for a text of the front-ends
  int line = 0;         // of its msgid
};

struct Language {
  std::string code;
  std::string file;
  std::vector<Entry> entries;
  int translated = 0;  // with the entries that could not be taken
  int fuzzy = 0;
  int old = 0;  // entries of texts the template no longer has
};

// Everything wrong with the catalogues is collected, so that one run names every entry.
Problems problems;

std::uint64_t KeyOf(const PoEntry& entry) {
  // The Czech is only a key: a character outside the code page in it stands as '?', as the
  // programs look up a text of the front-ends.
  return CatalogueKey(Utf8ToKamenicky(entry.context), Utf8ToKamenicky(entry.czech));
}

std::vector<TemplateText> ReadTemplate(const std::string& file) {
  std::vector<TemplateText> texts;
  for (const PoEntry& entry : ReadPoFile(file, problems)) {
    const bool unicode =
        std::any_of(entry.notes.begin(), entry.notes.end(),
                    [](const std::string& note) { return note.starts_with(kUnicodeNote); });
    texts.push_back({KeyOf(entry), Utf8ToKamenicky(entry.context), Utf8ToKamenicky(entry.czech),
                     unicode, entry.sources});
  }
  std::sort(texts.begin(), texts.end(),
            [](const TemplateText& a, const TemplateText& b) { return a.key < b.key; });
  for (std::size_t i = 1; i < texts.size(); ++i)
    if (texts[i - 1].key == texts[i].key)
      problems.push_back(file + ": \"" + KamenickyToUtf8(texts[i - 1].czech) + "\" and \"" +
                         KamenickyToUtf8(texts[i].czech) + "\" have one key; change one of them");
  return texts;
}

const TemplateText* FindText(const std::vector<TemplateText>& texts, std::uint64_t key) {
  const auto found = std::lower_bound(
      texts.begin(), texts.end(), key,
      [](const TemplateText& text, std::uint64_t wanted) { return text.key < wanted; });
  return found != texts.end() && found->key == key ? &*found : nullptr;
}

// Every place where `text` stands on the graphics screen as a caption.
std::vector<const CaptionPlace*> PlacesOf(const TemplateText& text) {
  std::vector<const CaptionPlace*> places;
  for (const CaptionPlace& place : CaptionPlaces())
    if (place.context == text.context && place.czech == text.czech) places.push_back(&place);
  return places;
}

// A place of the tool's own table whose text the template lacks: the table and the program
// disagree.
void CheckPlacesAreTexts(const std::vector<TemplateText>& texts, const std::string& file) {
  for (const CaptionPlace& place : CaptionPlaces())
    if (FindText(texts, CatalogueKey(place.context, place.czech)) == nullptr)
      problems.push_back(file + ": no text \"" + KamenickyToUtf8(place.czech) + "\" for the " +
                         std::string(place.program) +
                         "'s caption of tools/catalogue/caption_places.cpp; tell it where the "
                         "caption went");
}

// The command reader's words (tools/catalogue/parser_checks.h).
void CheckReaderWords(const std::string& file, const Language& language) {
  std::vector<CheckedEntry> checked;
  checked.reserve(language.entries.size());
  for (const Entry& entry : language.entries)
    checked.push_back({entry.context, entry.czech, entry.text, entry.line});
  for (std::string& problem : ParserWordProblems(file, checked))
    problems.push_back(std::move(problem));
}

// Reads one catalogue: its translated entries, checked, in the bytes the programs show.
// Entries left untranslated or fuzzy are counted; the programs show their Czech.
// Without `fonts` (they could not be read) the captions go unchecked.
Language ReadCatalogue(const std::string& code, const std::string& file,
                       const std::vector<TemplateText>& texts, const CaptionFonts* fonts) {
  Language language{code, file, {}, 0, 0, 0};
  for (const PoEntry& entry : ReadPoFile(file, problems)) {
    const TemplateText* text = FindText(texts, KeyOf(entry));
    if (text == nullptr) {
      ++language.old;
      continue;
    }
    if (entry.fuzzy) {
      ++language.fuzzy;
      continue;
    }
    if (entry.text.empty()) continue;  // untranslated
    ++language.translated;
    const std::string where = EntryName(file, entry);
    if (text->unicode) {
      if (CheckUtf8(entry.text, where, problems))
        language.entries.push_back({text->key, text->context, text->czech, entry.text, entry.line});
      continue;
    }
    std::string bytes;
    const bool whole = InCodePage(entry.text, where, problems, bytes);
    // Measured even with a letter the code page lacks, so that one build names every fault.
    const std::vector<const CaptionPlace*> places = PlacesOf(*text);
    for (const CaptionPlace* place : places)
      if (fonts != nullptr) CheckCaption(where, *place, bytes, *fonts, problems);
    if (const int columns = ColumnsOfLine(text->context); places.empty() && columns > 0)
      CheckLine(where, columns, text->czech, bytes, problems);
    if (whole)
      language.entries.push_back({text->key, text->context, text->czech, bytes, entry.line});
  }
  std::sort(language.entries.begin(), language.entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (std::size_t i = 1; i < language.entries.size(); ++i)
    if (language.entries[i - 1].key == language.entries[i].key)
      problems.push_back(file + ": a text translated twice; keep one of its entries");
  CheckReaderWords(file, language);
  return language;
}

// How much of the template `language` translates, as the build and scripts/update-po say it.
std::string Statistics(const Language& language, std::size_t total) {
  const auto translated = static_cast<std::size_t>(language.translated);
  std::string line = language.file + ": ";
  if (translated == total) {
    line += "all " + std::to_string(total) + " texts translated";
  } else {
    line += std::to_string(translated) + " of " + std::to_string(total) + " texts translated (" +
            std::to_string(translated * 100 / std::max<std::size_t>(total, 1)) + " %)";
    if (language.fuzzy > 0) line += ", " + std::to_string(language.fuzzy) + " fuzzy";
    line += ": the other " + std::to_string(total - translated) +
            " show in Czech; a trial, not shipped until complete";
  }
  if (language.old > 0)
    line += "; " + std::to_string(language.old) +
            (language.old == 1 ? " entry of a text" : " entries of texts") +
            " the code no longer has (scripts/update-po)";
  return line;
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

// Whether a program whose code lies in the folders `folders` ("game/", "platform/"; all when
// empty) shows `text`: a program's tables hold only its own texts, which keeps the floppy small.
bool ShownBy(const TemplateText& text, const std::vector<std::string>& folders) {
  if (folders.empty()) return true;
  return std::any_of(text.sources.begin(), text.sources.end(), [&](const std::string& source) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return source.starts_with(folder); });
  });
}

std::string Generate(const std::vector<Language>& languages, const std::vector<TemplateText>& texts,
                     const std::vector<std::string>& folders) {
  std::ostringstream out;
  out << "// Generated by bivak-catalogue from the .po catalogues; edit those instead.\n"
         "#include <array>\n#include <string_view>\n\n"
         "#include \"platform/translation/translation.h\"\n\n"
         "namespace bivak {\nnamespace {\n\n";
  for (const Language& language : languages) {
    std::vector<const Entry*> shown;
    for (const Entry& entry : language.entries)
      if (ShownBy(*FindText(texts, entry.key), folders)) shown.push_back(&entry);
    out << "constexpr std::array<CatalogueEntry, " << shown.size() << "> kEntries_" << language.code
        << " = {{\n";
    for (const Entry* entry : shown)
      out << "    {" << entry->key << "ULL, " << Literal(entry->text) << "},\n";
    out << "}};\n\n";
  }
  out << "constexpr std::array<Catalogue, " << languages.size() << "> kCatalogues = {{\n";
  for (const Language& language : languages)
    out << "    {\"" << language.code << "\", kEntries_" << language.code << "},\n";
  out << "}};\n\n}  // namespace\n\n"
         "std::span<const Catalogue> BuiltInCatalogues() {\n  return kCatalogues;\n}\n\n"
         "}  // namespace bivak\n";
  return out.str();
}

// The catalogue file of `language` (see platform/translation/catalogue_file.h).
std::string CatalogueFile(const Language& language) {
  std::vector<CatalogueEntry> entries;
  for (const Entry& entry : language.entries) entries.push_back({entry.key, entry.text});
  return CatalogueFileBytes(entries);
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
  std::cerr << "usage: bivak-catalogue --template FILE.pot --fonts FOLDER [--output FILE.cpp]\n"
               "                       [--output-for FOLDERS FILE.cpp]... [--files FOLDER]\n"
               "                       [--quiet] CODE=FILE.po...\n"
               "  --template: the texts of the code, which each catalogue translates\n"
               "  --fonts: the folder of the stroked fonts, which the captions are measured in\n"
               "  --output: the tables to build into the programs, every text\n"
               "  --output-for: the tables of one program, only the texts that files in its\n"
               "    FOLDERS show (separated by commas: game/,pictures/,platform/)\n"
               "  --files: FOLDER/CODE.cat, one catalogue file a language (the browser "
               "edition's)\n"
               "  --quiet: nothing said but what is wrong\n"
               "Prints how much of each catalogue is translated; fails, naming file, line and "
               "entry, on every translation that cannot be shown where it stands.\n";
  return 2;
}

int Run(int argc, char** argv) {
  std::string template_file, fonts_folder, output, files;
  std::vector<std::pair<std::vector<std::string>, std::string>> program_outputs;  // folders, file
  bool quiet = false;
  std::vector<std::pair<std::string, std::string>> catalogues;  // code, file
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--template" || arg == "--fonts" || arg == "--output" || arg == "--files") &&
        i + 1 < argc) {
      (arg == "--template" ? template_file
       : arg == "--fonts"  ? fonts_folder
       : arg == "--output" ? output
                           : files) = argv[++i];
      continue;
    }
    if (arg == "--output-for" && i + 2 < argc) {
      std::vector<std::string> folders;
      std::istringstream list(argv[++i]);
      for (std::string folder; std::getline(list, folder, ',');)
        if (!folder.empty()) folders.push_back(folder);
      if (folders.empty()) return Usage();
      program_outputs.emplace_back(std::move(folders), argv[++i]);
      continue;
    }
    if (arg == "--quiet") {
      quiet = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos || equals == 0) return Usage();
    const std::string code = arg.substr(0, equals);
    if (code.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos) {
      std::cerr << "bivak-catalogue: " << code << " is no language code (a-z and _)\n";
      return 2;
    }
    catalogues.emplace_back(code, arg.substr(equals + 1));
  }
  if ((output.empty() && files.empty() && program_outputs.empty()) || template_file.empty() ||
      fonts_folder.empty())
    return Usage();  // no catalogue at all is fine: a build of the Czech texts only
  const std::vector<TemplateText> texts = ReadTemplate(template_file);
  CaptionFonts fonts;
  const bool fonts_read = LoadCaptionFonts(fonts_folder, fonts, problems);
  CheckPlacesAreTexts(texts, template_file);
  std::vector<Language> languages;
  languages.reserve(catalogues.size());
  for (const auto& [code, file] : catalogues)
    languages.push_back(ReadCatalogue(code, file, texts, fonts_read ? &fonts : nullptr));
  for (const Language& language : languages)
    if (!quiet) std::cout << "bivak-catalogue: " << Statistics(language, texts.size()) << "\n";
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::cerr << "bivak-catalogue: " << problem << "\n";
    std::cerr << "bivak-catalogue: " << problems.size()
              << (problems.size() == 1 ? " thing" : " things")
              << " to mend, each named above by its file and line\n";
    return 1;
  }
  if (!output.empty() && !WriteWhole(output, Generate(languages, texts, {}))) return 1;
  for (const auto& [folders, file] : program_outputs)
    if (!WriteWhole(file, Generate(languages, texts, folders))) return 1;
  for (const Language& language : languages)
    if (!files.empty() &&
        !WriteWhole(files + "/" + language.code + ".cat", CatalogueFile(language)))
      return 1;
  return 0;
}

}  // namespace
}  // namespace bivak::catalogue

int main(int argc, char** argv) {
  return bivak::catalogue::Run(argc, argv);
}
