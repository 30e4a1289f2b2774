// A language on trial: a catalogue with a handful of texts translated, built by the build's own
// steps into a game beside every language of the build, plays with its translations and the
// Czech of everything else; the other languages play as ever beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/game_run.h"

namespace bivak::test {
namespace {

// The title's first line and ENTER, then the river bank, where the game is left.
const std::string kScript = "\n\nquit\n";

std::string Play(const char* language) {
  setenv("BIVAK_LANGUAGE", language, 1);
  const GameRun run = RunHeadless(BIVAK_TRIAL_GAME, BIVAK_GAME_DATA_DIR, kScript);
  unsetenv("BIVAK_LANGUAGE");
  EXPECT_EQ(run.exit_code, 0) << language << ": " << run.errors;
  return run.transcript;
}

void ExpectShown(const std::string& transcript, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    EXPECT_NE(transcript.find(line), std::string::npos) << "no \"" << line << "\" in:\n"
                                                        << transcript;
}

TEST(TrialLanguage, PlaysItsTranslationsAndTheCzechOfTheRest) {
  const std::string transcript = Play("la");
  ExpectShown(transcript,
              {"JESTRABWARE  praesentat", " Nunc incipiamus!!  PREME ENTER.",
               "Stas in ripa fluminis inter arbores pulcherrimas. In quibusdam pendent etiam\nnidi",
               "nidi avium, interdum etiam mercatores felices.", "Vides: nihil.",
               "Ire potes tantum ad septentriones.",
               // Not translated yet: the Czech.
               " Po šťastném nalezení Vrbovcova multimetru mohla třída 3.D v klidu odjet na",
               // Left fuzzy: the Czech, until a translator has checked it.
               "Hrajte "});
  EXPECT_EQ(transcript.find("Ludite"), std::string::npos);
}

TEST(TrialLanguage, TheOtherLanguagesPlayAsEverBesideIt) {
  ExpectShown(Play("cs"), {"Vidíš: nic.", "Můžeš jít pouze na sever.", "Hrajte "});
  ExpectShown(Play("en"), {"You see: nothing."});
}

}  // namespace
}  // namespace bivak::test
