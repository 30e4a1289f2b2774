// The text view: the text screen's 25 lines as page text in the console's colours, in a size
// that reads on a phone and wrapped at the page's width, the cursor under its cell.
const kColumns = 80;

function hex(colours, index) {
  return `rgb(${colours[index * 3]},${colours[index * 3 + 1]},${colours[index * 3 + 2]})`;
}

export class TextView {
  constructor(element) {
    this.element = element;
    this.screen = null;  // {rows, attributes, colours, blinking}
    this.cursor = [-1, -1];
  }

  // The text screen as the program left it (`lines`: 25 lines of 80 characters).
  show(lines, attributes, colours, blinking) {
    this.screen = { rows: lines.split('\n').slice(0, 25).map(line => [...line]), attributes, colours, blinking };
    this.render();
  }

  place(column, row) {
    if (this.cursor[0] === column && this.cursor[1] === row) return;
    this.cursor = [column, row];
    this.render();
  }

  render() {
    if (!this.screen || this.element.hidden) return;
    const { rows, attributes, colours, blinking } = this.screen;
    const [cursorColumn, cursorRow] = this.cursor;
    const lines = rows.map((cells, row) => {
      const line = document.createElement('p');
      // Blanks on the screen's black at a line's end are not text: they would only wrap.
      let end = cells.length;
      const attributeAt = column => attributes[row * kColumns + column];
      const background = attribute => (blinking ? (attribute >> 4) & 7 : attribute >> 4);
      while (end > 0 && cells[end - 1] === ' ' && background(attributeAt(end - 1)) === 0) --end;
      if (row === cursorRow) end = Math.max(end, cursorColumn + 1);
      let column = 0;
      while (column < end) {
        const attribute = attributeAt(column);
        const atCursor = row === cursorRow && column === cursorColumn;
        let next = column + 1;
        if (!atCursor) {
          while (next < end && attributeAt(next) === attribute && !(row === cursorRow && next === cursorColumn)) ++next;
        }
        const span = document.createElement('span');
        span.textContent = cells.slice(column, next).join('');
        span.style.color = hex(colours, attribute & 15);
        if (background(attribute) !== 0) span.style.background = hex(colours, background(attribute));
        if (atCursor) {
          span.className = 'cursor';
          span.id = 'text-cursor';
        }
        line.append(span);
        column = next;
      }
      return line;
    });
    this.element.replaceChildren(...lines);
    this.element.style.background = hex(colours, 0);
    // The screen from its top, as far as the cursor's line lets: that line stays in sight.
    const cursor = this.element.querySelector('#text-cursor');
    const line = cursor?.parentElement;
    this.element.scrollTop = line ? Math.max(0, line.offsetTop + line.offsetHeight - this.element.clientHeight) : 0;
  }
}
