// The games every translated edition plays through the real program: each ending along the
// Czech routes in the edition's own words, and the check that its screens hold no Czech and fit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/scripted_game.h"

namespace bivak::test {

// The Czech commands' words ("vezmi", "palku", "s") to an edition's ("take", "bat", "n").
using EditionWords = std::map<std::string, std::string>;

// The Czech lines in the edition's words; a word the map lacks stays as it is.
Lines InEdition(const EditionWords& words, const Lines& czech);

// Every ending of the game, each a scripted game named after it ("ending_use_boat"), walked
// with the edition's words. The spell win watches the slide show twice and then plays
// `after_the_wins` (the answer to play again, and what follows it).
std::vector<ScriptedGame> EditionEndings(const EditionWords& words, const Lines& after_the_wins);

// Words of the Czech game's own texts that no screen of a translation holds, of a language
// that shares none of them (English, German).
const std::vector<std::string>& CzechGameWords();

// Every screen line of `transcript` within 80 columns and free of `czech_words`: a language
// that shares words with Czech (Slovak: "Vidíš", "sekeru") names the Czech ones it does not.
void ExpectNoCzechAndFitsTheScreen(const std::string& transcript,
                                   const std::vector<std::string>& czech_words = CzechGameWords());

}  // namespace bivak::test
