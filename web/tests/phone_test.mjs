// The browser edition on phones (puppeteer's phone descriptors, upright and sideways): the screen
// fills the width, or most of the height with the key row beside it; sharp between whole
// multiples; the text view of a text screen, chosen, kept, and changed with the keyboard up.
import fs from 'node:fs';
import path from 'node:path';
import {
  Runner, assert, assertEqual, openPage, programUrl, runAgainstSite, sleep, source, waitFor,
} from './support.mjs';
import { keysRead, openAtPrompt, phone, phones, settled } from './page_support.mjs';

const runner = new Runner();
// Every test here emulates a phone, which puppeteer does over CDP only.
const test = (name, body) => runner.test(name, async context => {
  if (context.supports('phone emulation', 'puppeteer emulates a phone over CDP only')) await body(context);
});

runner.test('the fitting rule at its edges: two whole multiples and more, just below, one, below one; the keys beside only where that gains room', async () => {
  // The page's module as written (the site has it bundled into page.js), imported from its
  // text: outside a package that says so, an older Node takes a .js file for CommonJS.
  const fitCode = fs.readFileSync(path.join(source, 'web', 'page', 'fit.js'), 'utf8');
  const { fitScreen, keysBeside } =
    await import(`data:text/javascript;base64,${Buffer.from(fitCode).toString('base64')}`);
  const cases = [
    // room (CSS px), device pixel ratio: device width, whole multiple drawn before smoothing
    [[1280, 960, 1], { deviceWidth: 1280, prescale: 0 }],
    [[1400, 1000, 1], { deviceWidth: 1280, prescale: 0 }],
    [[1279, 960, 1], { deviceWidth: 1279, prescale: 2 }],
    [[427, 320, 3], { deviceWidth: 1280, prescale: 0 }],
    [[393, 800, 3], { deviceWidth: 1179, prescale: 2 }],
    [[412, 700, 2.625], { deviceWidth: 1081, prescale: 2 }],
    [[640, 480, 1], { deviceWidth: 640, prescale: 0 }],
    [[700, 480, 1], { deviceWidth: 640, prescale: 0 }],
    [[300, 480, 1], { deviceWidth: 300, prescale: 1 }],
    [[0, 0, 1], { deviceWidth: 4, prescale: 1 }],
    [[2000, 1000, 1.5], { deviceWidth: 1920, prescale: 0 }],
  ];
  for (const [[width, height, ratio], expected] of cases)
    assertEqual(fitScreen(width, height, ratio), expected, `${width} x ${height} CSS px at ${ratio}`);
  const layouts = [[851, 393, true], [844, 390, true], [393, 851, false], [1024, 768, false], [860, 190, true]];
  for (const [width, height, beside] of layouts)
    assertEqual(keysBeside(width, height, 16), beside, `keys beside in ${width} x ${height}`);
});

// Where the screen as shown, the key row and the bar lie, in CSS pixels, and how it is drawn.
function layout(page) {
  return page.evaluate(() => {
    const $ = id => document.getElementById(id);
    const box = element => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    const sharp = $('sharp');
    const shown = sharp.hidden ? $('canvas') : sharp;
    return {
      view: { width: innerWidth, height: innerHeight }, ratio: devicePixelRatio, screen: box($('screen')),
      canvas: box($('canvas')), shown: box(shown), keys: box($('touch-keys')), bar: box($('bar')),
      sharp: !sharp.hidden, sharpSize: [sharp.width, sharp.height], source: [$('canvas').width, $('canvas').height],
      rendering: getComputedStyle(shown).imageRendering,
    };
  });
}

// The sharp canvas holds the screen's pixels, each a whole square of `scale` x `scale`.
function sharpIsPrescaled(page, scale) {
  return page.evaluate(scale => {
    const source = document.getElementById('canvas'), sharp = document.getElementById('sharp');
    const from = source.getContext('2d').getImageData(0, 0, source.width, source.height).data;
    const to = sharp.getContext('2d').getImageData(0, 0, sharp.width, sharp.height).data;
    if (sharp.width !== source.width * scale || sharp.height !== source.height * scale) return false;
    for (let y = 0; y < sharp.height; y += 3)
      for (let x = 0; x < sharp.width; x += 5) {
        const a = (y * sharp.width + x) * 4, b = (Math.floor(y / scale) * source.width + Math.floor(x / scale)) * 4;
        if (to[a] !== from[b] || to[a + 1] !== from[b + 1] || to[a + 2] !== from[b + 2]) return false;
      }
    return true;
  }, scale);
}

