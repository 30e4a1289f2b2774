// Keys of the window: the window's own keys, program keys from key presses, characters from
// text input.
#include <string_view>

#include "platform/frontends/window_parts.h"
#include "platform/kamenicky.h"

namespace bivak {
namespace {

struct ScanKey {
  SDL_Scancode scancode;
  std::uint8_t plain;    // PC scan code alone or with Shift
  std::uint8_t control;  // with Ctrl; 0 when the PC had none
};

constexpr ScanKey kScanKeys[] = {
    {SDL_SCANCODE_UP, 72, 141},     {SDL_SCANCODE_DOWN, 80, 145},
    {SDL_SCANCODE_LEFT, 75, 115},   {SDL_SCANCODE_RIGHT, 77, 116},
    {SDL_SCANCODE_HOME, 71, 119},   {SDL_SCANCODE_END, 79, 117},
    {SDL_SCANCODE_PAGEUP, 73, 132}, {SDL_SCANCODE_PAGEDOWN, 81, 118},
    {SDL_SCANCODE_INSERT, 82, 146}, {SDL_SCANCODE_DELETE, 83, 147},
    {SDL_SCANCODE_F1, 59, 94},      {SDL_SCANCODE_F2, 60, 95},
    {SDL_SCANCODE_F3, 61, 96},      {SDL_SCANCODE_F4, 62, 97},
    {SDL_SCANCODE_F5, 63, 98},      {SDL_SCANCODE_F6, 64, 99},
    {SDL_SCANCODE_F7, 65, 100},     {SDL_SCANCODE_F8, 66, 101},
    {SDL_SCANCODE_F10, 68, 103},
};

// The keypad's editing keys, when Num Lock is off.
constexpr ScanKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_8, 72, 141},      {SDL_SCANCODE_KP_2, 80, 145}, {SDL_SCANCODE_KP_4, 75, 115},
    {SDL_SCANCODE_KP_6, 77, 116},      {SDL_SCANCODE_KP_7, 71, 119}, {SDL_SCANCODE_KP_1, 79, 117},
    {SDL_SCANCODE_KP_9, 73, 132},      {SDL_SCANCODE_KP_3, 81, 118}, {SDL_SCANCODE_KP_0, 82, 146},
    {SDL_SCANCODE_KP_PERIOD, 83, 147},
};

bool PushExtended(const ScanKey& key, bool control, KeyQueue& keys) {
  const std::uint8_t code = control && key.control != 0 ? key.control : key.plain;
  keys.Push(0);
  keys.Push(code);
  return true;
}

}  // namespace

WindowKeyAction DecodeWindowKey(const SDL_Keysym& key, KeyQueue& keys) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool control = (key.mod & KMOD_CTRL) != 0;
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (enter && alt) return WindowKeyAction::kToggleFullScreen;
  if (key.sym == kFullScreenKey) return WindowKeyAction::kToggleFullScreen;
  if (key.sym == kScreenshotKey) return WindowKeyAction::kScreenshot;
  if (key.sym == kMuteKey) return WindowKeyAction::kMute;
  if (control && !alt && key.sym == SDLK_c) return WindowKeyAction::kQuit;

  if (enter) {
    keys.Push(13);
    return WindowKeyAction::kNone;
  }
  switch (key.sym) {
    case SDLK_BACKSPACE:
      keys.Push(8);
      return WindowKeyAction::kNone;
    case SDLK_ESCAPE:
      keys.Push(27);
      return WindowKeyAction::kNone;
    case SDLK_TAB:
      if (key.mod & KMOD_SHIFT) {
        keys.Push(0);
        keys.Push(15);
      } else {
        keys.Push(9);
      }
      return WindowKeyAction::kNone;
    default:
      break;
  }
  for (const ScanKey& scan : kScanKeys)
    if (scan.scancode == key.scancode && PushExtended(scan, control, keys))
      return WindowKeyAction::kNone;
  if (!(key.mod & KMOD_NUM))
    for (const ScanKey& scan : kKeypadKeys)
      if (scan.scancode == key.scancode && PushExtended(scan, control, keys))
        return WindowKeyAction::kNone;
  // Ctrl with a letter is a control character, as on the PC; text input gives no text then.
  if (control && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z)
    keys.Push(static_cast<std::uint8_t>(key.sym - SDLK_a + 1));
  return WindowKeyAction::kNone;
}

void PushTextInput(const char* utf8, KeyQueue& keys) {
  const std::string_view text(utf8);
  std::size_t position = 0;
  while (position < text.size()) {
    const int byte = UnicodeToKamenicky(DecodeUtf8(text, position));
    // Control characters come from key presses; a character the code page lacks is no key.
    if (byte >= 32 && byte != 127) keys.Push(static_cast<std::uint8_t>(byte));
  }
}

}  // namespace bivak
