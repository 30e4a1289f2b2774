// The browser edition in headless Chromium or Firefox (BIVAK_BROWSER): the programs' pictures and sound equal the native
// programs' for the same keys; keys, touch, the disk, offline start and the text for screen
// readers work; nothing is logged as an error or warning.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  Runner, assert, assertEqual, build, catalogueEntries, decodePng, native, openPage, programUrl, runAgainstSite, runNative, sha256,
  shippedLanguages, sleep, speakerChanges, waitFor, waitForEnd,
} from './support.mjs';
import { spellWinRoute } from './routes.mjs';

const runner = new Runner();
const test = runner.test.bind(runner);

const afterTitle = lines => `\n\n${lines.map(line => `${line}\n`).join('')}`;
const floppy = path.join(build, 'pack', 'floppy');

// Runs `program` in the page and natively with the same keys; pictures and sound must agree.
async function expectSameAsNative({ browser, url, problems }, program, { args = '', keys, pace = true, lang = '', nativeRun }) {
  const page = await openPage(browser, programUrl(url, program, { args, keys, pace, lang }), { problems });
  const web = await waitForEnd(page, 120000);
  await page.close();
  const expected = nativeRun();
  assertEqual(web.exitCode, expected.exitCode, 'exit code');
  web.snapshots.forEach((snapshot, i) => assertEqual(snapshot, expected.snapshots[i], `snapshot ${i + 1}`));
  assertEqual(web.snapshots.length, expected.snapshots.length, 'number of snapshots');
  assertEqual(speakerChanges(web.speaker), speakerChanges(expected.speaker), 'speaker changes');
  return web.snapshots.filter(snapshot => snapshot.height === 480).length;
}

// A program's page with the test hook, at the game's first prompt once `ready` is in the text.
async function openAtPrompt({ browser, url, problems }, program, options = {}, ready = 'Můžeš jít') {
  const page = await openPage(browser, programUrl(url, program, options), { problems, viewport: options.viewport });
  await waitFor(page, text => document.getElementById('transcript').textContent.includes(text), 30000,
                `"${ready}" in the page's text`, ready);
  await waitFor(page, () => window.bivakTestHook.digests.length > 0 && window.bivakTestHook.player.waker, 10000,
                'the prompt');
  return page;
}

// The names in the page's accessibility tree, as a screen reader gets them.
const accessibilityTreeCdpOnly = 'puppeteer takes it over CDP only';
async function accessibleNames(page) {
  const names = [];
  (function walk(node) { if (node.name) names.push(node.name); (node.children || []).forEach(walk); })(
    await page.accessibility.snapshot({ interestingOnly: false }));
  return names;
}

async function keysRead(page, count, timeoutMs = 5000) {
  for (let waited = 0; waited < timeoutMs; waited += 50) {
    if (await page.evaluate(n => window.bivakTestHook.keysRead.length >= n, count)) break;
    await sleep(50);
  }
  return page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
}

// A key press as a keyboard with a layout sends it: the key's name, where it sits, its text.
// Without a CDP session (Firefox) a character's key is pressed as the layout's result alone.
async function pressKey(page, session, { key, code, text = '', shift = false, keyCode = 0 }) {
  if (!session) {
    if (key !== 'Dead') await page.keyboard.press(key);
    return;
  }
  const common = { key, code, windowsVirtualKeyCode: keyCode, modifiers: shift ? 8 : 0 };
  await session.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, unmodifiedText: text, ...common });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
}

test('the game: title, a winning route, the slide show and the farewell as natively', async context => {
  const keys = afterTitle([...spellWinRoute, ...Array(12).fill(''), 'n']);
  // Without period pacing: the slide show's drawing would take a minute of real time.
  const graphics = await expectSameAsNative(context, 'game', {
    keys, pace: false, nativeRun: () => runNative('game', { keys, cwd: path.join(native, 'data') }),
  });
  assert(graphics >= 12, `the slide show's pages were not reached (${graphics} graphics snapshots)`);
});

test("before the game runs its title's picture is on the canvas, the game's first screen pixel for pixel, and no blank frame comes between", async ({ browser, url, problems }) => {
  for (const lang of ['cs', 'en']) {
    const page = await browser.newPage();
    page.on('pageerror', error => problems.push(`page error: ${error.message}`));
    // Every frame the page draws after the title's picture: none may be blank.
    await page.evaluateOnNewDocument(() => {
      window.framesAfterTitle = [];
      const draw = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
        if (performance.getEntriesByName('bivak-title-shown').length)
          window.framesAfterTitle.push(image.data.some((value, i) => i % 4 !== 3 && value !== 0));
        return draw.call(this, image, ...rest);
      };
    });
    // Reached by its address, as a player does: the game waits for a click.
    await page.goto(`${programUrl(url, 'game', { lang })}&begin=1`);
    await waitFor(page, () => performance.getEntriesByName('bivak-title-shown').length > 0, 20000, `the title's picture (${lang})`);
    const picture = await page.evaluate(async () => {
      const canvas = document.getElementById('canvas');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const digest = await crypto.subtle.digest('SHA-256', pixels);
      return { width: canvas.width, height: canvas.height,
               sha256: [...new Uint8Array(digest)].map(byte => byte.toString(16).padStart(2, '0')).join('') };
    });
    await page.click('#begin');
    await waitFor(page, () => window.bivakTestHook.digests.length > 0, 20000, `the game's first screen (${lang})`);
    const [first] = await page.evaluate(() => window.bivakTestHook.snapshots());
    assertEqual(picture, first, `the title's picture against the game's first screen (${lang})`);
    const frames = await page.evaluate(() => window.framesAfterTitle);
    assert(frames.length > 0 && frames.every(drawn => drawn), `the frames after the picture, drawn (true) or blank: ${frames}`);
    await page.close();
  }
});