for (const name of phones) {
  test(`${name}: upright the screen fills the width, sideways most of the height with the keys beside; sharp between whole multiples`, async context => {
    for (const landscape of [false, true]) {
      const what = `${name} ${landscape ? 'sideways' : 'upright'}`;
      const page = await openAtPrompt(context, 'game', { keys: '\n\n', device: phone(name, landscape) });
      await settled(page);
      const at = await layout(page);
      const { shown, view, ratio } = at;
      assert(Math.abs(shown.width * 3 - shown.height * 4) <= 2, `${what}: not 4:3: ${JSON.stringify(shown)}`);
      if (landscape) {
        assert(shown.height >= 0.8 * view.height, `${what}: the screen is ${shown.height} of ${view.height} px high`);
        assert(at.keys.left >= shown.right - 0.5 && at.bar.left >= shown.right - 0.5,
               `${what}: the key row and the bar are not beside the screen: ${JSON.stringify(at)}`);
      } else {
        assert(shown.width >= 0.99 * view.width, `${what}: the screen is ${shown.width} of ${view.width} px wide`);
        assert(at.keys.top >= shown.bottom - 0.5, `${what}: the key row is not below the screen`);
      }
      for (const part of ['keys', 'bar', 'shown'])
        assert(at[part].left >= -0.5 && at[part].right <= view.width + 0.5 && at[part].top >= -0.5 &&
               at[part].bottom <= view.height + 0.5, `${what}: the ${part} reach outside the page: ${JSON.stringify(at)}`);
      const scale = Math.min(at.screen.width * ratio / 640, at.screen.height * ratio / 480);
      if (scale >= 2) {
        assertEqual([at.sharp, at.rendering], [false, 'pixelated'], `${what}: a whole multiple, drawn pixelated`);
        assertEqual(Math.round(shown.width * ratio) % 640, 0, `${what}: a whole multiple of 640 device pixels`);
      } else {
        assertEqual([at.sharp, at.rendering], [true, 'auto'], `${what}: drawn sharp, its last step smoothed`);
        for (const side of ['left', 'top', 'width', 'height'])
          assert(Math.abs(at.canvas[side] - shown[side]) <= 1, `${what}: the sharp canvas is not over the canvas (${side})`);
        assert(await sharpIsPrescaled(page, Math.ceil(scale)), `${what}: the sharp canvas is not the screen ${Math.ceil(scale)} times`);
      }
      // The program's canvas still holds exactly the screen, and a tap still brings up the field.
      assertEqual(at.source, [640, 400], `${what}: the canvas's own size`);
      await page.tap('#canvas');
      assertEqual(await page.evaluate(() => document.activeElement.id), 'typing', `${what}: focus after a tap`);
      await page.close();
    }
  });
}

// Every control of the touch key row and the bar that is shown: its label and size in CSS px.
function touchTargets(page) {
  return page.$$eval('#touch-keys button, #bar button, #bar a', controls => controls
    .filter(control => control.getClientRects().length > 0)
    .map(control => {
      const { width, height } = control.getBoundingClientRect();
      return { label: control.getAttribute('aria-label') || control.textContent, width, height };
    }));
}

for (const name of phones) {
  test(`${name}: every touch key and control of the bar is at least 44 CSS px each way, upright and sideways; the row has a Backspace`, async context => {
    for (const landscape of [false, true]) {
      const what = `${name} ${landscape ? 'sideways' : 'upright'}`;
      const page = await openAtPrompt(context, 'game', { keys: '\n\n', device: phone(name, landscape) });
      await settled(page);
      const small = (await touchTargets(page)).filter(({ width, height }) => width < 44 - 0.01 || height < 44 - 0.01);
      assertEqual(small, [], `${what}: targets smaller than 44 CSS px`);
      // The layout still fits: the screen, the key row and the bar inside the page.
      const at = await layout(page);
      for (const part of ['keys', 'bar'])
        assert(at[part].top >= -0.5 && at[part].bottom <= at.view.height + 0.5 && at[part].right <= at.view.width + 0.5,
               `${what}: the ${part} reach outside the page: ${JSON.stringify(at)}`);
      await page.tap('#canvas');
      await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
      await page.keyboard.sendCharacter('s');
      await page.tap('#touch-keys button[data-key="Backspace"]');
      assertEqual(await keysRead(page, 2), [115, 8], `${what}: keys read for a letter and the Backspace button`);
      assertEqual(await page.$eval('#typing', field => field.value), '', `${what}: the typing field after the Backspace button`);
      await page.close();
    }
  });
}

