// The named keys looked up by name and pushed into the key queue as a DOS program reads them.
#include "platform/text/named_keys.h"

namespace bivak {

const NamedKeyCodes* FindNamedKey(std::string_view name) {
  for (const NamedKeyCodes& codes : kNamedKeys)
    if (codes.name == name) return &codes;
  return nullptr;
}

void PushNamedKey(NamedKey key, bool shift, bool control, KeyQueue& keys) {
  const NamedKeyCodes& codes = CodesOf(key);
  std::uint8_t scan = 0;
  if (shift) scan = codes.shift_scan;
  if (scan == 0 && control) scan = codes.control_scan;
  if (scan != 0) {
    keys.PushExtended(scan);
  } else if (codes.plain.extended) {
    keys.PushExtended(codes.plain.code);
  } else {
    keys.Push(codes.plain.code);
  }
}

}  // namespace bivak
