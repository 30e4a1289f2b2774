// Keys of the web front-end: what the page's keyboard events mean to the programs.
#pragma once

#include <string>
#include <string_view>

#include "platform/frontends/web/web_protocol.h"
#include "platform/machine/machine.h"

namespace bivak {

// A key press by its KeyboardEvent.key name ("Enter", "ArrowUp", "F5", ...), with modifier bits
// (kWebKeyControl ...):
// pushes what the PC's keyboard gives for it (0 + scan code for the editing and function keys)
// and returns true; false for a key the programs never see (the browser keeps it).
bool PushWebNamedKey(std::string_view name, int modifiers, KeyQueue& keys);

// Text typed (UTF-8, dead keys already composed): each character that the code page has, as
// its Kamenický byte; returns whether any was pushed.
bool PushWebText(std::string_view utf8, KeyQueue& keys);

// An extended key by its scan code (the page's test hook types these as headless input does).
void PushWebScanCode(int scan_code, KeyQueue& keys);

// The names PushWebNamedKey takes, separated by commas, so that the page keeps the browser's
// default action from just these keys.
std::string WebNamedKeys();

}  // namespace bivak