test('full screen on a phone keeps the key row and the bar, whose button is pressed and the way back; keys still reach the game', async context => {
  for (const landscape of [false, true]) {
    const what = landscape ? 'sideways' : 'upright';
    const page = await openAtPrompt(context, 'game', { keys: '\n\n', device: phone('Pixel 5', landscape) });
    await page.tap('#full-screen');
    await waitFor(page, () => document.fullscreenElement !== null, 3000, `${what}: full screen`);
    await settled(page);
    const shown = await page.evaluate(() => ['touch-keys', 'bar', 'full-screen'].map(id => {
      const box = document.getElementById(id).getBoundingClientRect();
      return box.width > 0 && box.height > 0 && box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5;
    }));
    assertEqual(shown, [true, true, true], `${what}: the key row, the bar and its full-screen button in sight`);
    assertEqual(await page.$eval('#full-screen', button => button.getAttribute('aria-pressed')), 'true', `${what}: the button pressed`);
    await page.tap('#canvas');
    await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
    await page.tap('#touch-keys button[data-key="Enter"]');
    assertEqual(await keysRead(page, 1), [13], `${what}: the Enter button in full screen`);
    await page.tap('#full-screen');
    await waitFor(page, () => document.fullscreenElement === null &&
                  document.getElementById('full-screen').getAttribute('aria-pressed') === 'false', 3000,
                  `${what}: back from full screen, the button no longer pressed`);
    await page.close();
  }
});

test("a tap starts the game reached by its address, and its sound: the audio context made by the tap's click, a gesture, and running", async ({ browser, url, problems }) => {
  const page = await openPage(browser, 'about:blank', { problems });
  await page.emulate(phone('Pixel 5', false));
  // When the page makes its audio context, and whether a gesture allowed it then.
  await page.evaluateOnNewDocument(() => {
    const Made = window.AudioContext;
    window.AudioContext = class extends Made {
      constructor(...args) {
        super(...args);
        window.audioMade = { event: window.event?.type ?? null, allowed: navigator.userActivation?.isActive ?? null };
      }
    };
  });
  await page.goto(`${programUrl(url, 'game')}&begin=1`);
  // Nothing asked of the page before the tap: the driver's calls count as the player's gestures.
  await sleep(3000);
  await page.touchscreen.tap(200, 200);
  await waitFor(page, () => window.bivakTestHook.audio().state === 'running' && window.bivakTestHook.audio().blocksPlayed > 0,
                10000, "the title's tone playing");
  assertEqual(await page.evaluate(() => window.audioMade), { event: 'click', allowed: true },
              'the audio context made in a gesture that allows sound');
  await page.close();
});

// The text view's lines, its cursor's line, and how it is shown.
function textView(page) {
  return page.evaluate(() => {
    const view = document.getElementById('text-view');
    const cursor = document.getElementById('text-cursor');
    const firstSpan = view.querySelector('span');
    return {
      shown: !view.hidden && view.getBoundingClientRect().height > 0,
      canvasShown: getComputedStyle(document.getElementById('canvas')).visibility !== 'hidden',
      lines: [...view.querySelectorAll('p')].map(line => line.textContent.trimEnd()),
      cursorLine: cursor ? cursor.parentElement.textContent : null,
      fontSize: parseFloat(getComputedStyle(view).fontSize),
      overflows: view.scrollWidth > view.clientWidth,
      colour: firstSpan ? getComputedStyle(firstSpan).color : null,
      box: (({ top, bottom, left, right }) => ({ top, bottom, left, right }))(view.getBoundingClientRect()),
      pressed: document.getElementById('view').getAttribute('aria-pressed'),
    };
  });
}

