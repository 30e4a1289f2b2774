// The bonus slide show run headless: its speaker log tone for tone, its ENTER waits, the title
// set, the page screens, and the failures of missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/bonus/slide_show.h"
#include "game/bonus/slide_show_pages.h"
#include "game/flow.h"
#include "pictures/captions.h"
#include "pictures/letter_marks.h"
#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/stroke_font.h"
#include "platform/machine/screen_record.h"
#include "platform/machine/settings.h"
#include "platform/records/session_records.h"
#include "platform/text/program.h"
#include "platform/translation/translation.h"
#include "tests/show/show_test_support.h"
#include "tests/support/caption_places_check.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_settings.h"

namespace bivak::test {
namespace {

constexpr std::uint8_t kCensoredColor = 1;
constexpr std::uint8_t kUncensoredColor = 2;
constexpr std::uint8_t kStampedColor = 15;  // a translation's own censored strips

// The censored title's strips as the Czech names them; a translation names its own.
const std::array<std::string, 3> kCensoredStrips = {"beginc1", "beginc2", "beginc3"};

// The codes of every language the programs hold, Czech first.
std::vector<std::string> Languages() {
  std::vector<std::string> codes = {"cs"};
  for (const Catalogue& catalogue : BuiltInCatalogues()) codes.emplace_back(catalogue.code);
  return codes;
}

// The name of censored strip `k` (0 to 2) in `language`.
std::string CensoredStrip(const std::string& language, int k) {
  UseLanguage(language);
  std::string name(TrIn("censored title picture", kCensoredStrips[k]));
  UseLanguage(CurrentSettings().language);
  return name;
}

// The pages' pictures in the order they are shown, each 20 x 20 in a colour of its own.
const std::vector<FixturePicture> kPagePictures = {
    {"window11", 20, 20, 3}, {"window12", 20, 20, 4}, {"window2", 20, 20, 5},
    {"window3", 20, 20, 6},  {"window4", 20, 20, 7},  {"window51", 20, 20, 8},
    {"window52", 20, 20, 9}, {"window6", 20, 20, 10}, {"window7", 20, 20, 11},
    {"window8", 20, 20, 12}, {"window9", 20, 20, 13}, {"window10", 20, 20, 14}};

class SlideShowTest : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    std::vector<FixturePicture> pictures;
    for (int k = 1; k <= 3; ++k) {
      pictures.push_back({"beginc" + std::to_string(k), 320, 160, kCensoredColor});
      pictures.push_back({"begin" + std::to_string(k), 320, 160, kUncensoredColor});
    }
    for (const std::string& language : Languages()) {
      for (int k = 0; k < 3; ++k) {
        const std::string name = CensoredStrip(language, k);
        if (std::none_of(pictures.begin(), pictures.end(),
                         [&](const FixturePicture& p) { return p.name == name; }))
          pictures.push_back({name, 320, 160, kStampedColor});
      }
    }
    pictures.insert(pictures.end(), kPagePictures.begin(), kPagePictures.end());
    WritePictures(pictures);
    WritePalette("BEGIN.PAL", 40);
    for (int page = 1; page <= kSlidePageCount; ++page)
      WritePalette("WINDOW" + std::to_string(page) + ".PAL", static_cast<std::uint8_t>(page));
    UncensoredPictures = false;
  }

  // Runs the show with these keys; gives the exit code, -1 when it returned.
  int Run(std::string keys) {
    Recorded().keys = std::move(keys);
    return ExitCodeOf(RunBonusSlideShow);
  }
};

const std::string kElevenEnters(11, '\r');

// The show's speaker log as the script gives it.
ExpectedLog ScriptLog() {
  ExpectedLog log;
  log.Typed("JESTRABWARE presents");
  log.Typed("JESTRABWARE presents");
  log.Pause(500);
  log.Typed("slide show");
  log.Typed("slide show");
  log.Pause(500);
  log.Typed("O Jenickovi a Marence");
  log.Typed("O Jenickovi a Marence");
  for (int mark = 0; mark < 6; ++mark) log.Click();
  for (int page = 1; page <= kSlidePageCount; ++page) {
    for (const CaptionLine& line : SlidePages[page - 1].lines) {
      log.Typed(line.text);
      for (int m = 0; m < line.mark_count; ++m) log.Click();
    }
    log.Typed("Page " + std::to_string(page) + "/10");
  }
  log.Pause(500);
  log.Typed("KONEC");
  return log;
}

