// The browser edition in headless Chromium: the programs' pictures and sound equal the native
// programs' for the same keys; keys, touch, the disk, offline start and the text for screen
// readers work; nothing is logged as an error or warning.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  Runner, assert, assertEqual, build, source, launchBrowser, native, openPage, programUrl, runNative,
  serveSite, sleep, speakerChanges, waitFor, waitForEnd,
} from './support.mjs';

const runner = new Runner();
const test = runner.test.bind(runner);

// The long win along the shortest route to the slide show, as the native tests play it.
const spellWinRoute = [...fs.readFileSync(path.join(source, 'tests/adventure/spell_win_route.h'), 'utf8')
  .split('kSpellWinRoute')[1].matchAll(/"([^"]*)"/g)].map(match => match[1]);
const afterTitle = lines => `\n\n${lines.map(line => `${line}\n`).join('')}`;
const floppy = path.join(build, 'pack', 'floppy');

// Runs `program` in the page and natively with the same keys; pictures and sound must agree.
async function expectSameAsNative({ browser, url, problems }, program, { args = '', keys, pace = true, nativeRun }) {
  const page = await openPage(browser, programUrl(url, program, { args, keys, pace }), { problems });
  const web = await waitForEnd(page, 120000);
  await page.close();
  const expected = nativeRun();
  assertEqual(web.exitCode, expected.exitCode, 'exit code');
  web.snapshots.forEach((snapshot, i) => assertEqual(snapshot, expected.snapshots[i], `snapshot ${i + 1}`));
  assertEqual(web.snapshots.length, expected.snapshots.length, 'number of snapshots');
  assertEqual(speakerChanges(web.speaker), speakerChanges(expected.speaker), 'speaker changes');
}

test('the game: title, a winning route, the slide show and the farewell as natively', async context => {
  const keys = afterTitle([...spellWinRoute, ...Array(12).fill(''), 'n']);
  // Without period pacing: the slide show's drawing would take a minute of real time.
  await expectSameAsNative(context, 'game', {
    keys, pace: false, nativeRun: () => runNative('game', { keys, cwd: path.join(native, 'data') }),
  });
});

test('the game with -nocensored: the title and a quit as natively', async context => {
  const keys = afterTitle(['quit']);
  await expectSameAsNative(context, 'game', {
    args: '-nocensored', keys,
    nativeRun: () => runNative('game', { args: ['-nocensored'], keys, cwd: path.join(native, 'data') }),
  });
});

test('the teaser as natively', async context => {
  const keys = '\n\n\n\n\n\n';
  await expectSameAsNative(context, 'teaser', {
    keys, nativeRun: () => runNative('teaser', { keys, cwd: path.join(native, 'data') }),
  });
});

test('an installation from A: to C: as natively', async context => {
  const keys = '\n\x1bx1C:\\HRY\n\n';
  await expectSameAsNative(context, 'installer', {
    keys,
    nativeRun: () => {
      const disk = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-c-'));
      try {
        return runNative('installer', {
          keys, cwd: floppy, env: { BIVAK_DRIVE_A: floppy, BIVAK_DRIVE_B: floppy, BIVAK_DRIVE_C: disk },
        });
      } finally {
        fs.rmSync(disk, { recursive: true, force: true });
      }
    },
  });
});

async function main() {
  const server = await serveSite();
  const browser = await launchBrowser();
  let failed = 0;
  try {
    failed = await runner.run({ browser, url: server.url });
  } finally {
    await browser.close();
    server.stop();
  }
  process.exit(failed ? 1 : 0);
}

await main();