test('the text view: the text screen as page text in its colours, wrapped at the width, with the typed line and the cursor; kept for the next visit', async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n', device: phone('Pixel 5', false) });
  assertEqual((await textView(page)).shown, false, 'the text view before it is chosen');
  await page.tap('#view');
  await settled(page);
  let view = await textView(page);
  assertEqual([view.shown, view.canvasShown, view.pressed], [true, false, 'true'], 'the text view chosen: shown, canvas hidden');
  // The location's description, which the screen broke at 80 columns, as one paragraph.
  assert(view.lines.includes('Stojíš na břehu řeky mezi nádhernými vzrostlými stromy. Na některých visí i ptačí budky, ' +
                             'občas dokonce i úspěšní podnikatelé.'), `the location is not in the text view: ${view.lines}`);
  assertEqual(view.lines.length, 24, "the text view's paragraphs and empty lines (the screen's 25 rows, two of them one paragraph)");
  assert(view.fontSize >= 16 && !view.overflows, `not readable or wider than the phone: ${JSON.stringify(view)}`);
  // Light grey, the console's normal colour, as the screen shows it.
  assertEqual(view.colour, 'rgb(170, 170, 170)', "the text's colour");
  // A refusal in light red, as the console writes it.
  await page.tap('#canvas');
  for (const character of 'xyz') await page.keyboard.sendCharacter(character);
  await page.tap('#touch-keys button[data-key="Enter"]');
  await waitFor(page, () => document.getElementById('text-view').textContent.includes('Tento příkaz neznám'), 5000,
                'the refusal in the text view');
  const refusal = await page.$$eval('#text-view span', spans => spans.filter(span => span.textContent.includes('Tento příkaz'))
    .map(span => getComputedStyle(span).color));
  assertEqual(refusal, ['rgb(255, 85, 85)'], "the refusal's colour");
  // The line being typed and the cursor after it.
  for (const character of 'sev') await page.keyboard.sendCharacter(character);
  await waitFor(page, () => document.getElementById('text-cursor')?.parentElement.textContent.includes('sev'), 5000,
                'the typed letters on the cursor line');
  view = await textView(page);
  assert(/sev\s?$/.test(view.cursorLine), `the cursor is not after the typed letters: "${view.cursorLine}"`);
  // Kept: the next visit starts in the text view.
  await page.reload();
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('Můžeš jít') &&
                window.bivakTestHook.player.waker, 30000, 'the prompt after a reload');
  view = await textView(page);
  assertEqual([view.shown, view.pressed], [true, 'true'], 'the text view after a reload');
  assert(view.lines.some(line => line.startsWith('Stojíš na břehu řeky')), `the location is not in the text view: ${view.lines}`);
  // Sideways, from the start: the screen's first line is in sight with the cursor's, though the
  // title's cursor stood lower.
  await page.emulate(phone('Pixel 5', true));
  await page.reload();
  await waitFor(page, () => document.getElementById('text-view').textContent.includes('Můžeš jít') &&
                window.bivakTestHook.player.waker, 30000, 'the prompt sideways');
  await settled(page);
  const inSight = await page.evaluate(() => {
    const view = document.getElementById('text-view').getBoundingClientRect();
    return ['#text-view p', '#text-cursor'].map(selector => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return box.top >= view.top - 0.5 && box.bottom <= view.bottom + 0.5;
    });
  });
  assertEqual(inSight, [true, true], "the first line and the cursor's in sight sideways");
  await page.close();
});

// A program's page on a phone (or in a window of `device.viewport`), the view (`text` or
// `canvas`) chosen before it starts.
async function openWithView({ browser, url, problems }, device, view, program) {
  const page = await openPage(browser, 'about:blank', { problems });
  if (device.userAgent) await page.emulate(device);
  else await page.setViewport(device.viewport);
  await page.goto(url);
  await page.evaluate(view => localStorage.setItem('bivak.view', view), view);
  await page.goto(programUrl(url, program, { keys: '' }));
  return page;
}