TEST_F(SlideShowTest, SpeakerLogIsTheScriptToneForTone) {
  ASSERT_EQ(Run(kElevenEnters), -1) << Recorded().text;
  const ExpectedLog expected = ScriptLog();
  EXPECT_EQ(Recorded().tones, expected.tones);
  EXPECT_EQ(Machine().clock_ms, expected.ms);
  // The marks of the ten pages and the title, one click each.
  int clicks = 0;
  for (const Tone& tone : Recorded().tones) clicks += tone.hz == 1000;
  EXPECT_EQ(clicks, 134 + 6);
  // Back in text mode, after three empty lines and nothing else on the console.
  EXPECT_FALSE(Machine().graphics_mode);
  EXPECT_EQ(Recorded().text, "\n\n\n");
  EXPECT_EQ(Recorded().wait_screens.size(), 11u);
}

// What a reader sees on the title and each page, when it waits for ENTER: the accents on their
// letters, the drop capitals joined to their words, the words broken at the lines' ends whole,
// the page number on a line of its own, the closing word over the last page.
TEST_F(SlideShowTest, EachScreenReadsAsItsWordsAreShown) {
  ASSERT_EQ(Run(kElevenEnters), -1);
  const std::vector<std::string> expected = {
      std::string("JESTRABWARE presents slide show\nO Jeníčkovi a Mařence"),
      std::string(
          "V jednom domě žili rodiče s Johnem a Mariah. Během dne matka s otcem honili počítačové "
          "piráty a výrobce virů. Děti zatím doma surfovaly ve vlnách Internetu.\nPage 1/10"),
      std::string("Jednoho dne děti dohrály poslední extratuhou nepokořenou hru a rozhodly se "
                  "vyrazit si do města a nakoupit pár gamesek do zásoby.\nPage 2/10"),
      std::string(
          "Na zpáteční cestě však děti zabloudily. John proto vylezl na telefonní sloup a "
          "digitálním triedrem obhlížel okolí. Jeho neobvyklé počínání sledoval chameleon.\n"
          "Page 3/10"),
      std::string(
          "Po chvíli John objevil jediný dům, který byl v dohledu. Za dvě hodiny k němu obě děti "
          "došly. John vyzkoušel svůj digitální sonar,který mu odhalil vchod do domu.\nPage 4/10"),
      std::string(
          "Jakmile děti vstoupily dovnitř, byly odvedeny k paní domu - Gamese Store. Johnovi se "
          "začal dům pomalu líbit. To se ale změnilo, když se dověděl,že tu bude navždy hrát hry."
          "\nPage 5/10"),
      std::string(
          "Děti dostaly společný pokoj a dva propojené počítače. Samozřejmě bez připojení na "
          "Internet. Šest dní hrály mnoho her : od Dooma po Duke Nukem 3D, od Duny II. po "
          "Command & Conquer atd. atd.\nPage 6/10"),
      std::string(
          "Sedmého dne se naskytla příležitost k útěku. Děti využily slabé chvilky hlídačovy a "
          "uprchly z domu. Johnův digitální radar určil směr domů.\nPage 7/10"),
      std::string("Jejich \"Escape\" však Gamesa brzo zjistila a na jejich stopu nasadila své "
                  "mutanty, kteří Johna a Mariah dostihli v opuštěném komplexu budov.\nPage 8/10"),
      std::string("Nastal boj na život a na smrt. Johnův digitální laser lví silou kosil mutanty. "
                  "Mariah se oháněla svou opancéřovanou kabelkou. Po boji nebylo pro mrtvoly kam "
                  "šlápnout.\nPage 9/10"),
      std::string(
          "Děti doběhly domů a vyprávěly rodičům své dobrodružství. Rodiče uspořádali druhý den "
          "zátahovou akci a přeměnili Gamesin dům na Disneyland. A to už je vlastně\nKONEC\n"
          "Page 10/10")};
  ASSERT_EQ(Recorded().wait_words.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Recorded().wait_words[i], expected[i]) << "screen " << i;
}

TEST_F(SlideShowTest, OnlyEnterAdvancesAndTypedKeysLeaveNoTrace) {
  // On the title page: a letter, an extended key whose scan code is 13, and then ENTER.
  ASSERT_EQ(Run(std::string("x\0\r\r", 4) + std::string(10, '\r')), -1);
  ASSERT_EQ(Recorded().wait_screens.size(), 14u);
  EXPECT_TRUE(Recorded().wait_screens[0].pixels == Recorded().wait_screens[3].pixels);
  EXPECT_EQ(Recorded().text, "\n\n\n");
  // Ten ENTERs are not enough: the show still waits after page 10.
  TearDown();
  SetUp();
  EXPECT_EQ(Run(std::string(10, '\r')), kEndOfInputExitCode);
}

