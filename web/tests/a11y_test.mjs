// The browser edition with the keyboard alone and with a screen reader, read through the
// accessibility tree: the first key reaches the program however it was started; Tab reaches the
// page's controls once it has ended, Ctrl+M while it runs; the line being typed is a focused
// text field's value; graphics screens' words are told once, whole; axe finds nothing; what
// Lighthouse checks of the start page.
import { createRequire } from 'node:module';
import {
  Runner, assert, assertEqual, openPage, programUrl, runAgainstSite, sleep, waitFor,
} from './support.mjs';
import { accessibleNodes, keysRead, openAtPrompt, phone, settled } from './page_support.mjs';
import { spellWinRoute } from './routes.mjs';

const require = createRequire(import.meta.url);
const runner = new Runner();
const test = runner.test.bind(runner);
const accessibilityTreeCdpOnly = 'puppeteer takes it over CDP only';

const atDrivePrompt = page => waitFor(page, () => document.getElementById('transcript').textContent.includes('B:') &&
                                      window.bivakTestHook.player?.waker, 30000, "the installer's drive prompt");

test('the first key reaches the program however it was started: a click, a tap, a key on the start page, the start button by key', async ({ browser, url, problems, supports }) => {
  const phones = supports('phone emulation', 'puppeteer emulates a phone over CDP only');
  const starts = [
    ['a click on the start page', {}, page => page.click('.programs a[href="?program=installer"]')],
    ['a tap on the start page', { device: phone('Pixel 5', false) },
     page => page.tap('.programs a[href="?program=installer"]')],
    ['Enter on the start page', {}, async page => {
      await page.focus('.programs a[href="?program=installer"]');
      await page.keyboard.press('Enter');
    }],
  ];
  for (const [how, { device }, start] of starts.filter(([, { device }]) => phones || !device)) {
    const page = await openPage(browser, 'about:blank', { problems });
    if (device) await page.emulate(device);
    await page.goto(`${url}?test=1`);
    await start(page);
    await atDrivePrompt(page);
    if (device) await page.tap('#canvas');
    await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
    if (device) await page.keyboard.sendCharacter('1');
    else await page.keyboard.press('1');
    assertEqual(await keysRead(page, 1), [49], `after ${how}: the first key read`);
    await page.close();
  }
  // Reached by its address: started by a key on the start button, or a click on the screen
  // beside it; Tab before that goes to the page's controls and starts nothing.
  const byAddress = [
    ['Enter on the start button', page => page.keyboard.press('Enter')],
    ['a click beside the start button', page => page.mouse.click(20, 20)],
  ];
  for (const [how, start] of byAddress) {
    const page = await openPage(browser, `${programUrl(url, 'installer')}&begin=1`, { problems });
    await waitFor(page, () => document.activeElement?.id === 'begin', 5000, 'the start button focused');
    if (how.startsWith('Enter')) {
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      assertEqual(await page.evaluate(() => [document.activeElement.id, document.getElementById('begin').hidden]),
                  ['back', false], 'after Tab twice from the start button (the typing field, the bar)');
      await page.focus('#begin');
    }
    await start(page);
    await atDrivePrompt(page);
    await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
    await page.keyboard.press('1');
    assertEqual(await keysRead(page, 1), [49], `after ${how}: the first key read`);
    await page.close();
  }
});

// The focused node of the accessibility tree, or of the page where the tree is not to be had.
async function focused(page, supports) {
  if (supports('the accessibility snapshot', accessibilityTreeCdpOnly)) {
    const node = (await accessibleNodes(page)).find(node => node.focused);
    return node ? { role: node.role, name: node.name, value: node.value } : null;
  }
  return page.evaluate(() => ({ id: document.activeElement?.id }));
}

