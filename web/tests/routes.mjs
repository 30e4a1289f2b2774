// The winning routes of tests/routes/, the data file the native tests and the benchmarks play
// too: one command a line; "[leg]" lines, "#" comment lines and blank lines are no commands.
import fs from 'node:fs';
import path from 'node:path';
import { source } from './support.mjs';

function readRoute(name) {
  return fs.readFileSync(path.join(source, 'tests', 'routes', `${name}.txt`), 'utf8')
    .split('\n').map(line => line.replace(/\r$/, ''))
    .filter(line => line !== '' && !line.startsWith('#') && !line.startsWith('['));
}

// The long win along the shortest route to the slide show.
export const spellWinRoute = readRoute('spell_win');