TEST_F(SlideShowTest, TheFlagChoosesTheTitlePictures) {
  for (bool uncensored : {false, true}) {
    ResetRecording();
    UncensoredPictures = uncensored;
    ASSERT_EQ(Run(kElevenEnters), -1);
    const Screen& title = Recorded().wait_screens[0];
    const std::uint8_t color = uncensored ? kUncensoredColor : kCensoredColor;
    for (int y : {1, 161, 321, 479}) EXPECT_EQ(title.At(160, y), color) << y;
    EXPECT_EQ(title.At(479, 200), color);
    EXPECT_EQ(title.At(480, 200), 0);
    EXPECT_EQ(title.At(159, 200), 0);
  }
}

// A censored title bears the stamp of the language shown: its own strips where it has drawn
// one (English has), the Czech ones elsewhere.
TEST_F(SlideShowTest, TheCensoredTitleBearsTheStampOfTheLanguageShown) {
  EXPECT_NE(CensoredStrip("en", 1), kCensoredStrips[1]) << "English has a stamp of its own";
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    test::ScopedSettings settings;
    settings.Change([&](Settings& s) { s.language = language; });
    ResetRecording();
    ASSERT_EQ(Run(kElevenEnters), -1);
    const Screen& title = Recorded().wait_screens[0];
    for (int k = 0; k < 3; ++k) {
      const bool own = CensoredStrip(language, k) != kCensoredStrips[k];
      EXPECT_EQ(title.At(160, 1 + 160 * k), own ? kStampedColor : kCensoredColor) << k;
    }
  }
}

TEST_F(SlideShowTest, EachPageShowsItsPicturesInItsPalette) {
  ASSERT_EQ(Run(kElevenEnters), -1);
  std::size_t next_picture = 0;
  for (int page = 1; page <= kSlidePageCount; ++page) {
    const Screen& screen = Recorded().wait_screens[page];
    const SlidePage& script = SlidePages[page - 1];
    for (int p = 0; p < script.picture_count; ++p) {
      const FixturePicture& picture = kPagePictures[next_picture++];
      const PagePicture& place = script.pictures[p];
      EXPECT_EQ(std::string(place.name), picture.name);
      EXPECT_EQ(screen.At(place.x, place.y), picture.color) << picture.name;
      EXPECT_EQ(screen.At(place.x + 19, place.y + 19), picture.color) << picture.name;
    }
    for (int i = 0; i < 16; ++i) {
      const DacColor& c = screen.dac[screen.registers[i]];
      EXPECT_TRUE(c.red == i && c.green == page && c.blue == 63 - i) << page << " " << i;
    }
  }
  // KONEC is typed over page 10, which is not cleared: its last picture is still there.
  const Screen& last = Recorded().wait_screens[10];
  int konec = 0;
  for (int y = 300; y < 400; ++y)
    for (int x = 140; x < 500; ++x) konec += last.At(x, y) == 8;
  EXPECT_GT(konec, 100);
}

TEST_F(SlideShowTest, ASecondRunShowsEverythingAsTheFirst) {
  ASSERT_EQ(Run(kElevenEnters), -1);
  const FakeFrontend first = Recorded();
  const std::uint64_t start = Machine().clock_ms;
  ResetRecording();
  ASSERT_EQ(Run(kElevenEnters), -1);
  ASSERT_EQ(Recorded().tones.size(), first.tones.size());
  for (std::size_t i = 0; i < first.tones.size(); ++i)
    ASSERT_EQ(Recorded().tones[i], (Tone{first.tones[i].ms + start, first.tones[i].hz})) << i;
  for (std::size_t w = 0; w < first.wait_screens.size(); ++w)
    EXPECT_TRUE(Recorded().wait_screens[w].pixels == first.wait_screens[w].pixels) << "wait " << w;
}