test('Tab: the program\'s while it runs, the page\'s once it has ended; Ctrl+M leaves for the controls and Shift+Tab returns', async context => {
  const { supports } = context;
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  await page.keyboard.press('Tab');
  assertEqual(await keysRead(page, 1), [9], 'Tab read by the game');
  await page.keyboard.down('Control');
  await page.keyboard.press('m');
  await page.keyboard.up('Control');
  const tree = supports('the accessibility snapshot', accessibilityTreeCdpOnly);
  assertEqual(await focused(page, supports), tree ? { role: 'link', name: '← Výběr', value: '' } : { id: 'back' },
              'focus after Ctrl+M');
  // On the controls Tab moves among them; letters do not reach the game.
  await page.keyboard.press('Tab');
  assertEqual(await page.evaluate(() => document.activeElement.id), 'full-screen', 'focus after Tab on the controls');
  await page.keyboard.press('x');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assertEqual(await page.evaluate(() => document.activeElement.id), 'typing', 'focus after Shift+Tab twice');
  await page.keyboard.press('s');
  assertEqual(await keysRead(page, 1), [115], 'keys read: the letter typed back in the game only');
  // The end: Tab reaches the controls, again and back among them.
  await page.evaluate(() => window.bivakTestHook.type('\bquit\n'));
  await waitFor(page, () => window.bivakTestHook.exitCode !== null, 10000, 'the end');
  await page.keyboard.press('Tab');
  assertEqual(await focused(page, supports), tree ? { role: 'link', name: '← Výběr', value: '' } : { id: 'back' },
              'focus after Tab at the end');
  await page.keyboard.press('Tab');
  assertEqual(await page.evaluate(() => document.activeElement.textContent), 'Spustit znovu', 'the next control');
  await page.keyboard.press('Enter');
  await waitFor(page, () => window.bivakTestHook.exitCode === null || document.getElementById('again').hidden, 5000,
                'the game started again by Enter on its button');
  await page.close();
});

test('the line being typed is the value of the focused text field, each letter once to the game; Enter empties it', async context => {
  const { supports } = context;
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
  await page.keyboard.type('sevr');
  await page.keyboard.press('Backspace');
  assertEqual(await keysRead(page, 5), [115, 101, 118, 114, 8], 'keys read');
  const tree = supports('the accessibility snapshot', accessibilityTreeCdpOnly);
  const field = tree ? await focused(page, supports) : await page.$eval('#typing', field => ({ value: field.value }));
  assertEqual(field, tree ? { role: 'textbox', name: 'Psaní do hry', value: 'sev' } : { value: 'sev' }, 'the focused field');
  // Its description says how to leave for the page's controls.
  if (tree) {
    const description = (await accessibleNodes(page)).find(node => node.focused).description;
    assert(description.includes('Ctrl+M přejde na ovládání stránky'), `the field's description: "${description}"`);
  }
  await page.keyboard.press('Enter');
  assertEqual(await keysRead(page, 1), [13], 'Enter read');
  assertEqual(await page.$eval('#typing', field => [field.value, document.activeElement === field]), ['', true],
              'the field after Enter');
  // A phone keyboard's correction edits the field: the game gets Backspaces and the new letters.
  await page.$eval('#typing', field => {
    field.value = 'zpet';
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'zpet' }));
    field.value = 'zpět';
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertReplacementText' }));
  });
  assertEqual(await keysRead(page, 8), [122, 112, 101, 116, 8, 8, 0x88, 116], 'keys read for a corrected word');
  await page.close();
});

// The line at the cursor as the screen shows it (the text view's, without the blanks after
// it), and the typing field's text and caret.
function lineAndField(page) {
  return page.evaluate(() => {
    const field = document.getElementById('typing');
    const line = document.getElementById('text-cursor')?.parentElement.textContent.trimEnd() ?? null;
    return { screen: line, field: field.value, caret: field.selectionStart };
  });
}

