// The typing field holds the line being typed, as the program's line editor holds it: the field's
// text is the line and its caret the line's cursor, so that a screen reader reads the line the
// screen shows and a phone's keyboard edits it. What changes the field (typing, a phone
// keyboard's words, corrections, dictation, its moves of the caret) becomes the program's keys,
// the keys that make the same change on the screen; what reaches the program another way (the
// page's keyboard, a touch button) changes the field as the line editor changes the line; and
// once the program has taken every key, its own line stands (after Up and Down, say, whose
// lines only the program knows).

// Code points, as the program counts characters.
const characters = text => [...text];
const unitsBefore = (text, index) => characters(text).slice(0, index).join('').length;

export class TypedLine {
  // `keys`: {text(characters), named(name)}, the program's keys.
  constructor(field, keys) {
    this.field = field;
    this.keys = keys;
    this.value = '';
    this.cursor = 0;
    this.composing = false;
    // Letters being composed (an input method's) count once the composition ends.
    field.addEventListener('compositionstart', () => { this.composing = true; });
    field.addEventListener('compositionend', () => { this.composing = false; this.edited(); });
    field.addEventListener('input', event => { if (!event.isComposing && !this.composing) this.edited(); });
    // A phone keyboard moves the caret without a key (a swipe along its space bar).
    field.addEventListener('selectionchange', () => this.caretMoved());
    field.addEventListener('focus', () => this.show());
  }

  // The field's caret, in characters.
  caret() {
    const end = this.field.selectionEnd ?? this.field.value.length;
    return characters(this.field.value.slice(0, end)).length;
  }

  // The program's cursor to `index`, by Left and Right.
  moveTo(index) {
    for (; this.cursor < index; ++this.cursor) this.keys.named('ArrowRight');
    for (; this.cursor > index; --this.cursor) this.keys.named('ArrowLeft');
  }

  // The field's text changed: the part that changed is found about the caret, the program's
  // cursor goes to its end, a Backspace takes each character gone, and the new ones are typed;
  // then the cursor goes where the caret is.
  edited() {
    const before = characters(this.value), after = characters(this.field.value);
    const caret = this.caret();
    let same = 0;
    while (same < before.length && same < after.length && same < caret && before[same] === after[same]) ++same;
    let tail = 0;
    while (tail < before.length - same && tail < after.length - same && tail < after.length - caret &&
           before[before.length - 1 - tail] === after[after.length - 1 - tail]) ++tail;
    this.moveTo(before.length - tail);
    for (; this.cursor > same; --this.cursor) this.keys.named('Backspace');
    const added = after.slice(same, after.length - tail).join('');
    if (added) this.keys.text(added);
    this.value = this.field.value;
    this.cursor = same + characters(added).length;
    this.moveTo(caret);
  }

  caretMoved() {
    if (this.composing || this.field.value !== this.value) return;  // an edit, told by its input
    if (this.field.selectionStart !== this.field.selectionEnd) return;
    this.moveTo(this.caret());
  }

  // Text that reached the program another way, typed at the cursor.
  added(text) {
    const line = characters(this.value);
    line.splice(this.cursor, 0, ...characters(text));
    this.cursor += characters(text).length;
    this.value = line.join('');
    this.show();
  }

  // A named key that reached the program another way, as the line editor takes it. Up and Down
  // bring lines only the program knows: its line follows.
  named(name) {
    const line = characters(this.value);
    if (name === 'Enter') line.length = this.cursor = 0;
    else if (name === 'Backspace' && this.cursor > 0) line.splice(--this.cursor, 1);
    else if (name === 'Delete') line.splice(this.cursor, 1);
    else if (name === 'ArrowLeft' || name === 'ArrowRight') this.cursor += name === 'ArrowLeft' ? -1 : 1;
    else if (name === 'Home') this.cursor = 0;
    else if (name === 'End') this.cursor = line.length;
    this.cursor = Math.max(0, Math.min(this.cursor, line.length));
    this.value = line.join('');
    this.show();
  }

  // The program's own line once it has taken every key (`settled`): its text and its cursor's
  // index, or -1 while it reads no line (the field is then empty).
  line(text, cursor, settled) {
    if (!settled || this.composing) return;
    this.value = cursor < 0 ? '' : text;
    this.cursor = Math.max(0, cursor);
    this.show();
  }

  // Empty, for a new run.
  reset() { this.line('', -1, true); }

  // The field as the line stands.
  show() {
    const field = this.field;
    if (field.value !== this.value) field.value = this.value;
    const at = unitsBefore(this.value, this.cursor);
    if (document.activeElement === field && (field.selectionStart !== at || field.selectionEnd !== at))
      field.setSelectionRange(at, at);
  }
}
