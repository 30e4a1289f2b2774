// The pieces of the real front-ends that need no screen: fitting, keys, the timeline, pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/dos_colors.h"
#include "platform/base/kamenicky.h"
#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/real_time/speaker_audio.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/frontends/web/prompt_keys.h"
#include "platform/frontends/web/web_keys.h"
#include "platform/frontends/window/window_parts.h"
#include "platform/text/named_keys.h"
#include "tests/support/scoped_settings.h"

namespace bivak::test {
namespace {

std::vector<int> Drain(KeyQueue& keys) {
  std::vector<int> out;
  while (!keys.empty()) out.push_back(keys.Pop());
  return out;
}

// The screen's rows from the top, the cursor on row `cursor_row`.
std::unique_ptr<MachineState> ScreenOf(const std::vector<std::string>& rows, int cursor_row) {
  auto screen = std::make_unique<MachineState>();  // too large for the stack
  MachineState& machine = *screen;
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t column = 0; column < rows[row].size(); ++column)
      machine.text[row * kTextColumns + column].character =
          static_cast<std::uint8_t>(rows[row][column]);
  machine.cursor_row = cursor_row;
  return screen;
}

TEST(PromptKeys, TheChoicesOfThePromptAtTheCursor) {
  struct Case {
    std::vector<std::string> rows;
    int cursor_row;
    std::string keys;
  };
  const std::vector<Case> cases = {
      // A menu, a blank line between it and the cursor.
      {{"Title", "", "Which drive?", "1.  A:", "2.  B:", ""}, 6, "12"},
      // Words to choose from, the cursor on the blank line after them.
      {{"The end.", "      Again?   Yes/No     ", "        "}, 2, "yn"},
      // Only the prompt at the cursor counts, not text above its blank line.
      {{"1. first", "Yes/No", "", "What now?"}, 3, ""},
      // A slash that joins no words, and a number inside a line, offer nothing.
      {{"either / or, 2. and 3/4", ">"}, 1, ""},
      // The same key shown twice is offered once.
      {{"Ano/Ne", "1. x", "1. y", "Ano/Ne"}, 3, "an1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PromptKeys(*ScreenOf(c.rows, c.cursor_row)), c.keys) << c.rows.back();
  }
  const auto graphics = ScreenOf({"Yes/No"}, 0);
  graphics->graphics_mode = true;
  EXPECT_EQ(PromptKeys(*graphics), "") << "graphics mode";
}

TEST(FitScreen, WholeMultiplesCentredAndFourToThree) {
  struct Case {
    int width, height;
    ViewRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}}, {2560, 1440, {320, 0, 1920, 1440}},
      {800, 480, {80, 0, 640, 480}},      {400, 300, {0, 0, 400, 300}},
      {320, 400, {0, 80, 320, 240}},
  };
  for (const Case& c : cases) {
    const ViewRect view = FitScreen(c.width, c.height);
    EXPECT_EQ(view.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(view.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(view.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_EQ(view.height, c.expected.height) << c.width << "x" << c.height;
  }
  EXPECT_EQ(DefaultWindowScale(1920, 1053), 2);
  EXPECT_EQ(DefaultWindowScale(3840, 2160), 4);
  EXPECT_EQ(DefaultWindowScale(1024, 600), 1);
  EXPECT_EQ(DefaultWindowScale(300, 200), 1);
}

TEST(MinimumWindowSize, OneWholeMultipleWhereTheDesktopHoldsIt) {
  struct Case {
    int usable_width, usable_height, width, height;
  };
  // The desktop's usable height also holds the title bar of the window manager.
  const Case cases[] = {
      {1920, 1053, 640, 480}, {1024, 600, 640, 480}, {640, 528, 640, 480},
      {640, 527, 320, 240},   {639, 1000, 320, 240}, {600, 400, 320, 240},
  };
  for (const Case& c : cases) {
    const ViewRect minimum = MinimumWindowSize(c.usable_width, c.usable_height);
    EXPECT_EQ(minimum.width, c.width) << c.usable_width << "x" << c.usable_height;
    EXPECT_EQ(minimum.height, c.height) << c.usable_width << "x" << c.usable_height;
  }
}

TEST(WindowKeys, EditingKeysAreZeroAndScanCode) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode sym;
    Uint16 mod;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {SDL_SCANCODE_UP, SDLK_UP, 0, {0, 72}},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 0, {0, 80}},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, {0, 75}},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, {0, 77}},
      {SDL_SCANCODE_HOME, SDLK_HOME, 0, {0, 71}},
      {SDL_SCANCODE_END, SDLK_END, 0, {0, 79}},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 0, {0, 83}},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, {0, 115}},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, {0, 72}},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, {}},  // a digit: it comes as text
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, {13}},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, {13}},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, {8}},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, {27}},
      {SDL_SCANCODE_A, SDLK_a, 0, {}},  // a letter: it comes as text
      {SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, {1}},
  };
  for (const Case& c : cases) {
    KeyQueue keys;
    SDL_Keysym key{c.scancode, c.sym, c.mod, 0};
    EXPECT_EQ(DecodeWindowKey(key, keys), WindowKeyAction::kNone)
        << SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(Drain(keys), c.keys) << SDL_GetScancodeName(c.scancode);
  }
}

