// The texts the installer writes in the language of the install: Czech as the floppy holds it,
// a translation line by line with the layout kept, every line of the floppy's texts known to
// every catalogue, and the bars' total counting the texts as they are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "installer/install_copy.h"
#include "installer/install_state.h"
#include "installer/installed_texts.h"
#include "platform/base/kamenicky.h"
#include "platform/dos/dos_path.h"
#include "platform/translation/translation.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {
namespace {

const std::filesystem::path kSources = BIVAK_TEST_SOURCE_DIR;
const std::filesystem::path kFloppySources = kSources / "installer/floppy";

// The floppy's texts whose lines the template holds: the files of po/sources.txt on the floppy
// (the others are the programs' and the browser page's sources).
std::vector<std::string> TemplateTexts() {
  std::istringstream sources(ReadWholeFile((kSources / "po/sources.txt").string()));
  std::vector<std::string> texts;
  for (std::string line; std::getline(sources, line);) {
    if (!line.starts_with("installer/floppy/")) continue;
    texts.push_back(std::filesystem::path(line).filename().string());
  }
  return texts;
}

const std::vector<std::string> kTexts = TemplateTexts();

// The catalogue's translation of one Czech line of `text`, in UTF-8.
std::string Translated(const std::string& text, const std::string& czech_line) {
  return KamenickyToUtf8(TrIn(text, Utf8ToKamenicky(czech_line)));
}

class InstalledTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { UseLanguage("cs"); }
};

// Of the listed files, the installer writes in the language exactly those whose lines the
// template holds; a name matches in any case.
TEST_F(InstalledTextsTest, OnlyTheTextsOfTheTemplateAreWrittenInTheLanguage) {
  EXPECT_EQ(kTexts,
            (std::vector<std::string>{"CTIMNE.TXT", "NAVOD.TXT", "AUTORI.TXT", "FILE_ID.DIZ"}));
  std::istringstream list(ReadWholeFile((kFloppySources / "INSTALL.LST").string()));
  for (std::string name; std::getline(list, name);) {
    const bool in_template = std::find(kTexts.begin(), kTexts.end(), name) != kTexts.end();
    EXPECT_EQ(IsInstalledText(name), in_template) << name;
  }
  for (const char* name : {"navod.txt", "Ctimne.Txt"}) EXPECT_TRUE(IsInstalledText(name)) << name;
  for (const char* name : {"NAVOD.TX", "NAVOD.TXT ", ""})
    EXPECT_FALSE(IsInstalledText(name)) << name;
}

TEST_F(InstalledTextsTest, InCzechATextIsTheFloppysOwnBytes) {
  for (const std::string& text : kTexts) {
    const std::string czech = ReadWholeFile((kFloppySources / text).string());
    ASSERT_FALSE(czech.empty()) << text;
    EXPECT_TRUE(InstalledTextInLanguage(text, czech) == czech) << text;
  }
  EXPECT_EQ(InstalledTextInLanguage("NAVOD.TXT", "Jak se hraje KVORT, Bivak\r\n===\r\n"),
            "Jak se hraje KVORT, Bivak\r\n===\r\n");
}

