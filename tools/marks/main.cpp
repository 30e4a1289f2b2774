// bivak-marks: reports how well every hand-placed accent mark sits on the letter it belongs to,
// with the stroked fonts as the graphics kernel draws them.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/stroke_font.h"

namespace bivak {
namespace {

// Measures how far each accent mark sits from the middle of its letter and judges the whole table
// against a goal. Run loads the rows with ReadTable and the three fonts with LoadFont, then takes
// MarkCentre less LetterCentre for each row, prints it and adds it to the tallies. ReadTable
// checks the font number, the kind and the letter index, and the later steps rely on that. Bad
// options or input end with status 2; a missed goal gives 1, and only with --check.
constexpr char kUsage[] =
    "usage: bivak-marks --table marks.tsv --fonts DIR [--check]\n"
    "\n"
    "For every accent mark of the table (program, caption, x, y, font, size, mark, mark x,\n"
    "mark y, letter index, Czech word, note) prints its letter and the horizontal distance of\n"
    "the mark's centre from the letter's centre, in pixels, with the fonts TRIP.FNT, LITT.FNT\n"
    "and SANS.FNT of DIR; then a summary line. The goal: every mark within 2 pixels and nine in\n"
    "ten within 1. A row with a note is a mark its caller placed off its letter: it is shown\n"
    "and counted apart. --check ends with status 1 when the goal is missed.\n";

// One line of the table. The font counts from 1, the letter from 0 in bytes of the caption; x and
// y place the caption, mark_x and mark_y the mark.
struct MarkRow {
  std::string program, caption, kind, word, note;
  int x = 0, y = 0, font = 0, size = 0, mark_x = 0, mark_y = 0, letter = 0;
};

// The mark's horizontal centre: the middle of the pixels it sets.
double MarkCentre(const MarkRow& row) {
  // The middle of the first and last pixel column: an acute at 10 covers 10 to 14, so its centre
  // is 12; a ring at 10 covers 8 to 13, centre 10.5.
  if (row.kind == "acute") return row.mark_x + 2.0;  // x .. x+4
  if (row.kind == "ring") return row.mark_x + 0.5;   // x-2 .. x+3
  if (row.kind == "tiny-acute") return row.mark_x + 0.5;
  // Reached by the two carons only, since ReadTable refuses other kinds; both are symmetrical
  // about their x.
  return row.mark_x;  // caron x-4 .. x+4, tiny caron x-1 .. x+1
}

// Keep this list in step with MarkCentre: a kind added here alone would be measured as a caron,
// without any message.
bool KnownKind(const std::string& kind) {
  return kind == "acute" || kind == "caron" || kind == "ring" || kind == "tiny-acute" ||
         kind == "tiny-caron";
}

bool ReadTable(const std::string& path, std::vector<MarkRow>& rows) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "bivak-marks: cannot open " << path << "\n";
    return false;
  }
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // A '#' starts a comment only at the beginning of a line, so a caption may contain one further
    // on.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    MarkRow row;
    try {
      // Thrown before any field is read, so a short line takes the same way out as a number that
      // std::stoi refuses.
      if (fields.size() < 11) throw std::invalid_argument("fields");
      row.program = fields[0];
      row.caption = fields[1];
      row.x = std::stoi(fields[2]);
      row.y = std::stoi(fields[3]);
      row.font = std::stoi(fields[4]);
      row.size = std::stoi(fields[5]);
      row.kind = fields[6];
      row.mark_x = std::stoi(fields[7]);
      row.mark_y = std::stoi(fields[8]);
      row.letter = std::stoi(fields[9]);
      row.word = fields[10];
      // The note is optional, and a tab at the line's end with nothing after it adds no field: the
      // note stays empty and the row counts towards the goal.
      if (fields.size() > 11) row.note = fields[11];
    } catch (const std::exception&) {
      std::cerr << "bivak-marks: " << path << ":" << line_number
                << ": needs 11 tab-separated fields (numbers where numbers belong)\n";
      return false;
    }
    // Keeps fonts[row.font - 1] and caption[letter] within bounds later on; a row with an empty
    // caption always fails here.
    if (row.font < 1 || row.font > 3 || !KnownKind(row.kind) || row.letter < 0 ||
        row.letter >= static_cast<int>(row.caption.size())) {
      std::cerr << "bivak-marks: " << path << ":" << line_number
                << ": font must be 1-3, the mark acute, caron, ring, tiny-acute or tiny-caron, "
                   "and the letter an index into the caption\n";
      return false;
    }
    rows.push_back(row);
  }
  return true;
}

bool LoadFont(const std::string& path, StrokeFont& font) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  // Reading through buffer iterators leaves the stream's flags as opening set them, so this
  // catches a file that could not be opened; ParseStrokeFont judges the contents.
  if (!in.eof() && !in) return false;
  return ParseStrokeFont(bytes, font);
}