TEST(WindowKeys, TheWindowsOwnKeysNeverReachTheProgram) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    WindowKeyAction action;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_LALT, WindowKeyAction::kToggleFullScreen},
      {SDLK_F11, 0, WindowKeyAction::kToggleFullScreen},
      {SDLK_F12, 0, WindowKeyAction::kScreenshot},
      {SDLK_F9, 0, WindowKeyAction::kMute},
      {SDLK_c, KMOD_LCTRL, WindowKeyAction::kQuit},
  };
  for (const Case& c : cases) {
    KeyQueue keys;
    SDL_Keysym key{SDL_GetScancodeFromKey(c.sym), c.sym, c.mod, 0};
    EXPECT_EQ(DecodeWindowKey(key, keys), c.action) << SDL_GetKeyName(c.sym);
    EXPECT_TRUE(keys.empty()) << SDL_GetKeyName(c.sym);
  }
}

TEST(WindowKeys, TextBecomesKamenickyBytes) {
  KeyQueue keys;
  PushTextInput("západ", keys);
  PushTextInput("Ř€\x01", keys);  // the euro sign is not in the code page; control bytes not text
  const std::string expected = Utf8ToKamenicky("západŘ");
  std::vector<int> bytes;
  for (unsigned char c : expected) bytes.push_back(c);
  EXPECT_EQ(Drain(keys), bytes);
}

TEST(TerminalKeys, CharactersAndKeys) {
  // wget_wch results: status 0 (OK) with a character, 0400 (KEY_CODE_YES) with a key code.
  constexpr int kOk = 0, kKeyCode = 0400;
  struct Case {
    int status;
    std::uint32_t key;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {kOk, U'á', {UnicodeToKamenicky(U'á')}},
      {kOk, U'ů', {UnicodeToKamenicky(U'ů')}},
      {kOk, U'€', {}},
      {kOk, '\r', {13}},
      {kOk, '\n', {13}},
      {kOk, 127, {8}},
      {kOk, 27, {27}},
      {kKeyCode, 0403, {0, 72}},  // KEY_UP
      {kKeyCode, 0402, {0, 80}},  // KEY_DOWN
      {kKeyCode, 0404, {0, 75}},  // KEY_LEFT
      {kKeyCode, 0405, {0, 77}},  // KEY_RIGHT
      {kKeyCode, 0406, {0, 71}},  // KEY_HOME
      {kKeyCode, 0550, {0, 79}},  // KEY_END
      {kKeyCode, 0512, {0, 83}},  // KEY_DC
      {kKeyCode, 0407, {8}},      // KEY_BACKSPACE
      {kKeyCode, 0527, {13}},     // KEY_ENTER
  };
  for (const Case& c : cases) {
    KeyQueue keys;
    EXPECT_EQ(DecodeTerminalKey(c.status, c.key, keys), TerminalKeyAction::kNone) << c.key;
    EXPECT_EQ(Drain(keys), c.keys) << c.key;
  }
  KeyQueue keys;
  EXPECT_EQ(DecodeTerminalKey(kKeyCode, 0632, keys), TerminalKeyAction::kResize);  // KEY_RESIZE
  EXPECT_EQ(DecodeTerminalKey(kKeyCode, 0421, keys), TerminalKeyAction::kMute);    // KEY_F(9)
  EXPECT_TRUE(keys.empty());
}