test('the typing field is the line on the screen through every editing key, history and a phone keyboard\'s edits', async context => {
  const page = await openPage(context.browser, 'about:blank', { problems: context.problems });
  await page.goto(context.url);
  await page.evaluate(() => localStorage.setItem('bivak.view', 'text'));  // the screen's line, read as text
  await page.close();
  const game = await openAtPrompt(context, 'game', { keys: '\n\n' });
  await game.focus('#typing');
  const settledLine = async () => {
    await waitFor(game, () => window.bivakTestHook.player.keys.length === 0 && window.bivakTestHook.player.waker, 5000, 'the program waiting');
    return lineAndField(game);
  };
  const steps = [
    // [what is done, the line and the caret after it]
    ['abc typed', async () => game.keyboard.type('abc'), 'abc', 3],
    ['Home, x', async () => { await game.keyboard.press('Home'); await game.keyboard.type('x'); }, 'xabc', 1],
    ['Right, Delete', async () => { await game.keyboard.press('ArrowRight'); await game.keyboard.press('Delete'); }, 'xac', 2],
    ['End, Backspace', async () => { await game.keyboard.press('End'); await game.keyboard.press('Backspace'); }, 'xa', 2],
    ['Left, y', async () => { await game.keyboard.press('ArrowLeft'); await game.keyboard.type('y'); }, 'xya', 2],
    ['Enter, Up', async () => { await game.keyboard.press('Enter'); await game.keyboard.press('ArrowUp'); }, 'xya', 3],
    // A phone's keyboard: its Backspace edits the field (no key of its own), then it moves the
    // caret (a swipe along its space bar) and types a word there.
    ["a phone's Backspace", () => game.$eval('#typing', field => {
      field.value = 'xy';
      field.setSelectionRange(2, 2);
      field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
    }), 'xy', 2],
    ["a phone's caret moved and a word typed", async () => {
      await game.$eval('#typing', field => field.setSelectionRange(1, 1));
      await sleep(100);  // the field tells of the move by itself, a moment later
      await game.$eval('#typing', field => {
        field.value = 'xsevery';
        field.setSelectionRange(6, 6);
        field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'sever' }));
      });
    }, 'xsevery', 6],
  ];
  for (const [what, act, line, caret] of steps) {
    await act();
    const seen = await settledLine();
    assertEqual(seen, { screen: line, field: line, caret }, `after ${what}: the screen's line, the field and its caret`);
  }
  await game.close();
});

// Every change of the canvas's name and of the announcing region, from the page's start.
async function recordWords(page) {
  await page.evaluateOnNewDocument(() => {
    window.bivakWords = { labels: [], told: [] };
    document.addEventListener('DOMContentLoaded', () => {
      const canvas = document.getElementById('canvas'), region = document.getElementById('announce');
      new MutationObserver(() => window.bivakWords.labels.push(canvas.getAttribute('aria-label')))
        .observe(canvas, { attributes: true, attributeFilter: ['aria-label'] });
      new MutationObserver(() => { if (region.textContent) window.bivakWords.told.push(region.textContent); })
        .observe(region, { childList: true, characterData: true, subtree: true });
    });
  });
}

// No name comes back after another (flicker), and nothing told is a part of what is told next.
function assertToldOnceWhole({ labels, told }, what) {
  labels.forEach((label, i) => assert(!labels.slice(0, i).includes(label) || labels[i - 1] === label,
                                      `${what}: the canvas's name flickers back to "${label}": ${JSON.stringify(labels)}`));
  const lines = told.flatMap(text => text.split('\n'));
  assertEqual(lines.length, new Set(lines).size, `${what}: a line told twice: ${JSON.stringify(told)}`);
  lines.forEach((line, i) => lines.slice(i + 1).forEach(later =>
    assert(!later.startsWith(line), `${what}: "${line}" was told before the whole "${later}"`)));
}

test("the teaser's captions are told once each, whole, and its canvas's name does not flicker", async ({ browser, url, problems }) => {
  const page = await openPage(browser, 'about:blank', { problems });
  await recordWords(page);
  await page.goto(programUrl(url, 'teaser'));
  // With the period's pace the captions rise one after another; the animation then runs on.
  await waitFor(page, () => window.bivakWords.told.join('\n').includes('The text adventure.'), 60000, 'the last caption told');
  await sleep(1500);
  const words = await page.evaluate(() => window.bivakWords);
  assertToldOnceWhole(words, 'the teaser');
  for (const caption of ['Prepare for', "JESTRABWARE's", 'The text adventure.'])
    assert(words.told.some(text => text.split('\n').includes(caption)), `"${caption}" was not told: ${JSON.stringify(words.told)}`);
  await page.close();
});