test('the game with -nocensored: the title and a quit as natively', async context => {
  const keys = afterTitle(['quit']);
  await expectSameAsNative(context, 'game', {
    args: '-nocensored', keys,
    nativeRun: () => runNative('game', { args: ['-nocensored'], keys, cwd: path.join(native, 'data') }),
  });
});

test('the English game, by its address: the title, a few words and a quit as natively', async context => {
  const keys = afterTitle(['x boat', 'get the scroll', 'n', 'quit']);
  await expectSameAsNative(context, 'game', {
    keys, lang: 'en',
    nativeRun: () => runNative('game', { keys, cwd: path.join(native, 'data'), env: { BIVAK_LANGUAGE: 'en' } }),
  });
});

test('the start page offers every language shipped, each by its own name, and keeps the choice for the programs', async ({ browser, url, problems }) => {
  const page = await openPage(browser, url, { problems });
  try {
    await languageChoiceIsKept(page);
  } finally {
    // The choice is kept for the site: the other tests expect the Czech of the address alone.
    await page.evaluate(() => localStorage.removeItem('bivak.language'));
    await page.close();
  }
});

// A language's own name, as its catalogue gives it.
const ownName = code => catalogueEntries(`${code}.po`).find(({ context }) => context === 'page language')?.text;

async function languageChoiceIsKept(page) {
  const choices = await page.$$eval('input[name=language]', inputs => inputs.map(input => [input.value, input.checked, input.parentElement.textContent.trim(), input.parentElement.lang]));
  assertEqual(choices, [['cs', true, 'Česky', 'cs'], ...shippedLanguages().map(code => [code, false, ownName(code), code])],
              'the languages offered: each shipped, by its own name');
  await page.click('input[name=language][value=en]');
  // The words come from English's table, which the start page has fetched meanwhile.
  await waitFor(page, () => document.querySelector('.programs a[href="?program=teaser"] strong').textContent === 'Teaser', 2000,
                "the page's own words in English");
  await page.reload();
  assertEqual(await page.$eval('input[name=language][value=en]', input => input.checked), true, 'English after a reload');
  assertEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('empty-disk').textContent,
                                         document.getElementById('mute').parentElement.textContent.trim()]),
              ['en', 'Empty drive C:', 'Mute'], "the page's words after a reload");
  await page.click('input[name=language][value=cs]');
  assertEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('empty-disk').textContent]),
              ['cs', 'Vymazat disk C:'], "the page's words in Czech again");
  await page.click('input[name=language][value=en]');
  await page.click('.programs a[href="?program=game"]');
  await page.keyboard.press('Enter');
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('PRESS ENTER'), 30000, 'the English title');
}

// The page's own words as a player and a screen reader get them: the title, the text outside
// the program's own (its screen, text view and live regions), names and descriptions.
function pageWords(page) {
  return page.evaluate(() => {
    const words = [document.title];
    const programs = '#transcript, #announce, #text-view, #language';
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode())
      if (!node.parentElement.closest(programs) && node.textContent.trim()) words.push(node.textContent.trim());
    for (const element of document.querySelectorAll('[aria-label], [alt], [title]'))
      for (const name of ['aria-label', 'alt', 'title']) if (element.getAttribute(name)) words.push(element.getAttribute(name));
    // The canvas's name is the program's words on a graphics screen, the page's on a text one.
    return words;
  });
}

