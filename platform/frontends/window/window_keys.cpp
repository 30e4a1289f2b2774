// Keys of the window: the window's own keys, program keys from key presses, characters from
// text input.
#include <span>
#include <string_view>

#include "platform/base/kamenicky.h"
#include "platform/frontends/window/window_parts.h"
#include "platform/text/named_keys.h"

namespace bivak {
namespace {

struct WindowKey {
  SDL_Scancode scancode;
  NamedKey key;
};

constexpr WindowKey kWindowKeys[] = {
    {SDL_SCANCODE_UP, NamedKey::kUp},         {SDL_SCANCODE_DOWN, NamedKey::kDown},
    {SDL_SCANCODE_LEFT, NamedKey::kLeft},     {SDL_SCANCODE_RIGHT, NamedKey::kRight},
    {SDL_SCANCODE_HOME, NamedKey::kHome},     {SDL_SCANCODE_END, NamedKey::kEnd},
    {SDL_SCANCODE_PAGEUP, NamedKey::kPageUp}, {SDL_SCANCODE_PAGEDOWN, NamedKey::kPageDown},
    {SDL_SCANCODE_INSERT, NamedKey::kInsert}, {SDL_SCANCODE_DELETE, NamedKey::kDelete},
    {SDL_SCANCODE_F1, NamedKey::kF1},         {SDL_SCANCODE_F2, NamedKey::kF2},
    {SDL_SCANCODE_F3, NamedKey::kF3},         {SDL_SCANCODE_F4, NamedKey::kF4},
    {SDL_SCANCODE_F5, NamedKey::kF5},         {SDL_SCANCODE_F6, NamedKey::kF6},
    {SDL_SCANCODE_F7, NamedKey::kF7},         {SDL_SCANCODE_F8, NamedKey::kF8},
    {SDL_SCANCODE_F10, NamedKey::kF10},
};

// The keypad's editing keys, when Num Lock is off.
constexpr WindowKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_8, NamedKey::kUp},     {SDL_SCANCODE_KP_2, NamedKey::kDown},
    {SDL_SCANCODE_KP_4, NamedKey::kLeft},   {SDL_SCANCODE_KP_6, NamedKey::kRight},
    {SDL_SCANCODE_KP_7, NamedKey::kHome},   {SDL_SCANCODE_KP_1, NamedKey::kEnd},
    {SDL_SCANCODE_KP_9, NamedKey::kPageUp}, {SDL_SCANCODE_KP_3, NamedKey::kPageDown},
    {SDL_SCANCODE_KP_0, NamedKey::kInsert}, {SDL_SCANCODE_KP_PERIOD, NamedKey::kDelete},
};

// The named key at `scancode` in `table`, or nullptr.
const NamedKey* FindWindowKey(std::span<const WindowKey> table, SDL_Scancode scancode) {
  for (const WindowKey& entry : table)
    if (entry.scancode == scancode) return &entry.key;
  return nullptr;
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

  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const auto push = [&](NamedKey named) {
    PushNamedKey(named, shift, control, keys);
    return WindowKeyAction::kNone;
  };
  if (enter) return push(NamedKey::kEnter);
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return push(NamedKey::kBackspace);
    case SDLK_ESCAPE:
      return push(NamedKey::kEscape);
    case SDLK_TAB:
      return push(NamedKey::kTab);
    default:
      break;
  }
  if (const NamedKey* named = FindWindowKey(kWindowKeys, key.scancode)) return push(*named);
  if (!(key.mod & KMOD_NUM))
    if (const NamedKey* named = FindWindowKey(kKeypadKeys, key.scancode)) return push(*named);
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