test("each slide-show page is told once, whole, when it is finished", async ({ browser, url, problems }) => {
  const keys = `\n\n${[...spellWinRoute, ''].map(line => `${line}\n`).join('')}`;
  const page = await openPage(browser, 'about:blank', { problems });
  await recordWords(page);
  await page.goto(programUrl(url, 'game', { keys }));
  // With the period's pace a page types its caption letter by letter.
  const toldEnding = end => waitFor(page, end => window.bivakWords.told.some(text => text.endsWith(end)) &&
                                    window.bivakTestHook.player.waker, 120000, `a page ending in ${end} told`, end);
  await toldEnding('Mařence');
  await page.evaluate(() => window.bivakTestHook.type('\n'));
  await toldEnding('Page 1/10');
  const words = await page.evaluate(() => window.bivakWords);
  assertToldOnceWhole(words, 'the slide show');
  assertEqual(words.told.slice(-1)[0].split('\n')[0].slice(0, 20), 'V jednom domě žili r', "the first page's caption, told");
  await page.close();
});

async function axeViolations(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map(({ id, nodes }) => `${id}: ${nodes.map(node => node.target.join(' ')).join(', ')}`);
}

test('axe finds nothing on the start page, at a prompt, on a graphics screen, at the end, on a phone', async context => {
  const { browser, url, problems } = context;
  const start = await openPage(browser, url, { problems });
  assertEqual(await axeViolations(start), [], 'the start page');
  await start.close();
  const prompt = await openAtPrompt(context, 'game', { keys: '\n\n' });
  assertEqual(await axeViolations(prompt), [], "the game's prompt");
  await prompt.evaluate(() => window.bivakTestHook.type('quit\n'));
  await waitFor(prompt, () => window.bivakTestHook.exitCode !== null, 10000, 'the end');
  assertEqual(await axeViolations(prompt), [], 'the end');
  await prompt.close();
  const teaser = await openPage(browser, programUrl(url, 'teaser', { keys: '\n\n\n\n\n\n' }), { problems });
  await waitFor(teaser, () => window.bivakTestHook.exitCode !== null, 60000, "the teaser's end");
  assertEqual(await axeViolations(teaser), [], "the teaser's screen");
  await teaser.close();
  if (!context.supports('phone emulation', 'puppeteer emulates a phone over CDP only')) return;
  const touch = await openAtPrompt(context, 'game', { keys: '\n\n', device: phone('Pixel 5', true) });
  await touch.tap('#view');
  await settled(touch);
  assertEqual(await axeViolations(touch), [], 'a phone sideways, in the text view');
  await touch.close();
});

test("the page's own message is Czech when a program's files cannot be loaded", async ({ browser, url, problems, expectProblems }) => {
  expectProblems(/teaser\.js|404/);  // the refused file is this test's own doing
  const page = await openPage(browser, 'about:blank', { problems });
  await page.setRequestInterception(true);
  page.on('request', request => (request.url().endsWith('/teaser.js') ? request.respond({ status: 404, body: '' })
                                                                       : request.continue()));
  await page.goto(programUrl(url, 'teaser'));
  await waitFor(page, () => window.bivakTestHook.failure !== null, 10000, 'the failure');
  const status = await page.$eval('#status', status => status.textContent);
  assertEqual(status, 'Program nejde spustit: soubor teaser.js tohoto vydání stránky se nepodařilo načíst; načtěte stránku znovu.', 'the message');
  await page.close();
});

// A page whose requests for files ending in one of `names` the host answers 404 while `refusing()`.
async function openRefusing(browser, problems, address, names, refusing = () => true) {
  const page = await openPage(browser, 'about:blank', { problems });
  await page.setRequestInterception(true);
  page.on('request', request => {
    const file = new URL(request.url()).pathname.split('/').at(-1);
    if (names.includes(file) && refusing()) request.respond({ status: 404, body: '' });
    else request.continue();
  });
  await page.goto(address);
  return page;
}