for (const code of shippedLanguages()) {
  test(`with ${code} chosen the page's every word is in it, the page marked ${code}: start page, player, end, storage and failures`, async ({ browser, url, problems, expectProblems }) => {
    expectProblems(/teaser\.js|404/);  // the refused file is this test's own doing
    const translated = catalogueEntries(`${code}.po`).filter(({ context, czech, text }) => context === 'page' && text && text !== czech);
    const assertSpoken = async (page, what) => {
      const words = await pageWords(page);
      const czech = translated.filter(({ czech }) => words.some(word => word.includes(czech.split('{')[0].trim())));
      assertEqual(czech.map(({ czech }) => czech), [], `${what}: Czech words of the page`);
      assertEqual(await page.evaluate(() => document.documentElement.lang), code, `${what}: the page's language`);
    };
    // A program's file that does not arrive (before any visit has a service worker keep the site).
    const failing = await openPage(browser, 'about:blank', { problems });
    await failing.setRequestInterception(true);
    failing.on('request', request => (request.url().endsWith('/teaser.js') ? request.respond({ status: 404, body: '' })
                                                                            : request.continue()));
    await failing.goto(programUrl(url, 'teaser', { lang: code }));
    await waitFor(failing, () => window.bivakTestHook.failure !== null, 10000, 'the failure');
    await assertSpoken(failing, 'a failed start');
    await failing.close();
    const start = await openPage(browser, `${url}?lang=${code}`, { problems });
    await waitFor(start, () => !document.getElementById('start').hidden, 10000, 'the start page');
    await assertSpoken(start, 'the start page');
    await start.close();
    const game = await openPage(browser, programUrl(url, 'game', { keys: '\n\n', lang: code }), { problems });
    await waitFor(game, () => window.bivakTestHook.player?.waker && window.bivakTestHook.digests.length > 1, 30000, 'the prompt');
    await assertSpoken(game, 'at the prompt');
    await game.evaluate(() => window.bivakTestHook.type('quit\n'));
    await waitFor(game, () => window.bivakTestHook.exitCode !== null && document.getElementById('status').textContent, 10000, 'the end');
    await assertSpoken(game, 'at the end');
    await game.close();
    // No storage: the installer's page says so.
    const installer = await openPage(browser, 'about:blank', { problems });
    await installer.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }));
    await installer.goto(programUrl(url, 'installer', { lang: code }));
    await waitFor(installer, () => document.getElementById('status').textContent !== '', 10000, 'the note on storage');
    await assertSpoken(installer, 'the note on storage');
    await installer.close();
  });
}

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

test('the start page offers each program by its own address; the canvas is a sharp whole multiple', async ({ browser, url, problems }) => {
  const page = await openPage(browser, url, { problems });
  const links = await page.$$eval('.programs a', links => links.filter(a => !a.closest('[hidden]')).map(a => a.getAttribute('href')));
  assertEqual(links, ['?program=game', '?program=game&args=-nocensored', '?program=teaser', '?program=installer'],
              'the programs on the start page');
  await page.click('.programs a[href="?program=teaser"]');
  await waitFor(page, () => location.search === '?program=teaser' && !document.getElementById('player').hidden, 5000, 'the teaser');
  const view = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect(), screen = document.getElementById('screen').getBoundingClientRect();
    return { width: box.width, height: box.height, left: box.left - screen.left, right: screen.right - box.right,
             top: box.top - screen.top, bottom: screen.bottom - box.bottom,
             rendering: getComputedStyle(canvas).imageRendering, background: getComputedStyle(document.body).backgroundColor };
  });
  // 1400 x 1000 less the bar: twice 640 x 480, centred, on black, never smoothed.
  assertEqual([view.width, view.height], [1280, 960], 'canvas size');
  assert(Math.abs(view.left - view.right) <= 1 && Math.abs(view.top - view.bottom) <= 1, `not centred: ${JSON.stringify(view)}`);
  assertEqual(view.rendering, 'pixelated', 'image rendering');
  assertEqual(view.background, 'rgb(0, 0, 0)', 'background');
  await page.close();
});

test('volume and mute are kept for the next visit; the click that starts the game unlocks its sound', async ({ browser, url, problems }) => {
  const page = await openPage(browser, `${url}?test=1`, { problems });
  // The page's script may still be arriving when the document has loaded.
  await waitFor(page, () => window.bivakTestHook !== undefined, 10000, 'the start page');
  await page.$eval('#volume', slider => { slider.value = '55'; slider.dispatchEvent(new Event('input')); });
  await page.click('#mute');
  await page.reload();
  // The start page shows what was kept once its script has begun.
  await waitFor(page, () => window.bivakTestHook !== undefined && !document.getElementById('start').hidden,
                10000, 'the start page again');
  assertEqual(await page.evaluate(() => [document.getElementById('volume').value, document.getElementById('mute').checked]),
              ['55', true], 'volume and mute after a reload');
  await page.click('#mute');
  assertEqual(await page.evaluate(() => window.bivakTestHook.audio().state), 'none', 'audio before any gesture');
  await page.click('.programs a[href="?program=game"]');
  // The title's tone is played from its start: blocks of samples are scheduled at once.
  await waitFor(page, () => window.bivakTestHook.audio().state === 'running' && window.bivakTestHook.audio().blocksPlayed > 0,
                5000, 'the title tone playing');
  await page.close();
});

test("Czech letters from a Czech layout's dead keys reach the game as their bytes; others no key", async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  const session = context.supports('dead keys', 'WebDriver BiDi types characters, not the keys of a layout')
    ? await page.createCDPSession() : null;
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  // Háček (Shift and the key right of 0 on a Czech keyboard) then c; čárka then a; then a
  // character the code page lacks, and a plain letter.
  await pressKey(page, session, { key: 'Dead', code: 'Equal', shift: true, keyCode: 187 });
  await pressKey(page, session, { key: 'č', code: 'KeyC', text: 'č', keyCode: 67 });
  await pressKey(page, session, { key: 'Dead', code: 'Equal', keyCode: 187 });
  await pressKey(page, session, { key: 'á', code: 'KeyA', text: 'á', keyCode: 65 });
  await pressKey(page, session, { key: '€', code: 'KeyE', text: '€', keyCode: 69 });
  await pressKey(page, session, { key: 'Ř', code: 'Digit5', text: 'Ř', shift: true, keyCode: 53 });
  assertEqual(await keysRead(page, 3), [0x87, 0xA0, 0x9E], 'bytes read for č, á, € and Ř');
  await page.close();
});

