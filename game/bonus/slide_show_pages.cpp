// The ten pages of the bonus slide show, line by line with the marks that complete the words.
#include "game/bonus/slide_show_pages.h"

#include "platform/base/kamenicky.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

using enum MarkKind;

// Caption texts are spelled without diacritics; the marks after each line add them. Runs of
// blanks are part of the texts: they spread the words over the line. Each row: x, y, colour,
// font, size, text, number of marks, the marks (kind, x, y of the lowest point).

// clang-format off
constexpr std::array<CaptionLine, 10> kPage1Lines = {{
    // Translators: page 1's drop capital: the first letter of its text, in large type. The next
    // line starts 70 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {330, 20, 12, 3, 8, MarkIn("slide show page 1", "V"_k), 0, {{}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 35, 11, 1, 4, MarkIn("slide show page 1", "jednom  dome"_k), 1, {{{kCaron, 621, 47}}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 75, 11, 1, 4, MarkIn("slide show page 1", "zili   rodice   s"_k), 2, {{{kCaron, 386, 87}, {kCaron, 540, 87}}}},
    // Translators: beside the picture, at x 330: at most 310 pixels, about 18 letters.
    {330, 115, 11, 1, 4, MarkIn("slide show page 1", "Johnem a Mariah."_k), 0, {{}}},
    // Translators: beside the picture, at x 330: at most 310 pixels, about 18 letters.
    {330, 155, 11, 1, 4, MarkIn("slide show page 1", "Behem dne  matka"_k), 1, {{{kCaron, 357, 167}}}},
    // Translators: beside the picture, at x 330: at most 310 pixels, about 18 letters.
    {330, 195, 11, 1, 4, MarkIn("slide show page 1", "s   otcem   honili"_k), 0, {{}}},
    // Translators: beside the picture, at x 330: at most 310 pixels, about 18 letters.
    {330, 235, 11, 1, 4, MarkIn("slide show page 1", "pocitacove piraty a"_k), 5, {{{kCaron, 373, 247}, {kCaron, 431, 247}, {kAcute, 385, 247}, {kAcute, 481, 247}, {kAcute, 556, 247}}}},
    // Translators: beside the picture, at x 330: at most 310 pixels, about 18 letters.
    {330, 275, 11, 1, 4, MarkIn("slide show page 1", "vyrobce viru."_k), 2, {{{kAcute, 356, 287}, {kRing, 514, 287}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 315, 11, 1, 4, MarkIn("slide show page 1", "Deti zatim doma  surfovaly  ve  vlnach"_k), 3, {{{kCaron, 27, 327}, {kAcute, 127, 327}, {kAcute, 590, 327}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 355, 11, 1, 4, MarkIn("slide show page 1", "Internetu."_k), 0, {{}}},
}};

constexpr std::array<CaptionLine, 8> kPage2Lines = {{
    // Translators: page 2's drop capital: the first letter of its text, in large type. The next
    // line starts 30 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {430, 20, 12, 3, 8, MarkIn("slide show page 2", "J"_k), 0, {{}}},
    // Translators: beside the picture, at x 460: at most 180 pixels, about 10 letters.
    {460, 35, 11, 1, 4, MarkIn("slide show page 2", "ednoho dne"_k), 0, {{}}},
    // Translators: beside the picture, at x 470: at most 170 pixels, about 10 letters.
    {470, 75, 11, 1, 4, MarkIn("slide show page 2", "deti   do-"_k), 1, {{{kCaron, 495, 87}}}},
    // Translators: beside the picture, at x 430: at most 210 pixels, about 12 letters.
    {430, 115, 11, 1, 4, MarkIn("slide show page 2", "hraly posled-"_k), 1, {{{kAcute, 472, 127}}}},
    // Translators: beside the picture, at x 430: at most 210 pixels, about 12 letters.
    {430, 155, 11, 1, 4, MarkIn("slide show page 2", "ni    extra-"_k), 1, {{{kAcute, 454, 167}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 195, 11, 1, 4, MarkIn("slide show page 2", "tuhou nepokorenou hru a rozhodly  se"_k), 1, {{{kCaron, 228, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 11, 1, 4, MarkIn("slide show page 2", "vyrazit si do  mesta  a  nakoupit  par"_k), 2, {{{kCaron, 269, 247}, {kAcute, 603, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 11, 1, 4, MarkIn("slide show page 2", "gamesek do zasoby."_k), 1, {{{kAcute, 221, 287}}}},
}};

constexpr std::array<CaptionLine, 8> kPage3Lines = {{
    // Translators: page 3's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 12, 3, 8, MarkIn("slide show page 3", "N"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 13, 1, 4, MarkIn("slide show page 3", "a   zpatecni"_k), 3, {{{kAcute, 495, 47}, {kCaron, 544, 47}, {kAcute, 577, 47}}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 13, 1, 4, MarkIn("slide show page 3", "ceste vsak deti"_k), 3, {{{kCaron, 468, 87}, {kCaron, 515, 87}, {kCaron, 602, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 13, 1, 4, MarkIn("slide show page 3", "zabloudily.  John"_k), 0, {{}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 13, 1, 4, MarkIn("slide show page 3", "proto  vylezl  na"_k), 0, {{}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 13, 1, 4, MarkIn("slide show page 3", "telefonni sloup a"_k), 1, {{{kAcute, 481, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 13, 1, 4, MarkIn("slide show page 3", "digitalnim triedrem obhlizel okoli. Jeho"_k), 5, {{{kAcute, 77, 247}, {kAcute, 121, 247}, {kAcute, 399, 247}, {kCaron, 412, 247}, {kAcute, 530, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 13, 1, 4, MarkIn("slide show page 3", "neobvykle pocinani sledoval chameleon."_k), 5, {{{kAcute, 145, 287}, {kCaron, 213, 287}, {kAcute, 225, 287}, {kAcute, 260, 287}, {kAcute, 294, 287}}}},
}};

constexpr std::array<CaptionLine, 9> kPage4Lines = {{
    // Translators: page 4's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 12, 3, 8, MarkIn("slide show page 4", "P"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 13, 1, 4, MarkIn("slide show page 4", "o  chvili  John"_k), 1, {{{kAcute, 496, 47}}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 13, 1, 4, MarkIn("slide show page 4", "objevil  jediny"_k), 1, {{{kAcute, 620, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 13, 1, 4, MarkIn("slide show page 4", "dum, ktery  byl"_k), 2, {{{kRing, 376, 127}, {kAcute, 534, 127}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 13, 1, 4, MarkIn("slide show page 4", "v dohledu. Za dve"_k), 1, {{{kCaron, 621, 167}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 13, 1, 4, MarkIn("slide show page 4", "hodiny  k  nemu"_k), 1, {{{kCaron, 567, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 13, 1, 4, MarkIn("slide show page 4", "obe deti  dosly.  John  vyzkousel  svuj"_k), 5, {{{kCaron, 43, 247}, {kCaron, 93, 247}, {kCaron, 199, 247}, {kCaron, 495, 247}, {kRing, 601, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 13, 1, 4, MarkIn("slide show page 4", "digitalni sonar,ktery mu odhalil vchod"_k), 3, {{{kAcute, 77, 287}, {kAcute, 121, 287}, {kAcute, 325, 287}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 315, 13, 1, 4, MarkIn("slide show page 4", "do domu."_k), 0, {{}}},
}};

constexpr std::array<CaptionLine, 10> kPage5Lines = {{
    // Translators: page 5's drop capital: the first letter of its text, in large type. The next
    // line starts 30 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {380, 20, 9, 3, 8, MarkIn("slide show page 5", "J"_k), 0, {{}}},
    // Translators: beside the picture, at x 410: at most 230 pixels, about 13 letters.
    {410, 35, 13, 1, 4, MarkIn("slide show page 5", "akmile   deti"_k), 1, {{{kCaron, 588, 47}}}},
    // Translators: beside the picture, at x 420: at most 220 pixels, about 12 letters.
    {420, 75, 13, 1, 4, MarkIn("slide show page 5", "vstoupily"_k), 0, {{}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 115, 13, 1, 4, MarkIn("slide show page 5", "dovnitr, byly"_k), 1, {{{kCaron, 485, 127}}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 155, 13, 1, 4, MarkIn("slide show page 5", "odvedeny k pani"_k), 1, {{{kAcute, 633, 167}}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 195, 13, 1, 4, MarkIn("slide show page 5", "domu - Gamese"_k), 0, {{}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 235, 13, 1, 4, MarkIn("slide show page 5", "Store.   Johnovi"_k), 0, {{}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 275, 13, 1, 4, MarkIn("slide show page 5", "se  zacal   dum"_k), 2, {{{kCaron, 481, 287}, {kRing, 591, 287}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 315, 13, 1, 4, MarkIn("slide show page 5", "pomalu libit. To se  ale  zmenilo, kdyz"_k), 3, {{{kAcute, 145, 327}, {kCaron, 462, 327}, {kCaron, 628, 327}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 355, 13, 1, 4, MarkIn("slide show page 5", "se dovedel,ze tu bude navzdy hrat hry."_k), 5, {{{kCaron, 105, 367}, {kCaron, 139, 367}, {kCaron, 185, 367}, {kCaron, 428, 367}, {kAcute, 533, 367}}}},
}};

constexpr std::array<CaptionLine, 10> kPage6Lines = {{
    // Translators: page 6's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 14, 3, 8, MarkIn("slide show page 6", "D"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 9, 1, 4, MarkIn("slide show page 6", "eti   dostaly"_k), 1, {{{kCaron, 396, 47}}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 9, 1, 4, MarkIn("slide show page 6", "spolecny pokoj"_k), 2, {{{kCaron, 482, 87}, {kAcute, 524, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 9, 1, 4, MarkIn("slide show page 6", "a  dva  propojene"_k), 1, {{{kAcute, 626, 127}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 9, 1, 4, MarkIn("slide show page 6", "pocitace.  Samo-"_k), 3, {{{kCaron, 393, 167}, {kAcute, 405, 167}, {kCaron, 451, 167}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 9, 1, 4, MarkIn("slide show page 6", "zrejme bez  pri-"_k), 3, {{{kCaron, 372, 207}, {kCaron, 447, 207}, {kCaron, 580, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 9, 1, 4, MarkIn("slide show page 6", "pojeni  na  Internet.  Sest  dni  hraly"_k), 4, {{{kAcute, 88, 247}, {kCaron, 374, 240}, {kAcute, 503, 247}, {kAcute, 584, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 9, 1, 4, MarkIn("slide show page 6", "mnoho   her :  od  Dooma   po   Duke"_k), 0, {{}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 315, 9, 1, 4, MarkIn("slide show page 6", "Nukem 3D, od Duny II. po Command &"_k), 0, {{}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 355, 9, 1, 4, MarkIn("slide show page 6", "Conquer atd. atd."_k), 0, {{}}},
}};

constexpr std::array<CaptionLine, 8> kPage7Lines = {{
    // Translators: page 7's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 10, 3, 8, MarkIn("slide show page 7", "S"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 14, 1, 4, MarkIn("slide show page 7", "edmeho dne se"_k), 1, {{{kAcute, 463, 47}}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 14, 1, 4, MarkIn("slide show page 7", "naskytla  pri-"_k), 2, {{{kCaron, 590, 87}, {kAcute, 601, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 14, 1, 4, MarkIn("slide show page 7", "lezitost k  uteku."_k), 3, {{{kCaron, 382, 127}, {kAcute, 539, 127}, {kCaron, 573, 127}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 14, 1, 4, MarkIn("slide show page 7", "Deti vyuzily slabe"_k), 3, {{{kCaron, 377, 167}, {kCaron, 489, 167}, {kAcute, 619, 167}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 14, 1, 4, MarkIn("slide show page 7", "chvilky hlidacovy"_k), 2, {{{kAcute, 512, 207}, {kCaron, 560, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 14, 1, 4, MarkIn("slide show page 7", "a uprchly z  domu.  Johnuv  digitalni"_k), 3, {{{kRing, 426, 247}, {kAcute, 565, 247}, {kAcute, 609, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 14, 1, 4, MarkIn("slide show page 7", "radar urcil smer domu."_k), 3, {{{kCaron, 141, 287}, {kCaron, 239, 287}, {kRing, 354, 287}}}},
}};

constexpr std::array<CaptionLine, 8> kPage8Lines = {{
    // Translators: page 8's drop capital: the first letter of its text, in large type. The next
    // line starts 30 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 14, 3, 8, MarkIn("slide show page 8", "J"_k), 0, {{}}},
    // Translators: beside the picture, at x 380: at most 260 pixels, about 15 letters.
    {380, 35, 13, 1, 4, MarkIn("slide show page 8", "ejich  \"Escape\""_k), 0, {{}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 13, 1, 4, MarkIn("slide show page 8", "vsak  Gamesa"_k), 1, {{{kCaron, 422, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 13, 1, 4, MarkIn("slide show page 8", "brzo  zjistila   a"_k), 0, {{}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 13, 1, 4, MarkIn("slide show page 8", "na  jejich  stopu"_k), 0, {{}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 13, 1, 4, MarkIn("slide show page 8", "nasadila sve mu-"_k), 1, {{{kAcute, 528, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 13, 1, 4, MarkIn("slide show page 8", "tanty, kteri Johna a  Mariah  dostihli"_k), 2, {{{kCaron, 181, 247}, {kAcute, 192, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 13, 1, 4, MarkIn("slide show page 8", "v opustenem komplexu budov."_k), 3, {{{kCaron, 95, 287}, {kCaron, 126, 287}, {kAcute, 164, 287}}}},
}};

constexpr std::array<CaptionLine, 9> kPage9Lines = {{
    // Translators: page 9's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 15, 3, 8, MarkIn("slide show page 9", "N"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 12, 1, 4, MarkIn("slide show page 9", "astal  boj  na"_k), 0, {{}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 12, 1, 4, MarkIn("slide show page 9", "zivot  a   na"_k), 1, {{{kCaron, 406, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 12, 1, 4, MarkIn("slide show page 9", "smrt.   Johnuv"_k), 1, {{{kRing, 564, 127}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 12, 1, 4, MarkIn("slide show page 9", "digitalni    laser"_k), 2, {{{kAcute, 426, 167}, {kAcute, 471, 167}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 12, 1, 4, MarkIn("slide show page 9", "lvi  silou   kosil"_k), 1, {{{kAcute, 380, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 12, 1, 4, MarkIn("slide show page 9", "mutanty.  Mariah  se  ohanela   svou"_k), 2, {{{kAcute, 423, 247}, {kCaron, 460, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 12, 1, 4, MarkIn("slide show page 9", "opancerovanou kabelkou. Po boji nebylo"_k), 2, {{{kAcute, 97, 287}, {kCaron, 113, 287}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 315, 12, 1, 4, MarkIn("slide show page 9", "pro mrtvoly kam slapnout."_k), 2, {{{kCaron, 297, 327}, {kAcute, 322, 327}}}},
}};

constexpr std::array<CaptionLine, 9> kPage10Lines = {{
    // Translators: page 10's drop capital: the first letter of its text, in large type. The next
    // line starts 40 pixels right of it: a letter about as wide as the Czech one fits there (a
    // wider one runs into that line, a narrower one leaves a gap). That line goes on with the rest
    // of the word, or with a space when the letter is a word of its own.
    {350, 20, 1, 3, 8, MarkIn("slide show page 10", "D"_k), 0, {{}}},
    // Translators: beside the picture, at x 390: at most 250 pixels, about 14 letters.
    {390, 35, 9, 1, 4, MarkIn("slide show page 10", "eti   dobehly"_k), 2, {{{kCaron, 397, 47}, {kCaron, 540, 47}}}},
    // Translators: beside the picture, at x 400: at most 240 pixels, about 14 letters.
    {400, 75, 9, 1, 4, MarkIn("slide show page 10", "domu a vypra-"_k), 2, {{{kRing, 475, 87}, {kAcute, 613, 87}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 115, 9, 1, 4, MarkIn("slide show page 10", "vely rodicum  sve"_k), 4, {{{kCaron, 374, 127}, {kCaron, 494, 127}, {kRing, 511, 127}, {kAcute, 627, 127}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 155, 9, 1, 4, MarkIn("slide show page 10", "dobrodruzstvi."_k), 2, {{{kCaron, 496, 167}, {kAcute, 554, 167}}}},
    // Translators: beside the picture, at x 350: at most 290 pixels, about 17 letters.
    {350, 195, 9, 1, 4, MarkIn("slide show page 10", "Rodice usporadali"_k), 3, {{{kCaron, 422, 207}, {kCaron, 541, 207}, {kAcute, 556, 207}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 235, 9, 1, 4, MarkIn("slide show page 10", "druhy den zatahovou akci a premenili"_k), 4, {{{kAcute, 85, 247}, {kAcute, 202, 247}, {kCaron, 491, 247}, {kCaron, 554, 247}}}},
    // Translators: below the picture, at x 0: at most 640 pixels, about 37 letters.
    {0, 275, 9, 1, 4, MarkIn("slide show page 10", "Gamesin dum na Disneyland. A to uz je"_k), 2, {{{kRing, 173, 287}, {kCaron, 586, 287}}}},
    // Translators: the page's last line, at x 0: at most 130 pixels, about 7 letters, so that the
    // closing word, typed after it at x 140, stands clear of it.
    {0, 315, 9, 1, 4, MarkIn("slide show page 10", "vlastne"_k), 1, {{{kCaron, 102, 327}}}},
}};

// clang-format on

}  // namespace

// Each page: palette file, backdrop colour and rectangle, pictures (name, top-left corner),
// captions.
// clang-format off
const std::array<SlidePage, kSlidePageCount> SlidePages = {{
    {"WINDOW1.PAL"_k, 7, 0, 0, 308, 289, 2, {{{"window11"_k, 1, 1}, {"window12"_k, 1, 145}}}, kPage1Lines, "slide show page 1"},
    {"WINDOW2.PAL"_k, 15, 0, 0, 417, 196, 1, {{{"window2"_k, 1, 1}}}, kPage2Lines, "slide show page 2"},
    {"WINDOW3.PAL"_k, 15, 0, 19, 321, 220, 1, {{{"window3"_k, 1, 20}}}, kPage3Lines, "slide show page 3"},
    {"WINDOW4.PAL"_k, 15, 0, 19, 321, 220, 1, {{{"window4"_k, 1, 20}}}, kPage4Lines, "slide show page 4"},
    {"WINDOW5.PAL"_k, 15, 0, 9, 362, 293, 2, {{{"window51"_k, 1, 10}, {"window52"_k, 1, 151}}}, kPage5Lines, "slide show page 5"},
    {"WINDOW6.PAL"_k, 15, 0, 19, 321, 220, 1, {{{"window6"_k, 1, 20}}}, kPage6Lines, "slide show page 6"},
    {"WINDOW7.PAL"_k, 15, 0, 9, 320, 210, 1, {{{"window7"_k, 1, 10}}}, kPage7Lines, "slide show page 7"},
    {"WINDOW8.PAL"_k, 15, 0, 19, 321, 220, 1, {{{"window8"_k, 1, 20}}}, kPage8Lines, "slide show page 8"},
    {"WINDOW9.PAL"_k, 15, 0, 19, 321, 213, 1, {{{"window9"_k, 1, 20}}}, kPage9Lines, "slide show page 9"},
    {"WINDOW10.PAL"_k, 12, 0, 19, 321, 220, 1, {{{"window10"_k, 1, 20}}}, kPage10Lines, "slide show page 10"},
}};
// clang-format on

}  // namespace bivak