// Every step of every caption, at each pause and wait: the screens and the drawing charged are
// those of the golden file, which holds them as the captions drew when each typed letter drew
// its whole caption again; and each typed letter leaves the screen, at the cost, that drawing the
// whole caption over the screen before it leaves.
TEST_F(SlideShowTest, EveryCaptionStepShowsTheScreenOfTheWholeCaptionDrawnAgain) {
  StepRecorder& recorder = InstallStepRecorder(kElevenEnters);
  ASSERT_EQ(ExitCodeOf(RunBonusSlideShow), -1);
  EXPECT_GT(recorder.typed_letters, 1500);  // every letter but the first of each visible caption
  EXPECT_EQ(recorder.differing_letters, 0);
  const std::string difference = test::CompareWithGolden(
      std::string(BIVAK_EXPECTED_DIR) + "/show/slide_show_steps.txt", recorder.steps);
  EXPECT_TRUE(difference.empty()) << difference;
}

const std::string kStoreLines = "Nenalezen soubor s obrázky: BIVAK.PIC\nPožádejte o něj autora.\n";
const std::string kCatalogLines =
    "Nenalezen katalog názvů obr. BIVAK.KTL\nPožádejte o něj autora.\n";

std::string Times(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

TEST_F(SlideShowTest, MissingFilesAreReportedAndTheShowGoesOn) {
  struct Case {
    const char* removed;
    std::string console;
  };
  const std::vector<Case> cases = {
      {"WINDOW3.PAL", "Nenalezen soubor palety.\nPožádejte autora o něj.\n\n\n\n"},
      {"BIVAK.PIC", Times(kStoreLines, 15) + "\n\n\n"},
      {"BIVAK.KTL", Times(kCatalogLines, 15) + "\n\n\n"},
  };
  for (const Case& c : cases) {
    if (&c != &cases.front()) {
      TearDown();
      SetUp();
    }
    Remove(c.removed);
    EXPECT_EQ(Run(kElevenEnters), -1) << c.removed;
    EXPECT_EQ(Recorded().text, c.console) << c.removed;
    EXPECT_EQ(Recorded().tones, ScriptLog().tones) << c.removed;
    if (std::string(c.removed) == "WINDOW3.PAL") {
      const Screen& page2 = Recorded().wait_screens[2];
      const Screen& page3 = Recorded().wait_screens[3];
      for (int d = 0; d < 256; ++d)
        EXPECT_TRUE(page2.dac[d].red == page3.dac[d].red &&
                    page2.dac[d].green == page3.dac[d].green &&
                    page2.dac[d].blue == page3.dac[d].blue)
            << "page 3 keeps the colours of page 2, DAC " << d;
    }
  }
}

TEST_F(SlideShowTest, APictureMissingFromTheCatalogueEndsWithExitCode2) {
  std::vector<FixturePicture> pictures;
  for (int k = 1; k <= 3; ++k) pictures.push_back({"beginc" + std::to_string(k), 8, 8, 1});
  for (const FixturePicture& p : kPagePictures)
    if (p.name != "window4") pictures.push_back(p);
  WritePictures(pictures);
  EXPECT_EQ(Run(kElevenEnters), 2);
  EXPECT_EQ(Recorded().text, "WINDOW4 nenalezen v katalogu!\nPožádejte autora o výměnu souboru.\n");
  EXPECT_TRUE(Machine().graphics_mode);           // left as it was
  EXPECT_EQ(Recorded().wait_screens.size(), 4u);  // title and pages 1 to 3
}

TEST_F(SlideShowTest, GraphicsThatCannotStartEndWithExitCode1) {
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry);
  EXPECT_EQ(Run(kElevenEnters), 1);
  EXPECT_EQ(Recorded().text, "Inicializace graf. driveru neúspěšná.\n");
  EXPECT_TRUE(Recorded().tones.empty());
}

// The catalogue tool measures each translated caption where the show types the Czech one.
TEST_F(SlideShowTest, TheCatalogueToolKnowsWhereEveryCaptionStands) {
  ASSERT_EQ(Run(kElevenEnters), -1);
  EXPECT_EQ(PlacesDisagreements("game", Recorded().wait_texts, {}), "");
}

