// The typing field holds the line being typed, as an editable field a screen reader follows:
// each letter typed is read as a letter, and the line can be read back. Its changes become the
// program's keys (a phone's keyboard, its corrections and its dictation edit the field).
const kLongestLine = 255;

export class TypedLine {
  // `keys`: {text(characters), named(name)}, the program's keys.
  constructor(field, keys) {
    this.field = field;
    this.keys = keys;
    this.value = '';
    // Letters being composed (an input method's) count once the composition ends.
    field.addEventListener('input', event => { if (!event.isComposing) this.edited(); });
    field.addEventListener('compositionend', () => this.edited());
  }

  // The field's text changed: the letters after what it still shares with the line before
  // become keys, after a Backspace for each letter gone.
  edited() {
    const before = [...this.value], after = [...this.field.value];
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) ++same;
    for (let i = before.length; i > same; --i) this.keys.named('Backspace');
    const added = after.slice(same).join('');
    if (added) this.keys.text(added);
    this.keep(this.field.value);
  }

  // A key that reached the program another way (the page's keyboard handler, a touch button).
  added(text) { this.keep(this.field.value + text); }
  named(name) {
    if (name === 'Enter' || name === 'Escape') this.keep('');
    else if (name === 'Backspace') this.keep([...this.field.value].slice(0, -1).join(''));
  }

  keep(value) {
    const characters = [...value];
    if (characters.length > kLongestLine) value = characters.slice(-kLongestLine).join('');
    if (this.field.value !== value) this.field.value = value;
    this.value = value;
  }
}
