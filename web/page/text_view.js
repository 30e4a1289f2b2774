// The text view: the text screen as page text in the console's colours, in a size that reads
// on a phone, the cursor under its cell. The rows of a paragraph the screen broke at 80 columns
// are one paragraph, wrapped at the page's width; text the blanks only centred is centred.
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
    const attributeAt = (row, column) => attributes[row * kColumns + column];
    const background = attribute => (blinking ? (attribute >> 4) & 7 : attribute >> 4);
    const blank = (row, column) => rows[row][column] === ' ' && background(attributeAt(row, column)) === 0;
    // Each row's text: from its first cell to its last that is not a blank on the screen's black
    // (those would only wrap), the cursor's cell always in.
    const shapes = rows.map((cells, row) => {
      let end = cells.length, start = 0;
      while (end > 0 && blank(row, end - 1)) --end;
      while (start < end && blank(row, start)) ++start;
      // Blanks on both sides that only centre the text on 80 columns (to a column or two): the
      // page centres it instead.
      const centred = start >= 2 && Math.abs(start - (kColumns - end)) <= 2 &&
                      !(row === cursorRow && cursorColumn < start);
      if (row === cursorRow) end = Math.max(end, cursorColumn + 1);
      return { start: centred ? start : 0, end, text: cells.slice(start, end).join(''), centred };
    });
    // The attribute of a row's first cell of text.
    const firstAttribute = row => {
      let column = 0;
      while (column < kColumns - 1 && rows[row][column] === ' ') ++column;
      return attributeAt(row, column);
    };
    // A row the screen broke only because the next word did not fit, or that ran to column 80,
    // goes on in the next row: one paragraph, wrapped once at the page's width. A row that ends
    // a sentence, or changes colour, ends its paragraph.
    const goesOn = row => {
      const here = shapes[row], next = shapes[row + 1];
      if (!next || here.centred || next.centred || here.text === '' || next.text === '') return false;
      if (attributeAt(row, here.end - 1) !== firstAttribute(row + 1)) return false;
      if (here.end === kColumns) return true;
      const firstWord = next.text.split(' ')[0].length;
      return !/[.!?:]$/.test(here.text) && here.end + 1 + firstWord > kColumns - 1;
    };
    const lines = [];
    for (let row = 0; row < rows.length; ++row) {
      const line = document.createElement('p');
      if (shapes[row].centred) line.className = 'centred';
      for (let joined = false; ; ++row, joined = true) {
        const { start, end } = shapes[row];
        let column = start;
        // A row that goes on after a blank or a wrap: its own leading blanks are the break's.
        if (joined) {
          while (column < end && rows[row][column] === ' ' && !(row === cursorRow && column === cursorColumn)) ++column;
          if (shapes[row - 1].end !== kColumns) line.append(' ');
        }
        while (column < end) {
          const attribute = attributeAt(row, column);
          const atCursor = row === cursorRow && column === cursorColumn;
          let next = column + 1;
          if (!atCursor) {
            while (next < end && attributeAt(row, next) === attribute && !(row === cursorRow && next === cursorColumn)) ++next;
          }
          const span = document.createElement('span');
          span.textContent = rows[row].slice(column, next).join('');
          span.style.color = hex(colours, attribute & 15);
          if (background(attribute) !== 0) span.style.background = hex(colours, background(attribute));
          if (atCursor) {
            span.className = 'cursor';
            span.id = 'text-cursor';
          }
          line.append(span);
          column = next;
        }
        if (!goesOn(row)) break;
      }
      lines.push(line);
    }
    this.element.replaceChildren(...lines);
    this.element.style.background = hex(colours, 0);
    // The screen from its top, as far as the cursor's line lets: that line stays in sight.
    const cursor = this.element.querySelector('#text-cursor');
    const line = cursor?.parentElement;
    this.element.scrollTop = line ? Math.max(0, line.offsetTop + line.offsetHeight - this.element.clientHeight) : 0;
  }
}