test('arrows, editing and function keys arrive as extended keys and do not act on the page', async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  for (const key of ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown',
                     'Insert', 'Delete', 'F1', 'F5', 'F10', 'Backspace', ' '])
    await page.keyboard.press(key);
  assertEqual(await keysRead(page, 28),
              [0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83, 0, 59, 0, 63, 0, 68, 8, 32],
              'key bytes read');
  // F5 did not reload the page, Space and the arrows did not scroll it.
  assertEqual(await page.evaluate(() => [window.bivakTestHook !== undefined, scrollY]), [true, 0], 'page untouched');
  await page.close();
});

test('on a touch screen a tap brings up the text field; typed text and the Enter button reach the game', async context => {
  const viewport = { width: 412, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  const page = await openAtPrompt(context, 'game', { keys: '\n\n', viewport });
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  await page.tap('#canvas');
  assertEqual(await page.evaluate(() => document.activeElement.id), 'typing', 'focused element after the tap');
  for (const character of 'inv') await page.keyboard.sendCharacter(character);
  await page.tap('#touch-keys button[data-key="Enter"]');
  assertEqual(await keysRead(page, 4), [105, 110, 118, 13], 'keys read');
  const canvas = await page.$eval('#canvas', canvas => canvas.getBoundingClientRect().width);
  assert(canvas <= 412, `the canvas is wider than the phone: ${canvas}`);
  await page.close();
});

test("on a touch screen the button row offers the keys of the program's prompt: the installer's drives, none at the game's", async context => {
  const viewport = { width: 412, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  const offered = page => page.$$eval('#touch-keys button[data-text]', buttons => buttons.map(button => button.dataset.text));
  const game = await openAtPrompt(context, 'game', { keys: '\n\n', viewport });
  assertEqual(await offered(game), [], "the game's prompt");
  await game.close();
  const page = await openAtPrompt(context, 'installer', { viewport }, 'B:');
  assertEqual(await offered(page), ['1', '2'], "the installer's drive prompt");
  await page.tap('#canvas');
  await page.tap('#touch-keys button[data-text="1"]');
  assertEqual(await keysRead(page, 1), [49], 'keys read');
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('Zadej cestu'), 5000, 'the target prompt');
  await waitFor(page, () => document.querySelectorAll('#touch-keys button[data-text]').length === 0, 5000,
                'the drive buttons gone at the next prompt');
  await page.close();
});

test('on a touch screen the button row offers exactly the keys the screen asks for: none at the command line after running text with a slash, A and N at Ano/Ne', async context => {
  const viewport = { width: 412, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  const offered = page => page.$$eval('#touch-keys button[data-text]', buttons => buttons.map(button => button.dataset.text));
  const page = await openAtPrompt(context, 'game', { keys: '\n\ns\npouzij xyz\n', viewport }, 'věc/osobu');
  await waitFor(page, () => window.bivakTestHook.player.keys.length === 0 && window.bivakTestHook.player.waker, 5000, 'the command line');
  assertEqual(await offered(page), [], 'keys offered at the command line after "věc/osobu"');
  await page.evaluate(() => window.bivakTestHook.type('pouzij clun\n'));
  await waitFor(page, () => document.querySelectorAll('#touch-keys button[data-text]').length > 0 &&
                window.bivakTestHook.player.waker, 10000, 'keys offered at the play-again prompt');
  assertEqual(await offered(page), ['a', 'n'], 'keys offered at Ano/Ne, "věc/osobu" just above');
  await page.close();
});

// Where the canvas, the touch key row and the visual viewport lie, in CSS pixels.
function phoneLayout(page) {
  return page.evaluate(() => {
    const box = id => {
      const { left, top, right, bottom, width, height } = document.getElementById(id).getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    const view = window.visualViewport;
    return { view: { left: 0, top: view.offsetTop, right: view.width, bottom: view.offsetTop + view.height },
             ratio: devicePixelRatio, screen: box('screen'), canvas: box('canvas'), keys: box('touch-keys'),
             keysShown: getComputedStyle(document.getElementById('touch-keys')).display !== 'none' };
  });
}

function assertInside(inner, outer, what, sides = ['left', 'top', 'right', 'bottom']) {
  const slack = 0.5;
  const outside = sides.filter(side => (side === 'left' || side === 'top' ? inner[side] < outer[side] - slack
                                                                          : inner[side] > outer[side] + slack));
  assert(outside.length === 0, `${what} reaches outside on the ${outside.join(', ')}: ${JSON.stringify({ inner, outer })}`);
}

// The canvas is 4:3: the largest whole multiple of 640 x 480 device pixels where two or more
// fit the screen's room, else as wide or as tall as the room.
function assertFitted({ canvas, screen, ratio }, what) {
  const width = canvas.width * ratio, height = canvas.height * ratio;
  const room = { width: screen.width * ratio, height: screen.height * ratio };
  assert(Math.abs(width * 3 - height * 4) <= 4, `${what}: the canvas is not 4:3: ${width} x ${height} device pixels`);
  const scale = Math.floor(Math.min(room.width / 640, room.height / 480));
  if (scale >= 2) {
    assertEqual(Math.round(width), 640 * scale, `${what}: canvas width in device pixels (room ${JSON.stringify(room)})`);
  } else {
    assert(Math.min(room.width - width, room.height - height) <= 2,
           `${what}: a ${width} x ${height} canvas is not the largest 4:3 in ${JSON.stringify(room)}`);
  }
}

test("on a phone the canvas refits above the on-screen keyboard, in portrait and landscape", async context => {
  const phones = [
    { name: 'portrait', width: 412, height: 860, keyboardHeight: 500, deviceScaleFactor: 2 },
    { name: 'landscape', width: 860, height: 412, keyboardHeight: 190, deviceScaleFactor: 3 },
  ];
  const zooms = context.supports('the page zoom', 'it is set over CDP only');
  for (const { name, width, height, keyboardHeight, deviceScaleFactor } of phones) {
    const viewport = { width, height, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: width > height };
    const page = await openAtPrompt(context, 'game', { keys: '\n\n', viewport });
    await page.tap('#canvas');
    assertEqual(await page.evaluate(() => document.activeElement.id), 'typing', `${name}: focused element after the tap`);
    const settled = () => page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await settled();
    const before = await phoneLayout(page);
    // The keyboard as Chromium shows it with the page's viewport meta: the page gets shorter.
    await page.setViewport({ ...viewport, height: keyboardHeight });
    await settled();
    const shrunk = await phoneLayout(page);
    // The keyboard as a browser shows it that resizes only the visual viewport, stood for here by
    // a zoom that makes the part seen shorter (and narrower) than the page.
    await page.setViewport(viewport);
    const layouts = [['full height', before], ['keyboard shown', shrunk]];
    if (zooms) {
      const session = await page.createCDPSession();
      await session.send('Emulation.setPageScaleFactor', { pageScaleFactor: height / keyboardHeight });
      await settled();
      layouts.push(['visual viewport shorter', await phoneLayout(page), ['top', 'bottom']]);
    }
    for (const [state, layout, sides] of layouts) {
      const what = `${name}, ${state}`;
      assert(layout.keysShown && layout.keys.height > 0, `${what}: the touch key row is not shown`);
      assertInside(layout.canvas, layout.view, `${what}: the canvas`, sides);
      assertInside(layout.keys, layout.view, `${what}: the touch key row`, sides);
      assertFitted(layout, what);
    }
    assert(shrunk.canvas.height < before.canvas.height || before.canvas.height <= shrunk.screen.height,
           `${name}: the canvas did not shrink with the keyboard: ${before.canvas.height} then ${shrunk.canvas.height}`);
    // The typed text still reaches the game.
    await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
    await page.keyboard.sendCharacter('s');
    assertEqual(await keysRead(page, 1), [115], `${name}: key read with the keyboard shown`);
    await page.close();
  }
});

test("on a touch screen: the slide show's row is Enter and the arrows, the play-again prompt's offers its keys; presses reach the game", async ({ browser, url, problems }) => {
  const viewport = { width: 412, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  const offered = () => page.$$eval('#touch-keys button[data-text]', buttons => buttons.map(button => button.dataset.text));
  const keys = afterTitle([...spellWinRoute, '']);  // the last Enter starts the slide show
  const page = await openPage(browser, programUrl(url, 'game', { keys, pace: false }), { problems, viewport });
  await waitFor(page, () => document.getElementById('canvas').getAttribute('aria-label').includes('O Jeníčkovi a Mařence') &&
                window.bivakTestHook.player.waker, 60000, "the slide show's title page");
  await page.tap('#canvas');
  assertEqual(await offered(), [], "keys offered on the slide show's title page");
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  await page.tap('#touch-keys button[data-key="Enter"]');
  await waitFor(page, () => document.getElementById('canvas').getAttribute('aria-label').endsWith('Page 1/10'), 30000,
                'the first page after the Enter button');
  assertEqual(await keysRead(page, 1), [13], 'key read for the Enter button');
  // The other nine pages and the closing one, then the question.
  await page.evaluate(() => window.bivakTestHook.type('\n'.repeat(10)));
  await waitFor(page, () => document.querySelectorAll('#touch-keys button[data-text]').length > 0 &&
                window.bivakTestHook.player.waker, 120000, 'keys offered at the play-again prompt');
  assertEqual(await offered(), ['a', 'n'], 'keys offered at the play-again prompt');
  assertEqual(await page.$$eval('#touch-keys button[data-text]', buttons => buttons.map(button => button.textContent)),
              ['A', 'N'], "the buttons' labels");
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  await page.tap('#touch-keys button[data-text="n"]');
  const web = await waitForEnd(page);
  assertEqual(web.exitCode, 0, 'exit code after the N button');
  assertEqual(await page.evaluate(() => window.bivakTestHook.keysRead), [110], 'key read for the N button');
  await page.close();
});

test("the teaser's words on its graphics screen are the canvas's text alternative, and stay at its end", async ({ browser, url, problems }) => {
  const page = await openPage(browser, programUrl(url, 'teaser', { keys: '\n\n\n\n\n\n' }), { problems });
  assertEqual((await waitForEnd(page)).exitCode, 0, "the teaser's exit code");
  const label = await page.$eval('#canvas', canvas => canvas.getAttribute('aria-label'));
  for (const words of ['Prepare for', 'JESTRABWARE', 'game', 'The text adventure.'])
    assert(label.includes(words), `"${words}" is not in the teaser's text alternative: ${label}`);
  await page.close();
});

test('the text is in the page for screen readers: the location after the title, each new line', async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  if (context.supports('the accessibility snapshot', accessibilityTreeCdpOnly))
    assert((await accessibleNames(page)).some(text => text.includes('Stojíš na břehu řeky')), 'the location is not in the accessibility tree');
  const region = await page.$eval('#transcript', region => [region.getAttribute('aria-live'), region.getAttribute('role')]);
  assertEqual(region, ['polite', 'log'], 'the live region');
  await page.keyboard.type('s');
  await page.keyboard.press('Enter');
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('Jsi ve člunu'), 5000,
                'the next location in the live region');
  const last = await page.$$eval('#transcript p', lines => lines.slice(-6).map(line => line.textContent).join('\n'));
  assert(last.includes('Jsi ve člunu'), `the new location did not reach the live region: ${last}`);
  await page.close();
});

test("a graphics screen's words are the canvas's text alternative: the slide show's title, a page with accents and a drop capital apart, one with a drop capital joined", async ({ browser, url, problems, supports }) => {
  const keys = afterTitle([...spellWinRoute, '']);  // the last Enter starts the slide show
  const page = await openPage(browser, programUrl(url, 'game', { keys, pace: false }), { problems });
  const label = () => page.$eval('#canvas', canvas => canvas.getAttribute('aria-label'));
  const labelEndsWith = async (end, what) => {
    await waitFor(page, end => document.getElementById('canvas').getAttribute('aria-label').endsWith(end) &&
                  window.bivakTestHook.player.waker, 60000, what, end);
    return label();
  };
  assertEqual(await labelEndsWith('Mařence', "the slide show's title in the canvas's label"),
              'JESTRABWARE presents slide show\nO Jeníčkovi a Mařence', "the title page's label");
  const pages = [
    ['Page 1/10', 'V jednom domě žili rodiče s Johnem a Mariah. Během dne matka s otcem honili počítačové piráty a ' +
                  'výrobce virů. Děti zatím doma surfovaly ve vlnách Internetu.\nPage 1/10'],
    ['Page 2/10', 'Jednoho dne děti dohrály poslední extratuhou nepokořenou hru a rozhodly se vyrazit si do města a ' +
                  'nakoupit pár gamesek do zásoby.\nPage 2/10'],
  ];
  let caption = '';
  for (const [footer, expected] of pages) {
    await page.evaluate(() => window.bivakTestHook.type('\n'));
    caption = await labelEndsWith(footer, `the label of the page ending in ${footer}`);
    assertEqual(caption, expected, `the label of the page ending in ${footer}`);
  }
  // The accessible name is the label with its line breaks read as spaces. Without the snapshot
  // the tree is asked for an element of that name.
  const name = caption.replace(/\s+/g, ' ');
  const named = supports('the accessibility snapshot', accessibilityTreeCdpOnly)
    ? (await accessibleNames(page)).includes(name) : (await page.$(`aria/${name}`)) !== null;
  assert(named, `the second page's caption is not in the accessibility tree as "${name}"`);
  await page.close();
});

test("full screen by the window's keys and by the page's button, and back", async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  const fullScreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
  await page.keyboard.press('F11');
  await waitFor(page, () => document.fullscreenElement !== null, 3000, 'full screen after F11');
  await page.keyboard.press('F11');
  await waitFor(page, () => document.fullscreenElement === null, 3000, 'back after F11');
  await page.click('#full-screen');
  assertEqual(await fullScreen(), 'player', 'full screen after the button');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await waitFor(page, () => document.fullscreenElement === null, 3000, 'back after Alt+Enter');
  // None of these keys reached the game.
  assertEqual(await page.evaluate(() => window.bivakTestHook.keysRead.slice(2)), [], 'keys read');
  await page.close();
});

test('the screenshot key saves the screen as a PNG; at the end the last screen stays with back and again', async context => {
  const { browser, url, problems, downloads } = context;
  const page = await openPage(browser, programUrl(url, 'game', { keys: '\n\nquit\n' }), { problems });
  const web = await waitForEnd(page);
  await page.keyboard.press('F12');
  const file = path.join(downloads, 'bivak-0001.png');
  // Whole once its last chunk is there: Firefox writes the download under its own name.
  const whole = () => fs.existsSync(file) && fs.readFileSync(file).subarray(-8, -4).toString('latin1') === 'IEND';
  for (let i = 0; i < 100 && !whole(); ++i) await sleep(50);
  assert(whole(), 'no screenshot was saved');
  // 4:3 as shown: the text screen's 400 lines as 480, each row the line its middle falls on.
  const shot = decodePng(fs.readFileSync(file));
  const last = web.snapshots.at(-1);
  assertEqual([last.width, last.height], [640, 400], 'the last snapshot, a text screen');
  const lines = Buffer.from(await page.evaluate(i => window.bivakTestHook.pixelsBase64(i), web.snapshots.length - 1), 'base64');
  const stride = 640 * 4, stretched = Buffer.alloc(stride * 480);
  for (let y = 0; y < 480; ++y) lines.copy(stretched, y * stride, Math.floor((y + 0.5) * 400 / 480) * stride, (Math.floor((y + 0.5) * 400 / 480) + 1) * stride);
  assertEqual({ width: shot.width, height: shot.height, sha256: sha256(shot.rgba) },
              { width: 640, height: 480, sha256: sha256(stretched) }, 'the screenshot against the last snapshot, 4:3');
  const end = await page.evaluate(() => [document.getElementById('again').hidden, document.getElementById('back').getAttribute('href')]);
  assertEqual(end, [false, './'], 'again shown, back to the start page');
  await page.close();
});

test('the installed copy on C: survives a reload and the game runs from it; the start page empties C:', async context => {
  const { browser, url, problems } = context;
  const page = await openPage(browser, programUrl(url, 'installer', { keys: '\n\x1bx1C:\\HRY\n\n' }), { problems });
  assertEqual((await waitForEnd(page)).exitCode, 0, "the installer's exit code");
  await page.goto(url);
  await waitFor(page, () => !document.getElementById('installed-entry').hidden, 5000, 'the installed game on the start page');
  const keys = afterTitle(['quit']);
  await page.goto(programUrl(url, 'game', { drive: 'c', keys }));
  const web = await waitForEnd(page);
  const expected = runNative('game', { keys, cwd: path.join(native, 'data') });
  assertEqual(web.snapshots, expected.snapshots, 'the game from C: against the native game');
  assert(await page.evaluate(() => window.bivakTestHook.player.module.FS.cwd()) === '/c/HRY', 'not run from C:\\HRY');
  await page.goto(url);
  await waitFor(page, () => !document.getElementById('installed-entry').hidden, 5000, 'the installed game again');
  await page.click('#empty-disk');
  // Emptying waits for the browser's storage; the page says when it is done.
  await waitFor(page, () => document.getElementById('disk-status').textContent !== '', 10000, 'C: emptied');
  assertEqual(await page.$eval('#disk-status', status => status.textContent), 'Disk C: je prázdný.', 'what emptying C: says');
  await page.reload();
  await sleep(300);
  assertEqual(await page.$eval('#installed-entry', entry => entry.hidden), true, 'installed game after emptying C:');
  await page.close();
});

test('a disk too small for the game: the installer says so as natively', async context => {
  const { browser, url, problems } = context;
  const query = programUrl(url, 'installer', { keys: '\n\x1bx1C:\\HRY\n' }) + '&disk=500000';
  const page = await openPage(browser, query, { problems });
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('málo místa'), 10000,
                'the message of a full disk');
  await page.close();
});