TEST(NamedKeys, WindowTerminalWebAndKeyNameReadTheSame) {
  // wget_wch's KEY_CODE_YES status, with the curses code of each key.
  constexpr int kKeyCode = 0400;
  struct Case {
    const char* name;  // as a browser names the key
    bool shift;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    std::uint32_t curses_key;
  };
  const Case cases[] = {
      {"ArrowUp", false, SDL_SCANCODE_UP, SDLK_UP, 0403},
      {"ArrowDown", false, SDL_SCANCODE_DOWN, SDLK_DOWN, 0402},
      {"ArrowLeft", false, SDL_SCANCODE_LEFT, SDLK_LEFT, 0404},
      {"ArrowRight", false, SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0405},
      {"Home", false, SDL_SCANCODE_HOME, SDLK_HOME, 0406},
      {"End", false, SDL_SCANCODE_END, SDLK_END, 0550},
      {"PageUp", false, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0523},
      {"PageDown", false, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0522},
      {"Insert", false, SDL_SCANCODE_INSERT, SDLK_INSERT, 0513},
      {"Delete", false, SDL_SCANCODE_DELETE, SDLK_DELETE, 0512},
      {"F1", false, SDL_SCANCODE_F1, SDLK_F1, 0411},
      {"F5", false, SDL_SCANCODE_F5, SDLK_F5, 0415},
      {"F8", false, SDL_SCANCODE_F8, SDLK_F8, 0420},
      {"F10", false, SDL_SCANCODE_F10, SDLK_F10, 0422},
      {"Enter", false, SDL_SCANCODE_RETURN, SDLK_RETURN, 0527},
      {"Backspace", false, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0407},
      {"Tab", true, SDL_SCANCODE_TAB, SDLK_TAB, 0541},          // KEY_BTAB
      {"ArrowLeft", true, SDL_SCANCODE_LEFT, SDLK_LEFT, 0611},  // KEY_SLEFT
      {"End", true, SDL_SCANCODE_END, SDLK_END, 0602},          // KEY_SEND
  };
  for (const Case& c : cases) {
    const NamedKeyCodes* named = FindNamedKey(c.name);
    ASSERT_NE(named, nullptr) << c.name;
    KeyQueue by_name, window, terminal, web;
    PushNamedKey(named->key, c.shift, false, by_name);
    EXPECT_TRUE(PushWebNamedKey(c.name, c.shift ? kWebKeyShift : 0, web)) << c.name;
    const SDL_Keysym key{c.scancode, c.sym, static_cast<Uint16>(c.shift ? KMOD_LSHIFT : 0), 0};
    EXPECT_EQ(DecodeWindowKey(key, window), WindowKeyAction::kNone) << c.name;
    EXPECT_EQ(DecodeTerminalKey(kKeyCode, c.curses_key, terminal), TerminalKeyAction::kNone)
        << c.name;
    const std::vector<int> expected = Drain(by_name);
    EXPECT_FALSE(expected.empty()) << c.name;
    EXPECT_EQ(Drain(window), expected) << c.name << (c.shift ? " with Shift" : "");
    EXPECT_EQ(Drain(terminal), expected) << c.name << (c.shift ? " with Shift" : "");
    EXPECT_EQ(Drain(web), expected) << c.name << (c.shift ? " with Shift" : "");
  }
  // Names are matched exactly, as the browser spells them.
  EXPECT_EQ(FindNamedKey("arrowup"), nullptr);
  EXPECT_EQ(FindNamedKey("Unidentified"), nullptr);
  EXPECT_EQ(FindNamedKey(""), nullptr);
}

