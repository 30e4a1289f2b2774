// The keyboard of the page: key events become the program's key events (text, or a named key
// with its modifiers). Only keys the program takes lose the browser's own meaning. Kinds and
// modifiers go by name; the numbers for them are the program's, handed over when it starts.
export const kText = 'text';
export const kNamed = 'named';
export const kScanCode = 'scanCode';

export function modifiersOf(event) {
  return { control: event.ctrlKey, shift: event.shiftKey, alt: event.altKey };
}

// One character (a letter may be two UTF-16 units).
function isCharacter(key) { return [...key].length === 1; }

// What a keydown means: {kind, text, modifiers}, a page action ('full-screen', 'screenshot',
// 'mute'), or null for a key that stays the browser's.
export function translateKey(event, namedKeys) {
  if (event.isComposing || event.key === 'Dead' || event.key === 'Process' ||
      event.key === 'Unidentified') return null;
  // The window's own keys.
  if (event.key === 'F11' || (event.key === 'Enter' && event.altKey)) return 'full-screen';
  if (event.key === 'F12' && !event.ctrlKey && !event.shiftKey) return 'screenshot';
  if (event.key === 'F9') return 'mute';
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  if (event.metaKey || ((event.ctrlKey || event.altKey) && !altGraph)) {
    // Browser shortcuts stay; only named keys with Ctrl (Ctrl+arrows) reach the program.
    if (event.ctrlKey && !event.altKey && !event.metaKey && namedKeys.has(event.key) &&
        event.key !== 'Tab')
      return { kind: kNamed, text: event.key, modifiers: modifiersOf(event) };
    return null;
  }
  if (isCharacter(event.key)) return { kind: kText, text: event.key, modifiers: {} };
  if (namedKeys.has(event.key)) return { kind: kNamed, text: event.key, modifiers: modifiersOf(event) };
  return null;
}