// A floppy whose files outgrow a 1,400 KB disk part-way: the first fits, the second does not.
const bigFloppy = {
  'BIG1.DAT': 'a'.repeat(1000000), 'BIG2.DAT': 'b'.repeat(1000000), 'SMALL.DAT': 'small',
  'INSTALL.LST': 'BIG1.DAT\r\nBIG2.DAT\r\nSMALL.DAT\r\n',
};
const smallDiskKilobytes = 1400;

// The native installer from that floppy onto a tmpfs of that size, in a mount namespace of its
// own (unshare); null where the host allows none.
function installNativelyOnSmallDisk(keys) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-small-'));
  try {
    const from = path.join(work, 'floppy'), disk = path.join(work, 'c');
    fs.cpSync(floppy, from, { recursive: true });
    for (const [name, text] of Object.entries(bigFloppy)) fs.writeFileSync(path.join(from, name), text);
    fs.mkdirSync(disk);
    const script = 'mount -t tmpfs -o "size=$1" bivak-small-disk "$2" || exit 200; shift 2; exec "$@"';
    const run = spawnSync('unshare', ['--user', '--map-root-user', '--mount', 'sh', '-c', script, 'sh',
                                      `${smallDiskKilobytes}k`, disk, path.join(native, 'data', 'installer')], {
      cwd: from, input: keys, encoding: 'utf8',
      env: { ...process.env, BIVAK_DISPLAY: 'headless', BIVAK_DRIVE_A: from, BIVAK_DRIVE_B: from, BIVAK_DRIVE_C: disk },
    });
    if (run.error || run.status === 200 || (run.status === 1 && run.stdout === '')) return null;
    return { exitCode: run.status, transcript: run.stdout };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// The lines of a console transcript that hold anything, their trailing spaces cut.
const textLines = text => text.split('\n').map(line => line.trimEnd()).filter(line => line.trim() !== '');

test('the disk filling up part-way through the copy: the same lines and end as natively, no part of a file left on C:', async ({ browser, url, problems }) => {
  const keys = '\n\x1bx1C:\\HRY\n';
  const page = await openPage(browser, 'about:blank', { problems });
  await page.evaluateOnNewDocument(files => { window.bivakTestFiles = files; },
                                   Object.fromEntries(Object.entries(bigFloppy).map(([name, text]) => [`/floppy/${name}`, text])));
  await page.goto(`${programUrl(url, 'installer', { keys })}&disk=${smallDiskKilobytes * 1024}`);
  const web = await waitForEnd(page);
  const lines = await page.$$eval('#transcript p', paragraphs => paragraphs.map(p => p.textContent.trimEnd()));
  const expected = installNativelyOnSmallDisk(keys);
  if (expected) {
    assertEqual(web.exitCode, expected.exitCode, 'exit code');
    assertEqual(lines, textLines(expected.transcript), 'the lines written');
  }
  // Where no small disk can be made natively, the end the native tests show for one.
  assertEqual(web.exitCode, 101, 'exit code');
  assertEqual(lines.slice(-3), ['Na cílovém disku došlo místo.', 'Chyba při kopírování souboru BIG2.DAT.', 'Runtime error 101'],
              'the last lines');
  // The run-time error leaves the copy screen on: its words name the file that did not fit.
  const label = await page.$eval('#canvas', canvas => canvas.getAttribute('aria-label'));
  for (const words of ['Instalace programu', 'hard disk', 'Soubor:', 'BIG2.DAT', 'nainstalov'])
    assert(label.includes(words), `"${words}" is not in the copy screen's text alternative: ${label}`);
  // What the browser keeps of C: after the end: the whole first file, nothing of the others.
  const kept = await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/c');
    request.onerror = () => reject(new Error('C: cannot be opened'));
    request.onsuccess = () => {
      const files = {};
      const cursor = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { request.result.close(); resolve(files); return; }
        if (at.value.contents) files[String(at.key)] = at.value.contents.length;
        at.continue();
      };
    };
  }));
  assertEqual(kept, { '/c/HRY/BIG1.DAT': 1000000 }, 'the files kept on C:');
  await page.close();
});

