// The games every translated edition plays, and the check of its screens.
#include "tests/support/edition_games.h"

#include <sstream>

#include "tests/support/routes.h"

namespace bivak::test {

// Turns Czech command routes into an edition's own commands and checks the transcripts of the
// games played with them. EditionEndings builds each ending from shared stretches of route,
// passing the Czech ones through InEdition, so one set of routes serves each language.
// ExpectNoCzechAndFitsTheScreen then cuts a transcript into plain screen lines and looks in each
// for leftover Czech words and for too many columns.
Lines InEdition(const EditionWords& words, const Lines& czech) {
  Lines edition;
  for (const std::string& line : czech) {
    std::istringstream in(line);
    std::string translated;
    for (std::string word; in >> word;) {
      // Whole words are looked up with their case, so "Zdvoraka" and "zdvoraka" need an entry
      // each. Runs of blanks shrink to one, and an empty line stays empty.
      const auto found = words.find(word);
      translated += (translated.empty() ? "" : " ") + (found == words.end() ? word : found->second);
    }
    edition.push_back(translated);
  }
  return edition;
}

std::vector<ScriptedGame> EditionEndings(const EditionWords& words, const Lines& after_the_wins) {
  const auto in = [&words](const Lines& czech) { return InEdition(words, czech); };
  const Lines to_dining_hall = in({"s", "s", "z", "s", "z"});
  const Lines to_ping_pong_hut = in({"s", "s", "z", "s", "s"});
  // Starts with the same five moves as to_dining_hall, then fetches the bat, which is used before
  // the axe is taken. The axe endings go on from where this stops, so a change here moves them
  // all.
  const Lines fetch_axe = in({"s", "s", "z", "s", "z", "z", "z", "vezmi palku", "v", "v", "v", "s",
                              "pouzij palku", "vezmi sekeru"});
  // Empty lines hold no words, so they need no translation; neither the "f" between the two shows
  // nor `after_the_wins` is passed through the map.
  const Lines through_slide_show(12, "");
  return {
      {"ending_boat_axe", Join({fetch_axe, in({"j", "j", "v", "j", "pouzij sekeru", "n"})})},
      {"ending_meadow_axe", Join({fetch_axe, in({"j", "j", "v", "pouzij sekeru", "n"})})},
      {"ending_square_axe", Join({fetch_axe, in({"j", "pouzij sekeru", "n"})})},
      {"ending_dining_axe_after_fire",
       Join({fetch_axe,
             in({"j", "j", "v", "j", "j", "pouzij sekeru", "vezmi drivi", "s", "s", "z", "z", "z",
                 "vezmi sirky", "s", "v", "pouzij drivi", "pouzij sirky", "pouzij sekeru", "n"})})},
      {"ending_dining_matches_without_wood",
       in({"s", "s", "z", "z", "z", "vezmi sirky", "s", "v", "pouzij sirky", "n"})},
      {"ending_hut_axe_sober", Join({fetch_axe, in({"j", "z", "z", "pouzij sekeru", "n"})})},
      {"ending_take_kvido", in({"s", "s", "z", "s", "z", "z", "vezmi kvido", "n"})},
      {"ending_drop_zdvorak", in({"poloz zdvoraka", "n"})},
      {"ending_drop_cook", in({"poloz kucharku", "n"})},
      {"ending_drop_dog", in({"poloz psa", "n"})},
      {"ending_use_zdvorak", Join({to_ping_pong_hut, in({"pouzij Zdvoraka", "n"})})},
      {"ending_use_dog", in({"s", "s", "pouzij psa", "n"})},
      {"ending_use_boat", in({"s", "pouzij clun", "n"})},
      {"ending_short_win",
       Join({to_dining_hall, in({"vezmi pivo", "z", "pouzij pivo", "r", "vezmi klic", "v", "v", "j",
                                 "j", "pouzij klic", "f", "n"})})},
      {"ending_spell_win", Join({in(SpellWinRoute().commands),
                                 through_slide_show,
                                 {"f"},
                                 through_slide_show,
                                 after_the_wins})},
  };
}

// The words are sought as substrings, so blanks and stops matter: " se " does not match inside
// "house ", nor "nic." inside "nice".
const std::vector<std::string>& CzechGameWords() {
  static const std::vector<std::string> kWords = {
      "Můžeš",   "Vidíš",         "nic.",    "Máš u sebe", "Stojíme", "Jsme ",    "Nacházíme",
      "jídelna", "tábor",         "bazén",   "Vezmi",      "Polož",   "Použij",   "Vzal",
      "Položil", "Prozkoumal",    "Lituji",  "Nemůžeš",    "příkaz",  "hrát",     "Ano/Ne",
      "Hrajte",  "virus nezlobí", "ZMÁČKNI", "sekeru",     "lopatu",  "kuchařku", "listinu",
      "dříví",   "Gratuluji",     "Ožral",   " jsi ",      " se ",    "Ale ",     "Zrovna",
      "Nezadal", "předmět",       "Tento",   "není",       "ENTERu",  "Kouzlo",   "Právě",
      "Tam jít",
  };
  return kWords;
}

namespace {

// The transcript's screen lines: colour sequences and form feeds taken out.
std::vector<std::string> ScreenLines(const std::string& transcript) {
  std::string plain;
  for (std::size_t i = 0; i < transcript.size(); ++i) {
    if (transcript[i] == '\x1b') {
      // Leaves `i` on the closing 'm', which the loop then steps over: "\x1b[31mAle" becomes
      // "Ale". A sequence without an 'm' drops the rest of the transcript.
      i = transcript.find('m', i);
      if (i == std::string::npos) break;
      continue;
    }
    // A clear becomes a line end, so that text before and after it is not measured as one long
    // line.
    plain += transcript[i] == '\f' ? '\n' : transcript[i];
  }
  std::vector<std::string> lines;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts each UTF-8 character once by skipping continuation bytes (10xxxxxx): "Máš" is five bytes
// but three columns.
std::size_t Columns(const std::string& utf8) {
  std::size_t columns = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

}  // namespace

void ExpectNoCzechAndFitsTheScreen(const std::string& transcript,
                                   const std::vector<std::string>& czech_words) {
  for (const std::string& line : ScreenLines(transcript)) {
    // EXPECT rather than ASSERT, so one run lists every bad line and word.
    EXPECT_LE(Columns(line), 80U) << line;
    for (const std::string& word : czech_words)
      EXPECT_EQ(line.find(word), std::string::npos) << "\"" << word << "\" in: " << line;
  }
}

}  // namespace bivak::test