// Each line by its translation; blank lines and line ends as they were; an underline as long as
// the line written above it; a line the catalogue does not know as it is.
TEST_F(InstalledTextsTest, ATranslationKeepsTheLayoutOfTheText) {
  UseLanguage("en");
  const std::string heading = Translated("NAVOD.TXT", "Jak se hraje KVORT, Bivak");
  const std::string start = Translated("CTIMNE.TXT", "Spuštění");
  const std::string display =
      Translated("CTIMNE.TXT", "prostředí BIVAK_DISPLAY (window, terminal, headless).");
  ASSERT_NE(display.find('\n'), std::string::npos) << "a translation of two lines";
  std::string display_crlf = display;
  display_crlf.replace(display_crlf.find('\n'), 1, "\r\n");
  const struct {
    const char* text;
    std::string czech, expected;
  } kCases[] = {
      {"NAVOD.TXT", "Jak se hraje KVORT, Bivak\n=========================\n\nNic\n",
       heading + "\n" + std::string(heading.size(), '=') + "\n\nNic\n"},
      {"NAVOD.TXT", "Jak se hraje KVORT, Bivak\r\n==\r\n\r\n",
       heading + "\r\n" + std::string(heading.size(), '=') + "\r\n\r\n"},
      {"CTIMNE.TXT", "Spuštění\n-", start + "\n-"},                  // too short to underline
      {"CTIMNE.TXT", "Spuštění\n=-=\n", start + "\n=-=\n"},          // not one character
      {"CTIMNE.TXT", "\n--------\n", "\n--------\n"},                // nothing above to underline
      {"CTIMNE.TXT", "Spuštění", start},                             // no line end after the last
      {"navod.txt", "Jak se hraje KVORT, Bivak\n", heading + "\n"},  // the name in any case
      {"AUTORI.TXT", "Spuštění\n", "Spuštění\n"},                    // another text's line
      {"CTIMNE.TXT", "prostředí BIVAK_DISPLAY (window, terminal, headless).\r\n",
       display_crlf + "\r\n"},
      {"CTIMNE.TXT", "Spuštění\n\xff\xfe\n", start + "\n\xff\xfe\n"},  // not UTF-8: kept
  };
  for (const auto& c : kCases)
    EXPECT_EQ(InstalledTextInLanguage(c.text, c.czech), c.expected) << c.text << ": " << c.czech;
}

// What the installer looks up is what the template holds: every line of the floppy's texts has
// its translation in every catalogue that ships (one on trial may leave some to the Czech), and
// the written texts keep to their widths.
TEST_F(InstalledTextsTest, EveryCatalogueTranslatesEveryLineOfTheFloppysTexts) {
  for (const Catalogue& catalogue : BuiltInCatalogues()) {
    UseLanguage(catalogue.code);
    const bool ships =
        std::string_view(BIVAK_SHIPPED_LANGUAGES).find("," + std::string(catalogue.code) + ",") !=
        std::string_view::npos;
    for (const std::string& text : kTexts) {
      SCOPED_TRACE(std::string(catalogue.code) + " " + text);
      const std::string czech = ReadWholeFile((kFloppySources / text).string());
      std::istringstream lines(czech);
      std::string above;
      for (std::string line; std::getline(lines, line); above = line) {
        const bool underline = !above.empty() && line.size() >= 2 &&
                               line.find_first_not_of(line[0]) == std::string::npos &&
                               (line[0] == '=' || line[0] == '-');
        if (line.empty() || underline) continue;
        const std::string key = Utf8ToKamenicky(line);
        if (ships) {
          EXPECT_NE(TrIn(text, key).data(), key.data()) << "no translation of \"" << line << "\"";
        }
      }
      const std::string written = InstalledTextInLanguage(text, czech);
      std::istringstream written_lines(written);
      const std::size_t widest = text == "FILE_ID.DIZ" ? 45 : 79;
      int count = 0;
      for (std::string line; std::getline(written_lines, line); ++count) {
        std::size_t characters = 0;
        for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, widest) << line;
      }
      if (text == "FILE_ID.DIZ") {
        EXPECT_LE(count, 10);
      }
    }
  }
}

// The overall bar is full when the last file is: its total counts each text as it is written.
TEST_F(InstalledTextsTest, TheBarsTotalCountsTheTextsAsWritten) {
  InstallFakeFrontend();
  TempFolder floppy;
  floppy.Enter();
  WriteWholeFile("BIVAK", std::string(70'000, 'x'));
  std::filesystem::copy_file(kFloppySources / "NAVOD.TXT", "NAVOD.TXT");
  std::filesystem::copy_file(kFloppySources / "FILE_ID.DIZ", "FILE_ID.DIZ");
  InstallFileList = {};
  InstallFileList[0] = std::string_view("BIVAK");
  InstallFileList[1] = std::string_view("NAVOD.TXT");
  InstallFileList[2] = std::string_view("FILE_ID.DIZ");
  ResolveListedFiles(ResolveDosPathChecked("."));
  for (const char* language : {"cs", "en"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    std::int64_t written = 70'000;
    for (const char* text : {"NAVOD.TXT", "FILE_ID.DIZ"})
      written +=
          static_cast<std::int64_t>(InstalledTextInLanguage(text, ReadWholeFile(text)).size());
    EXPECT_EQ(TotalSizeOfListedFiles(), written);
  }
}

}  // namespace
}  // namespace bivak::test
