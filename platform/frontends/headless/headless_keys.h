// Keys of the headless front-end from a stream of UTF-8 bytes, one key per character.
#pragma once

#include <cstdint>

#include "platform/base/kamenicky.h"
#include "platform/base/utf8.h"
#include "platform/machine/machine.h"

namespace bivak {

// Reads one character from `source` (see DecodeUtf8From) and queues its key: a line feed is
// ENTER, a carriage return nothing, a NUL the 0 of an extended key with the next byte as its
// scan code; a character outside the code page (or a malformed sequence) is no key. Returns
// false at the end of input.
template <typename ByteSource>
bool DecodeHeadlessKey(ByteSource& source, KeyQueue& keys) {
  const long code = DecodeUtf8From(source);
  if (code < 0) return false;
  if (code == '\r') return true;  // CR LF line ends count once
  if (code == '\n') {
    keys.Push(13);
    return true;
  }
  if (code == 0) {
    const int scan = source.Next();
    if (scan < 0) return false;
    keys.PushExtended(static_cast<std::uint8_t>(scan));
    return true;
  }
  if (code < 0x80) {
    keys.Push(static_cast<std::uint8_t>(code));
    return true;
  }
  const int byte = UnicodeToKamenicky(static_cast<char32_t>(code));
  if (byte >= 0x80) keys.Push(static_cast<std::uint8_t>(byte));
  return true;
}

}  // namespace bivak
