// The keyboard: a queue of typed keys.
#pragma once

namespace bivak {

inline constexpr char kEnterKey = 13;
inline constexpr char kBackspaceKey = 8;
inline constexpr char kEscapeKey = 27;

// True while a key waits; takes none.
bool KeyWaiting();

// Waits for one key, without echo. An extended key arrives as two reads: 0, then its scan code.
char ReadKeyPress();

}  // namespace bivak