// The translated editions: the screens read as their golden files (show_LL/slide_show.txt) and
// show no Czech word; the speaker plays the letters' tones, and a click for each mark of an
// accented letter of the translation, as the Czech marks click.
TEST_F(SlideShowTest, InATranslationEveryScreenReadsAsWrittenForIt) {
  const struct {
    const char* language;
    const char* title;
    const char* closing;
    std::vector<const char*> czech_words;  // none of them on its screens
  } kEditions[] = {
      {"en",
       "Hansel and Gretel",
       "THE END",
       {"děti", "Děti", "dům", "KONEC", "Jeníčkovi", "vlastně", "počítač", "Stránka"}},
      {"de",
       "Hänsel und Gretel",
       "ENDE",
       {"děti", "Děti", "dům", "KONEC", "Jeníčkovi", "vlastně", "počítač", "Stránka"}},
      // Slovak shares "počítač" and "deti" with Czech.
      {"sk",
       "O Jankovi a Marienke",
       "KONIEC",
       {"děti", "Děti", "dům", "KONEC", "Jeníčkovi", "vlastně", "počítačové", "Stránka"}},
  };
  for (const auto& edition : kEditions) {
    SCOPED_TRACE(edition.language);
    test::ScopedSettings settings;
    settings.Change([&](Settings& s) { s.language = edition.language; });
    ResetMachine();
    ResetRecording();
    ASSERT_EQ(Run(kElevenEnters), -1);
    std::string screens;
    for (const std::string& words : Recorded().wait_words) screens += words + "\n\n";
    const std::string difference = test::CompareWithGolden(
        std::string(BIVAK_EXPECTED_DIR) + "/show_" + edition.language + "/slide_show.txt", screens);
    EXPECT_TRUE(difference.empty()) << difference;
    for (const char* czech : edition.czech_words)
      EXPECT_EQ(screens.find(czech), std::string::npos) << czech;
    ExpectedLog log;
    // A caption's letters typed plain, then a click for each mark set over them.
    const auto typed = [&log](std::string_view text, int font, int size) {
      log.Typed(BaseLetters(text));
      for (std::size_t m = 0; m < MarksOfText(0, 0, font, size, text).size(); ++m) log.Click();
    };
    for (int i = 0; i < 2; ++i) log.Typed("JESTRABWARE presents");
    log.Pause(500);
    for (int i = 0; i < 2; ++i) log.Typed("slide show");
    log.Pause(500);
    for (int i = 0; i < 2; ++i) typed(Utf8ToKamenicky(edition.title), kTriplexFont, 5);
    for (int page = 1; page <= kSlidePageCount; ++page) {
      for (const CaptionLine& line : SlidePages[page - 1].lines)
        typed(TrIn(SlidePages[page - 1].context, line.text), line.font, line.size);
      log.Typed("Page " + std::to_string(page) + "/10");
    }
    log.Pause(500);
    typed(Utf8ToKamenicky(edition.closing), kSansSerifFont, 10);
    EXPECT_EQ(Recorded().tones, log.tones);
  }
}

// The closing word is typed over the last page below its last line, which it completes: in
// every language no letter of it touches a letter or a mark of the page.
TEST_F(SlideShowTest, TheClosingWordStandsClearOfThePageInEveryLanguage) {
  const auto touch = [](const ScreenLetter& a, int left, int top, int right, int bottom) {
    return a.ink && a.ink_left <= right && left <= a.ink_right && a.ink_top <= bottom &&
           top <= a.ink_bottom;
  };
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    test::ScopedSettings settings;
    settings.Change([&](Settings& s) { s.language = language; });
    ResetRecording();
    // Ten ENTERs: the show is left waiting after the closing word, over page 10.
    ASSERT_EQ(Run(std::string(10, '\r')), kEndOfInputExitCode);
    const std::vector<ScreenText>& texts = DrawnScreenWords.texts;
    const auto closing = std::find_if(texts.begin(), texts.end(), [](const ScreenText& text) {
      return text.text == Tr("KONEC");
    });
    ASSERT_NE(closing, texts.end());
    for (const ScreenLetter& letter : closing->letters) {
      if (!letter.ink) continue;
      for (const ScreenText& text : texts) {
        if (&text == &*closing) continue;
        for (const ScreenLetter& other : text.letters)
          EXPECT_FALSE(
              touch(other, letter.ink_left, letter.ink_top, letter.ink_right, letter.ink_bottom))
              << "touches \"" << text.text << "\"";
      }
      for (const ScreenMark& mark : DrawnScreenWords.marks)
        EXPECT_FALSE(touch(letter, mark.left, mark.top, mark.right, mark.bottom))
            << "touches the mark at " << mark.left << ", " << mark.bottom;
    }
  }
}

