// The installed texts in the language of the install, line by line from the catalogue; the
// template gets the same lines from po/xgettext.cmake, which must split them alike.
#include "installer/installed_texts.h"

#include <array>
#include <cctype>

#include "platform/base/kamenicky.h"
#include "platform/base/utf8.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

// The floppy's texts that are written in the language of the install; the rest are copied.
constexpr std::array<std::string_view, 4> kInstalledTexts = {"CTIMNE.TXT", "NAVOD.TXT",
                                                             "AUTORI.TXT", "FILE_ID.DIZ"};

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A run of one of '=' and '-', at least two long: the underline of the line above it.
bool IsUnderline(std::string_view line) {
  return line.size() >= 2 && (line[0] == '=' || line[0] == '-') &&
         line.find_first_not_of(line[0]) == std::string_view::npos;
}

// Characters (not bytes) of the last line of `text`.
std::size_t LastLineLength(std::string_view text) {
  const std::size_t start = text.rfind('\n');
  std::string_view last = start == std::string_view::npos ? text : text.substr(start + 1);
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < last.size(); ++characters) DecodeUtf8(last, pos);
  return characters;
}

// The translation of one line in UTF-8 (several lines, when it holds line ends); the line
// itself when the catalogue has none.
std::string TranslatedLine(std::string_view context, std::string_view line) {
  const std::string czech = Utf8ToKamenicky(line);
  const std::string_view shown = TrIn(context, czech);
  if (shown.data() == czech.data()) return std::string(line);
  return KamenickyToUtf8(shown);
}

}  // namespace

bool IsInstalledText(std::string_view name) {
  for (std::string_view text : kInstalledTexts)
    if (SameNameIgnoringCase(name, text)) return true;
  return false;
}

std::string InstalledTextInLanguage(std::string_view name, std::string_view czech) {
  if (CzechShown()) return std::string(czech);
  // The catalogue knows each text by its name as the floppy spells it.
  std::string_view context = name;
  for (std::string_view text : kInstalledTexts)
    if (SameNameIgnoringCase(name, text)) context = text;

  std::string out;
  std::string_view above;        // the Czech line above, blank at the start
  std::size_t above_length = 0;  // characters of the last line written for it
  std::size_t pos = 0;
  while (pos < czech.size()) {
    std::size_t end = czech.find('\n', pos);
    end = end == std::string_view::npos ? czech.size() : end + 1;
    std::string_view line = czech.substr(pos, end - pos);
    pos = end;
    // The line end as the floppy has it: "\n", "\r\n", or none after the last line.
    std::string_view ending;
    if (line.ends_with('\n')) ending = line.ends_with("\r\n") ? "\r\n" : "\n";
    line.remove_suffix(ending.size());

    std::string written;
    if (line.empty()) {
      // a blank line stays blank
    } else if (!above.empty() && IsUnderline(line)) {
      written.assign(above_length, line[0]);
    } else {
      written = TranslatedLine(context, line);
      // A line of several keeps the floppy's line end between them.
      if (ending.size() > 1) {
        for (std::size_t at = written.find('\n'); at != std::string::npos;
             at = written.find('\n', at + ending.size()))
          written.replace(at, 1, ending);
      }
    }
    above_length = LastLineLength(written);
    above = line;
    out += written;
    out += ending;
  }
  return out;
}

}  // namespace bivak