test('after one visit the site starts with no network (service worker)', async ({ browser, url, problems }) => {
  // A test's visit: the test hook, fetched only then, is kept as well.
  const page = await openPage(browser, programUrl(url, 'game', { keys: '\n\nquit\n' }), { problems });
  await waitForEnd(page);
  await page.goto(url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 200; ++i) {
      const [name] = await caches.keys();
      const cache = await caches.open(name ?? 'none');
      if ((await cache.keys()).length >= 20) return;
      await new Promise(resolve => setTimeout(resolve, 50));
    }
  });
  await page.setOfflineMode(true);
  await page.goto(programUrl(url, 'game', { keys: '\n\nquit\n' }));
  const web = await waitForEnd(page);
  assertEqual(web.exitCode, 0, 'exit code offline');
  await page.setOfflineMode(false);
  await page.close();
});

// ---- The installer's copy as it is seen ----

// What the canvas shows of the installer's copying screen: whether it is that screen (the
// raised panel with its lit bevel) and the pixels of the file bar's row 260 and the overall
// bar's row 370 from x 100 on in the bars' colour, the bevel's.
function readCopyingScreen() {
  const player = window.bivakTestHook?.player;
  if (!player) return { shown: false };  // the page is still starting it
  const canvas = player.screen.canvas;
  if (canvas.width !== 640 || canvas.height !== 480) return { shown: false };
  const pixels = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
  const at = (x, y) => pixels.slice((y * 640 + x) * 4, (y * 640 + x) * 4 + 3).join();
  const panel = at(70, 260), bevel = at(300, 52);
  const shown = panel !== bevel && panel === at(560, 300) && bevel === at(42, 200);
  const length = y => { let n = 0; while (n <= 430 && at(100 + n, y) === bevel) ++n; return n; };
  return shown ? { shown, fileBar: length(260), overallBar: length(370) } : { shown };
}

