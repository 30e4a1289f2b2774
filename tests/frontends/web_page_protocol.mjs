// The page's side of its protocol with the program, for the program's test of it
// (web_protocol_test.cpp): every key event the page's keyboard makes, packed as the page packs
// it, and the name the page hears each console event number as, with the protocol the program
// hands over. Usage: node web_page_protocol.mjs PAGE_FOLDER PROTOCOL_JSON
// Prints "key KIND CONTROL SHIFT ALT PACKED" and "console NUMBER NAME" lines.
import fs from 'node:fs';
import path from 'node:path';

// A module of the page as written (the site bundles them), imported from its text: outside a
// package that says so, an older Node takes a .js file for CommonJS.
async function pageModule(folder, name) {
  const code = fs.readFileSync(path.join(folder, name), 'utf8');
  return import(`data:text/javascript;base64,${Buffer.from(code).toString('base64')}`);
}

const [folder, json] = process.argv.slice(2);
const protocol = JSON.parse(json);
const { kNamed, kScanCode, kText, modifiersOf } = await pageModule(folder, 'keys.js');
const { consoleEventName, packKeyEvent } = await pageModule(folder, 'protocol.js');

for (const kind of [kText, kNamed, kScanCode])
  for (let held = 0; held < 8; ++held) {
    const [control, shift, alt] = [1, 2, 4].map(bit => (held & bit) !== 0);
    const event = { kind, text: 'x', modifiers: modifiersOf({ ctrlKey: control, shiftKey: shift, altKey: alt }) };
    console.log(`key ${kind} ${+control} ${+shift} ${+alt} ${packKeyEvent(protocol, event)}`);
  }
for (let number = 0; number < 32; ++number)
  console.log(`console ${number} ${consoleEventName(protocol, number) ?? '-'}`);