// The letter's horizontal centre: the middle of its ink as the kernel places it.
bool LetterCentre(const StrokeFont& font, const MarkRow& row, double& centre) {
  const StrokeGlyph* glyph = FindGlyph(font, static_cast<std::uint8_t>(row.caption[row.letter]));
  int ink_left = 0;
  int ink_right = 0;
  // A letter that the font lacks or that has no ink has no centre to compare with, and Run then
  // gives up on the whole table.
  if (glyph == nullptr || !GlyphInkExtent(font, *glyph, ink_left, ink_right)) return false;
  int before = 0;
  // Adds up the advances of the letters before this one, in font units; a character without a
  // glyph takes no room.
  for (int i = 0; i < row.letter; ++i) {
    if (const StrokeGlyph* g = FindGlyph(font, static_cast<std::uint8_t>(row.caption[i]))) {
      before += g->advance;
    }
  }
  const Magnification& step = StepOfSize(font, row.size);
  // The sum is scaled as a whole, so rounding does not pile up from letter to letter. With x 100,
  // 40 units before, ink from 4 to 20 and a step of 1/2, the ends are 122 and 130 and the centre
  // is 126.
  const int left = row.x + ScaleUnits(before + ink_left, step.x_numerator, step.denominator);
  const int right = row.x + ScaleUnits(before + ink_right, step.x_numerator, step.denominator);
  centre = (left + right) / 2.0;
  return true;
}

int Run(int argc, char** argv) {
  std::string table, fonts_dir;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (option == "--check") {
      check = true;
    } else if ((option == "--table" || option == "--fonts") && i + 1 < argc) {
      (option == "--table" ? table : fonts_dir) = argv[++i];
    } else {
      // A --table or --fonts that ends the command line without a value comes here as well.
      std::cerr << "bivak-marks: unknown or incomplete option " << option << "\n" << kUsage;
      return 2;
    }
  }
  if (table.empty() || fonts_dir.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::vector<MarkRow> rows;
  if (!ReadTable(table, rows)) return 2;
  // The order must match the font numbers of the table: font 1 is names[0].
  const char* names[3] = {"TRIP.FNT", "LITT.FNT", "SANS.FNT"};
  StrokeFont fonts[3];
  for (int f = 0; f < 3; ++f) {
    if (!LoadFont(fonts_dir + "/" + names[f], fonts[f])) {
      std::cerr << "bivak-marks: cannot load the font " << fonts_dir << "/" << names[f] << "\n";
      return 2;
    }
  }
  int counted = 0, within_one = 0, within_two = 0, placed_off = 0;
  double worst = 0;
  std::printf("%-9s %-42s %5s %-3s %-10s %7s %7s %6s\n", "program", "caption", "index", "ch",
              "mark", "mark", "letter", "off");
  for (const MarkRow& row : rows) {
    double letter = 0;
    if (!LetterCentre(fonts[row.font - 1], row, letter)) {
      std::cerr << "bivak-marks: the font has no ink for letter " << row.letter << " of \""
                << row.caption << "\"\n";
      return 2;
    }
    // Positive when the mark sits to the right of its letter's centre, negative to the left.
    const double off = MarkCentre(row) - letter;
    std::printf("%-9s %-42s %5d %-3c %-10s %7.1f %7.1f %+6.1f%s%s\n", row.program.c_str(),
                ("\"" + row.caption + "\"").c_str(), row.letter, row.caption[row.letter],
                row.kind.c_str(), MarkCentre(row), letter, off, row.note.empty() ? "" : "  ",
                row.note.c_str());
    // The row is already printed; leaving here keeps it out of the tallies and of the worst
    // distance.
    if (!row.note.empty()) {
      ++placed_off;
      continue;
    }
    ++counted;
    // The comparison adds 0 or 1. Centres are whole or half pixels, which a double holds exactly,
    // so a distance of just 1 counts as within.
    within_one += std::fabs(off) <= 1.0;
    within_two += std::fabs(off) <= 2.0;
    worst = std::max(worst, std::fabs(off));
  }
  // Nine in ten is tested in whole numbers, without rounding: 18 of 20 pass (180 >= 180), 17 of 19
  // do not (170 < 171). With no counted marks the goal is met.
  const bool met = within_two == counted && within_one * 10 >= counted * 9;
  std::printf(
      "summary: %d marks, %d within 2 px, %d within 1 px (%.0f%%), worst %.1f px; %d placed off "
      "by their callers; goal %s\n",
      counted, within_two, within_one, counted ? 100.0 * within_one / counted : 100.0, worst,
      placed_off, met ? "met" : "MISSED");
  return check && !met ? 1 : 0;
}

}  // namespace
}  // namespace bivak

int main(int argc, char** argv) {
  return bivak::Run(argc, argv);
}
