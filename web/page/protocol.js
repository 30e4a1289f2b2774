// The page's half of the protocol with the program: a key event packed into the one number the
// program takes, and a console event's number read as what it is. Kinds, modifiers and console
// events go by name here; the numbers are the program's, handed over as `protocol` when it
// starts ({consoleKinds, keyKinds, keyKindBits, modifierBits}).

// A key event ({kind, modifiers}: a kind's name, and true for each modifier held) as one number:
// the kind in the low bits, the modifiers' bits above them.
export function packKeyEvent(protocol, event) {
  const { keyKinds, keyKindBits, modifierBits } = protocol;
  let modifiers = 0;
  for (const name of Object.keys(modifierBits)) if (event.modifiers[name]) modifiers |= modifierBits[name];
  return keyKinds[event.kind] | (modifiers << keyKindBits);
}

// The name of the console event numbered `kind` ('character', 'lineEnd', 'clear', 'backspace'),
// or undefined for one the page does not hear.
export function consoleEventName(protocol, kind) {
  return Object.keys(protocol.consoleKinds).find(name => protocol.consoleKinds[name] === kind);
}