TEST(WebKeys, ThePagesAndTheBrowsersKeysNeverReachTheProgram) {
  struct Case {
    const char* name;
    int modifiers;
  };
  const Case cases[] = {
      {"F9", 0},
      {"F11", 0},
      {"F12", 0},
      {"Tab", kWebKeyControl},
      {"Tab", kWebKeyControl | kWebKeyShift},
      {"ArrowLeft", kWebKeyAlt},
      {"a", 0},
      {"Dead", 0},
      {"Unidentified", 0},
      {"Shift", 0},
  };
  for (const Case& c : cases) {
    KeyQueue keys;
    EXPECT_FALSE(PushWebNamedKey(c.name, c.modifiers, keys)) << c.name << " " << c.modifiers;
    EXPECT_TRUE(keys.empty()) << c.name;
  }
  // What the page keeps from the browser is exactly what reaches the program.
  const std::string names = WebNamedKeys();
  EXPECT_NE(names.find("ArrowUp"), std::string::npos);
  EXPECT_EQ(names.find("F12"), std::string::npos);
  KeyQueue keys;
  EXPECT_TRUE(PushWebNamedKey("ArrowUp", kWebKeyControl, keys));
  EXPECT_EQ(Drain(keys), (std::vector<int>{0, 141}));
}

TEST(WebKeys, TypedTextBecomesKamenickyBytesAndOthersNoKey) {
  KeyQueue keys;
  EXPECT_TRUE(PushWebText("čŘ a", keys));
  EXPECT_EQ(Drain(keys), (std::vector<int>{0x87, 0x9E, ' ', 'a'}));
  EXPECT_FALSE(PushWebText("€\x7f\t", keys));  // outside the code page; control characters
  EXPECT_TRUE(keys.empty());
  EXPECT_FALSE(PushWebText("\xff", keys));  // a broken sequence is no key either
  EXPECT_TRUE(keys.empty());
  PushWebScanCode(59, keys);
  PushWebScanCode(0, keys);
  PushWebScanCode(300, keys);
  EXPECT_EQ(Drain(keys), (std::vector<int>{0, 59}));
}

// The line that asks for a larger terminal always shows the size it needs, at any width.
TEST(TerminalTooSmall, TheNeededSizeAlwaysFits) {
  auto width = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; });
  };
  for (int columns = 5; columns < 80; ++columns)
    for (int rows : {1, 5, 20, 24, 40}) {
      const std::string message = TooSmallMessage(columns, rows);
      EXPECT_LE(width(message), columns) << columns << " x " << rows;
      EXPECT_TRUE(message.find("80 × 25") != std::string::npos ||
                  message.find("80×25") != std::string::npos)
          << message;
    }
  EXPECT_NE(TooSmallMessage(60, 20).find("(nyní 60 × 20)"), std::string::npos);
  EXPECT_EQ(TooSmallMessage(79, 25),
            " Terminál je menší než 80 × 25 (nyní 79 × 25): zvětšete jej, prosím. ");
}

TEST(TerminalPicture, HalfBlocksOnlyForWhatChanged) {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.graphics_mode = true;
  machine.framebuffer.fill(1);  // blue
  TerminalPicture picture(TerminalColorDepth::kTrueColor);
  const std::string first = picture.Update(machine, 80, 30);
  EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(first.find("48;2;0;0;170m"), std::string::npos);
  EXPECT_TRUE(picture.Update(machine, 80, 30).empty());
  // The top half of the first terminal row turns white: one half block there, white above the
  // blue of its lower half.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) machine.framebuffer[y * kScreenWidth + x] = 15;
  const std::string change = picture.Update(machine, 80, 30);
  EXPECT_NE(change.find("\x1b[48;2;255;255;255m\x1b[38;2;0;0;170m\u2584"), std::string::npos)
      << change;
  EXPECT_LT(change.size(), 80u);
}