// A translation's last page as a person sees it, its closing word after its short last line
// (show_LL/last_page.png).
TEST_F(SlideShowTest, InATranslationTheLastPageIsAsItsSnapshot) {
  for (const char* language : {"en", "de", "sk"}) {
    SCOPED_TRACE(language);
    test::ScopedSettings settings;
    settings.Change([&](Settings& s) { s.language = language; });
    ResetMachine();
    ResetRecording();
    ASSERT_EQ(Run(std::string(10, '\r')), kEndOfInputExitCode);
    EXPECT_EQ(
        CompareScreenWithGolden(
            std::string(BIVAK_EXPECTED_DIR) + "/show_" + language + "/last_page.png", Machine()),
        "");
  }
}

TEST_F(SlideShowTest, InEveryTranslationEveryCaptionFitsWhereTheCzechOneStands) {
  const auto load = [](const char* file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    StrokeFont font;
    EXPECT_TRUE(ParseStrokeFont(bytes, font)) << file;
    return font;
  };
  const StrokeFont triplex = load("TRIP.FNT");
  const StrokeFont sans = load("SANS.FNT");
  for (const Catalogue& catalogue : BuiltInCatalogues()) {
    SCOPED_TRACE(catalogue.code);
    UseLanguage(catalogue.code);
    for (int page = 1; page <= kSlidePageCount; ++page) {
      for (const CaptionLine& line : SlidePages[page - 1].lines) {
        const std::string_view text = TrIn(SlidePages[page - 1].context, line.text);
        const StrokeFont& font = line.font == kSansSerifFont ? sans : triplex;
        EXPECT_LE(line.x + StrokeTextWidth(font, line.size, BaseLetters(text)), 640)
            << "page " << page << ": " << text;
      }
    }
  }
  UseLanguage("cs");
}

// Snapshots of the real show, for a person to look at: every page as the player sees it
// before pressing ENTER, with the pictures and palettes of the data folder, in every language,
// censored and not. Every picture a language names is in the data, and a translation's stamp
// replaces the Czech one where it stands, leaving the rest of the title as it is.
TEST_F(ShowTest, EveryPageOfTheRealDataIsSnapshot) {
  const std::filesystem::path data = BIVAK_DATA_DIR;
  if (!std::filesystem::exists(data / "BIVAK.PIC") || !std::filesystem::exists(data / "VGA.DRV"))
    GTEST_SKIP() << "the data folder is not built yet";
  const std::filesystem::path out = std::filesystem::path(BIVAK_SNAPSHOT_DIR);
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  std::filesystem::current_path(data);
  const std::vector<std::string> languages = Languages();
  std::vector<Screen> censored_titles;
  for (const std::string& language : languages) {
    for (bool uncensored : {false, true}) {
      SCOPED_TRACE(language + (uncensored ? " uncensored" : " censored"));
      ResetMachine();
      ResetRecording();
      const std::filesystem::path folder =
          out / ((uncensored ? "uncensored" : "censored") +
                 (language == "cs" ? std::string() : "-" + language));
      std::filesystem::create_directories(folder);
      test::ScopedSettings settings;
      settings.Change([&](Settings& s) {
        s.snapshot_dir = folder.string();
        s.language = language;
      });
      OpenSessionRecords();
      UncensoredPictures = uncensored;
      Recorded().keys = kElevenEnters;
      const int code = ExitCodeOf(RunBonusSlideShow);
      CloseSessionRecords();
      EXPECT_EQ(code, -1);
      EXPECT_EQ(Recorded().text, "\n\n\n");  // every file was there
      int snapshots = 0;
      for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++snapshots;
      EXPECT_GE(snapshots, 11);
      if (!uncensored && !Recorded().wait_screens.empty())
        censored_titles.push_back(Recorded().wait_screens[0]);
    }
  }
  ASSERT_EQ(censored_titles.size(), languages.size());
  const Screen& czech = censored_titles[0];
  for (std::size_t l = 1; l < censored_titles.size(); ++l) {
    const std::string& language = languages[l];
    if (CensoredStrip(language, 1) == kCensoredStrips[1]) continue;  // the Czech stamp
    SCOPED_TRACE(language);
    // Above the fairy tale's title (row 400 on), the screens differ in the stamp alone: it lies
    // across the lower two strips, left of the witch.
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    for (int y = 0; y < 395; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (censored_titles[l].At(x, y) == czech.At(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "the same stamp as the Czech";
    EXPECT_GE(left, 170);
    EXPECT_LE(right, 460);
    EXPECT_GE(top, 220);
    EXPECT_LE(bottom, 370);
  }
}

}  // namespace
}  // namespace bivak::test