// A window as narrow as a phone: the text view wraps there as on one, in either browser.
runner.test("the text view: its button looks pressed while on; a paragraph the screen broke at 80 columns reads as one; text the blanks only centred is centred", async context => {
  // The title screen, and then a refusal and an ending in the boat: the play-again prompt.
  const page = await openWithView(context, { viewport: { width: 412, height: 800 } }, 'canvas', 'game');
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('ENTER') &&
                window.bivakTestHook.player.waker, 30000, "the title's text");
  const look = () => page.$eval('#view', button => {
    const style = getComputedStyle(button);
    return { pressed: button.getAttribute('aria-pressed'), colours: [style.backgroundColor] };
  });
  const off = await look();
  await page.click('#view');
  await settled(page);
  const on = await look();
  assertEqual([off.pressed, on.pressed], ['false', 'true'], 'the button pressed');
  assert(on.colours[0] !== off.colours[0], `the button looks the same on and off: ${JSON.stringify({ off, on })}`);
  const paragraphs = () => page.$$eval('#text-view p', lines => lines.map(line => ({
    text: line.textContent.trimEnd(), centred: getComputedStyle(line).textAlign === 'center',
  })).filter(line => line.text !== ''));
  const title = await paragraphs();
  const story = 'Po šťastném nalezení Vrbovcova multimetru mohla třída 3.D v klidu odjet na bivak do jistého tábora u ' +
                'řeky Sázavy. Po příjezdu se záhadně ztratil klíč od bazénu. Vy přicházíte do tábora jako detektiv ' +
                'Sherlock Clouseau a vaším úkolem je otevřít vstup do bazénu, na způsobu nezáleží.';
  assert(title.some(line => line.text.trim() === story && !line.centred), `the story is not one paragraph: ${JSON.stringify(title)}`);
  assert(title.some(line => line.text.startsWith('PS: ') && line.text.endsWith('stačí napsat pouze první písmeno.')),
         `the note is not one paragraph: ${JSON.stringify(title)}`);
  assertEqual(title.slice(0, 2), [{ text: 'JESTRABWARE  presents', centred: true }, { text: 'K V O R T  3, Bivak', centred: true }],
              "the title's two centred lines");
  await page.evaluate(() => window.bivakTestHook.type('\n\ns\npouzij xyz\npouzij clun\n'));
  await waitFor(page, () => document.getElementById('text-view').textContent.includes('Ano/Ne') &&
                window.bivakTestHook.player.waker, 30000, 'the play-again prompt');
  const prompt = (await paragraphs()).find(line => line.text.includes('Ano/Ne'));
  assertEqual(prompt, { text: 'Chceš hrát znovu?   Ano/Ne', centred: true }, 'the play-again prompt');
  const ending = (await paragraphs()).map(line => line.text);
  assert(ending.includes('Se člunem jsi doplul až do Hamburku, kde tě vylovili mexičtí celníci.'), `the ending's line: ${ending}`);
  await page.close();
});

test("a graphics screen shows the canvas with the text view chosen: the teaser's", async context => {
  const page = await openWithView(context, phone('iPhone 13', false), 'text', 'teaser');
  await waitFor(page, () => document.getElementById('canvas').height === 480 && window.bivakTestHook.player?.waker, 30000,
                "the teaser's screen");
  const view = await textView(page);
  assertEqual([view.shown, view.canvasShown, view.pressed], [false, true, 'true'], "on the teaser's screen");
  await page.close();
});

test('the view changes with the on-screen keyboard up: the field keeps the focus, the text view fits above the keyboard, keys still reach the game', async context => {
  for (const name of phones) {
    const device = phone(name, false);
    const page = await openAtPrompt(context, 'game', { keys: '\n\n', device });
    await page.tap('#canvas');
    // The keyboard as Chromium shows it with the page's viewport meta: the page gets shorter.
    await page.setViewport({ ...device.viewport, height: 420 });
    await settled(page);
    await page.tap('#view');
    await settled(page);
    assertEqual(await page.evaluate(() => document.activeElement.id), 'typing', `${name}: focus after the view button`);
    let view = await textView(page);
    assert(view.shown && view.box.bottom <= 420.5 && view.box.top >= -0.5, `${name}: the text view is not above the keyboard: ${JSON.stringify(view.box)}`);
    await page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
    await page.keyboard.sendCharacter('j');
    assertEqual(await keysRead(page, 1), [106], `${name}: the key read in the text view`);
    await waitFor(page, () => document.getElementById('text-cursor')?.parentElement.textContent.includes('j'), 5000,
                  `${name}: the letter in the text view`);
    // And back to the canvas, the keyboard still up.
    await page.tap('#view');
    await settled(page);
    view = await textView(page);
    assertEqual([view.shown, view.canvasShown, await page.evaluate(() => document.activeElement.id)], [false, true, 'typing'],
                `${name}: back to the canvas`);
    const canvas = await page.$eval('#canvas', canvas => canvas.getBoundingClientRect().bottom);
    assert(canvas <= 420.5, `${name}: the canvas is below the keyboard: ${canvas}`);
    await page.close();
  }
});

await runAgainstSite(runner);