// With 16 colours a half cell takes a colour that its pixels have, not the one nearest to their
// mean: grass dithered in green and brown stays green (the mean is nearest to brown), and a
// light stroke one pixel wide on the background stays in its colour (the mean is dark grey).
TEST(TerminalPicture, SixteenColoursTakeTheColourTheCellsPixelsHave) {
  const struct {
    const char* name;
    int (*index)(int x, int y);
    const char* wanted;
    const char* unwanted;
  } cases[] = {
      {"grass", [](int x, int y) { return (x + y) % 3 == 0 ? int{kBrown} : int{kGreen}; },
       "\x1b[42m ", "\x1b[43m"},
      {"thin strokes", [](int x, int) { return x % 8 == 0 ? int{kYellow} : int{kBlack}; },
       "\x1b[103m ", "\x1b[100m"},
      {"stray pixels", [](int x, int y) { return x % 16 == 0 && y % 16 == 0 ? int{kWhite} : 0; },
       nullptr, "\x1b[107m"},
  };
  for (const auto& c : cases) {
    MachineState machine;
    SetVgaPowerOnColors(machine);
    machine.graphics_mode = true;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        machine.framebuffer[y * kScreenWidth + x] = static_cast<std::uint8_t>(c.index(x, y));
    TerminalPicture picture(TerminalColorDepth::k16);
    const std::string out = picture.Update(machine, 80, 30);
    if (c.wanted != nullptr) {
      EXPECT_NE(out.find(c.wanted), std::string::npos) << c.name;
    }
    EXPECT_EQ(out.find(c.unwanted), std::string::npos) << c.name;
  }
}