test("the installer's copy is paced like the floppy drive, and the page shows its bars growing", async ({ browser, url, problems }) => {
  const files = { 'INSTALL.LST': '' };
  for (let i = 1; i <= 26; ++i) {
    files[`FILE${i}.DAT`] = String.fromCharCode(96 + (i % 26) + 1).repeat(i === 1 ? 250000 : 100);
    files['INSTALL.LST'] += `FILE${i}.DAT\r\n`;
  }
  const page = await openPage(browser, 'about:blank', { problems });
  await page.evaluateOnNewDocument(files => { window.bivakTestFiles = files; },
                                   Object.fromEntries(Object.entries(files).map(([name, text]) => [`/floppy/${name}`, text])));
  await page.goto(programUrl(url, 'installer', { keys: '1C:\\HRY\n' }));
  const seen = [];
  for (let i = 0; i < 300; ++i) {
    const screen = await page.evaluate(readCopyingScreen);
    if (screen.shown) seen.push(screen);
    if (screen.fileBar === 431) break;
    await sleep(50);
  }
  assert(seen.length >= 5, `the copying screen was seen ${seen.length} times`);
  const overall = [...new Set(seen.map(screen => screen.overallBar))];
  seen.forEach((screen, i) => assert(i === 0 || screen.overallBar >= seen[i - 1].overallBar, `the overall bar shrank at ${i}`));
  assert(overall.length >= 4, `the overall bar took only the lengths ${overall}`);
  assert(seen.some(screen => screen.fileBar > 1 && screen.fileBar < 431), 'the file bar was never seen part-way');
  assertEqual((await waitForEnd(page)).exitCode, 0, "the installer's exit code");
  await page.close();
});

await runAgainstSite(runner);
