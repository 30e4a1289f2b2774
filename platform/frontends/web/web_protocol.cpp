// The page's protocol with the web front-end, written out for the page.
#include "platform/frontends/web/web_protocol.h"

namespace bivak {

WebKeyEvent UnpackWebKeyEvent(int packed) {
  // The mask keeps the low two bits as the kind and the shift leaves the modifiers: 6 gives kind 2
  // (named) and modifiers 1 (control), and 0 gives kind 0, which is no key kind.
  return {packed & ((1 << kWebKeyKindBits) - 1), packed >> kWebKeyKindBits};
}

std::string WebProtocolJson() {
  const auto number = [](int value) { return std::to_string(value); };
  // Names are fixed literals and values plain integers, so nothing needs escaping; a constant
  // added to the header reaches the page only once it is also written here.
  return "{\"consoleKinds\":{\"character\":" + number(kWebConsoleCharacter) +
         ",\"lineEnd\":" + number(kWebConsoleLineEnd) + ",\"clear\":" + number(kWebConsoleClear) +
         ",\"backspace\":" + number(kWebConsoleBackspace) +
         "},\"keyKinds\":{\"text\":" + number(kWebKeyText) + ",\"named\":" + number(kWebKeyNamed) +
         ",\"scanCode\":" + number(kWebKeyScanCode) +
         "},\"keyKindBits\":" + number(kWebKeyKindBits) +
         ",\"modifierBits\":{\"control\":" + number(kWebKeyControl) +
         ",\"shift\":" + number(kWebKeyShift) + ",\"alt\":" + number(kWebKeyAlt) + "}}";
}

}  // namespace bivak