// Everything around the picture is painted in the colour of the screen's border, encoded as
// the picture's own colours are, so that a terminal whose palette black is not black shows no
// frame; a new border colour repaints it.
TEST(TerminalPicture, TheMarginsAreTheBorderInThePicturesOwnColours) {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.graphics_mode = true;
  machine.framebuffer.fill(0);
  const struct {
    TerminalColorDepth depth;
    const char* clear;
  } cases[] = {
      {TerminalColorDepth::kTrueColor, "\x1b[0m\x1b[48;2;0;0;0m\x1b[2J"},
      {TerminalColorDepth::k256, "\x1b[0m\x1b[48;5;16m\x1b[2J"},
      {TerminalColorDepth::k16, "\x1b[0m\x1b[40m\x1b[2J"},
  };
  for (const auto& c : cases) {
    TerminalPicture picture(c.depth);
    const std::string out = picture.Update(machine, 100, 30);
    EXPECT_EQ(out.rfind(c.clear, 0), 0u) << out.substr(0, 40);
  }
  TerminalPicture picture(TerminalColorDepth::kTrueColor);
  picture.Update(machine, 100, 30);
  machine.dac[0] = {0, 0, 42};
  const std::string out = picture.Update(machine, 100, 30);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[48;2;0;0;170m\x1b[2J", 0), 0u) << out.substr(0, 40);
}

// The text screen in 256 or 24-bit colours: the DOS colours through the palette as it is,
// only what changed sent again, a drawn cursor as its cell reversed, and the border painted
// where the terminal's erase does not paint it.
TEST(TerminalTextScreen, DosColoursChangedCellsAndTheCursor) {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.text[0] = {'A', 0x1e};  // yellow on blue
  machine.cursor_row = 1;
  machine.cursor_column = 2;
  bool cursor = false;
  TerminalTextScreen truecolour(TerminalColorDepth::kTrueColor, false);
  const std::string first = truecolour.Update(machine, true, 80, 25, cursor);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[48;2;0;0;0m\x1b[2J", 0), 0u) << first.substr(0, 40);
  EXPECT_NE(first.find("\x1b[38;2;255;255;85m\x1b[48;2;0;0;170mA"), std::string::npos);
  EXPECT_TRUE(cursor);
  // Nothing changed: only the cursor is put back in its place.
  EXPECT_EQ(truecolour.Update(machine, true, 80, 25, cursor), "\x1b[2;3H");
  machine.text[1] = {'B', 0x1e};
  EXPECT_EQ(truecolour.Update(machine, true, 80, 25, cursor),
            "\x1b[1;2H\x1b[38;2;255;255;85m\x1b[48;2;0;0;170mB\x1b[2;3H");
  // A new colour register: every cell in that colour again, in its new colour.
  machine.dac[machine.palette_registers[14]] = {63, 0, 0};
  EXPECT_NE(truecolour.Update(machine, true, 80, 25, cursor).find("38;2;255;0;0m"),
            std::string::npos);

  TerminalTextScreen drawn(TerminalColorDepth::k256, true, false);
  const std::string out = drawn.Update(machine, true, 80, 25, cursor);
  EXPECT_FALSE(cursor);
  // Light grey on black reversed at the cursor's cell (2, 1).
  EXPECT_NE(out.find("\x1b[38;5;16m\x1b[48;5;248m "), std::string::npos);
  for (int theme = 0; theme < 8; ++theme)
    for (const int base : {30, 40, 90, 100})
      EXPECT_EQ(out.find("\x1b[" + std::to_string(base + theme) + "m"), std::string::npos);
  EXPECT_NE(out.find("\x1b[25;1H" + std::string(79, ' ')), std::string::npos) << "no border";
}

TEST(Timeline, PausesKeepTheirCadenceAndChargeDrawing) {
  test::ScopedSettings settings;
  settings.Change([](Settings& s) { s.period_pacing = true; });
  RealTimeline timeline;
  const std::uint64_t start = timeline.StampUs();
  // Deadlines follow one another exactly while the program keeps up.
  const std::uint64_t first = timeline.PauseDeadlineUs(5);
  EXPECT_EQ(first, start + 5000);
  // Drawing of 20,000 units is due at the next pause, on top of the pause.
  timeline.ChargeDrawing(20000);
  const std::uint64_t before = timeline.StampUs();
  const std::uint64_t second = timeline.PauseDeadlineUs(1);
  EXPECT_EQ(second - before, static_cast<std::uint64_t>(20000 * kMicrosPerDrawingUnit) + 1000);
  EXPECT_EQ(timeline.DrawingDeadlineUs(), 0u);  // nothing left due

  settings.Change([](Settings& s) { s.period_pacing = false; });  // BIVAK_PACE=none
  RealTimeline unpaced;
  unpaced.ChargeDrawing(1000000);
  EXPECT_EQ(unpaced.DrawingDeadlineUs(), 0u);
}

TEST(Timeline, FloppyReadsTakeTheDrivesTimeAfterTheDrawingDue) {
  test::ScopedSettings settings;
  settings.Change([](Settings& s) { s.period_pacing = true; });
  RealTimeline timeline;
  // A 1.44 MB drive of the period: some 44 KB a second, so a 61,440-byte block takes 1.39 s.
  EXPECT_NEAR(kFloppyBytesPerSecond, 44096, 1);
  const std::uint64_t start = timeline.StampUs();
  const std::uint64_t block = timeline.FloppyReadDeadlineUs(61440);
  EXPECT_NEAR(static_cast<double>(block - start), 61440 / kFloppyBytesPerSecond * 1e6, 1);
  // The bars drawn after it are due first; the next read follows on from them, and the last
  // read of a file (no bytes) costs nothing of its own.
  timeline.ChargeDrawing(10000);
  const std::uint64_t empty = timeline.FloppyReadDeadlineUs(0);
  EXPECT_EQ(empty - block, static_cast<std::uint64_t>(10000 * kMicrosPerDrawingUnit));

  settings.Change([](Settings& s) { s.period_pacing = false; });  // BIVAK_PACE=none
  RealTimeline unpaced;
  EXPECT_EQ(unpaced.FloppyReadDeadlineUs(61440), 0u);
}

}  // namespace
}  // namespace bivak::test