test("a file of the page's own that does not arrive: the first script says so in the page's language, and its button loads the page again", async ({ browser, url, problems, expectProblems }) => {
  expectProblems(/page\.js|bivak\.css|404/);  // the refused files are this test's own doing
  const cases = [
    // [file refused, address, the message's words, the button's]
    ['page.js', url, 'nepřišel její soubor page.js', 'Načíst znovu'],
    ['page.js', `${url}?lang=en`, 'its file page.js did not arrive', 'Load again'],
    ['bivak.css', programUrl(url, 'game', { keys: '\n\nquit\n' }), 'nepřišel její soubor bivak.css', 'Načíst znovu'],
  ];
  for (const [file, address, said, button] of cases) {
    let refusing = true;
    // A context of its own: the page the button brings has a service worker keep the site.
    const context = await browser.browser().createBrowserContext();
    const page = await openRefusing(context, problems, address, [file], () => refusing);
    await waitFor(page, () => document.getElementById('trouble') !== null, 10000, `the message for ${file}`);
    const trouble = await page.$eval('#trouble', box => ({ role: box.getAttribute('role'), text: box.querySelector('p').textContent,
                                                           button: box.querySelector('button').textContent,
                                                           focused: document.activeElement === box.querySelector('button') }));
    assert(trouble.text.includes(said), `the message for ${file}: ${trouble.text}`);
    // Without its script the page has nothing else to offer: the button takes the focus.
    assertEqual([trouble.role, trouble.button, trouble.focused || file !== 'page.js'], ['alert', button, true],
                `the message for ${file}: its role and button`);
    // The host has the file again: the button brings the page.
    refusing = false;
    await Promise.all([page.waitForNavigation(), page.click('#trouble button')]);
    await waitFor(page, () => !document.getElementById('start').hidden || !document.getElementById('player').hidden, 10000,
                  `the page after the button (${file})`);
    assertEqual(await page.$('#trouble'), null, `the message after the button (${file})`);
    await context.close();
  }
});

test('drive C:\'s code that does not arrive: the start page says so, lives on and keeps the site for offline visits; the installer says why it cannot start', async ({ browser, url, problems, expectProblems }) => {
  expectProblems(/disk\.js|404/);  // the refused file is this test's own doing
  // The installer first: once the start page has had the worker keep the site, disk.js comes from it.
  const installer = await openRefusing(browser, problems, programUrl(url, 'installer'), ['disk.js']);
  await waitFor(installer, () => window.bivakTestHook?.failure !== null && window.bivakTestHook?.failure !== undefined, 10000, 'the failure');
  assert((await installer.$eval('#status', status => status.textContent)).includes('disk.js'),
         'the installer\'s page does not say which file failed');
  await installer.close();
  const start = await openRefusing(browser, problems, url, ['disk.js']);
  await waitFor(start, () => document.getElementById('trouble') !== null, 10000, 'the message');
  assert((await start.$eval('#trouble p', text => text.textContent)).includes('disk.js'), 'the message does not name disk.js');
  assertEqual(await start.evaluate(() => document.getElementById('start').hidden), false, 'the start page shown');
  await waitFor(start, () => navigator.serviceWorker.getRegistration().then(registration => registration !== undefined), 10000,
                'the service worker registered');
  await start.close();
});

test("Lighthouse: the start page has a description, and its largest picture is not loaded lazily", async ({ browser, url, supports }) => {
  if (!supports('Lighthouse', 'it drives Chromium only')) return;
  const { default: lighthouse } = await import('lighthouse');
  const page = await browser.newPage();
  const result = await lighthouse(url, { output: 'json', logLevel: 'error', onlyAudits: ['meta-description', 'lcp-lazy-loaded'],
                                         formFactor: 'mobile', screenEmulation: { disabled: true } }, undefined, page);
  const audits = result.lhr.audits;
  for (const id of ['meta-description', 'lcp-lazy-loaded'])
    assert(audits[id] && audits[id].score === 1, `Lighthouse's ${id}: ${JSON.stringify(audits[id]?.details ?? audits[id])}`);
  await page.close();
});

await runAgainstSite(runner);
