// What the browser tests share: the served site, headless Chromium or Firefox, the page's test
// hook, and the native programs run headless for the same keys.
import { spawn, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const build = process.env.BIVAK_WEB_BUILD_DIR;
export const source = process.env.BIVAK_SOURCE_DIR;
export const site = path.join(build, 'site');
export const native = path.join(build, 'native');

// ---- The site, served as scripts/web serves it ----

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

export async function serveSite() {
  const port = await freePort();
  const server = spawn('python3', [path.join(source, 'web', 'serve.py'), String(port), site],
                       { stdio: ['ignore', 'ignore', 'ignore'] });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try { await fetch(url); return { url, stop: () => server.kill() }; } catch { await sleep(50); }
  }
  server.kill();
  throw new Error('the site could not be served');
}

export function sleep(ms) { return new Promise(resolve => setTimeout(resolve, ms)); }

// The languages shipped besides Czech, in the order of po/LINGUAS: those whose catalogue is
// complete, as msgcmp judges it (cmake/languages.cmake); the others are on trial.
export function shippedLanguages() {
  const po = path.join(source, 'po');
  return fs.readFileSync(path.join(po, 'LINGUAS'), 'utf8').split('\n').map(line => line.trim())
    .filter(line => /^[a-z_]+$/.test(line))
    .filter(code => spawnSync('msgcmp', [path.join(po, `${code}.po`), path.join(po, 'bivak.pot')], { stdio: 'ignore' }).status === 0);
}

// The entries of a catalogue (po/NAME, the template bivak.pot too): {context, czech, text}, as
// msgfmt reads them (obsolete entries and the header left out).
export function catalogueEntries(name) {
  const entries = [];
  let entry = null, field = null;
  const unquote = quoted => JSON.parse(quoted.replace(/\\t/g, '\\u0009'));
  for (const line of fs.readFileSync(path.join(source, 'po', name), 'utf8').split('\n')) {
    const keyword = /^(msgctxt|msgid|msgstr) (".*")$/.exec(line);
    if (keyword) {
      if (keyword[1] === 'msgctxt' || (keyword[1] === 'msgid' && field !== 'context')) {
        if (entry) entries.push(entry);
        entry = { context: '', czech: '', text: '' };
      }
      field = { msgctxt: 'context', msgid: 'czech', msgstr: 'text' }[keyword[1]];
      entry[field] = unquote(keyword[2]);
    } else if (line.startsWith('"') && entry && field) {
      entry[field] += unquote(line);
    } else if (line.trim() === '') {
      field = null;
    }
  }
  if (entry) entries.push(entry);
  return entries.filter(({ czech }) => czech !== '');
}

// ---- The browser: Chromium (over CDP) or Firefox (over WebDriver BiDi) ----

export const browserName = process.env.BIVAK_BROWSER || 'chromium';
if (browserName !== 'chromium' && browserName !== 'firefox') {
  console.error(`BIVAK_BROWSER must be chromium or firefox, not '${browserName}'`);
  process.exit(2);
}

// `userDataDir`: a profile of its own, kept between launches (each launch a new session of the
// same browser); else a fresh one.
export async function launchBrowser({ userDataDir } = {}) {
  if (browserName === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', executablePath: process.env.BIVAK_FIREFOX || '/usr/bin/firefox-esr', headless: true, userDataDir,
      // Sound into a stand-in output, silent: a test machine often has no sound device, and
      // without one Firefox never lets an audio context run.
      extraPrefsFirefox: { 'media.cubeb.force_mock_context': true, 'media.volume_scale': '0.0' },
      args: ['-remote-allow-system-access'],  // for the browser's own console, below
    });
  }
  // Sound only once the page has had a gesture, as a player's Chromium allows it (a headless one
  // would allow it at once).
  const args = ['--mute-audio', '--autoplay-policy=document-user-activation-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.BIVAK_CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir,
  });
}

// Firefox says more about a page in its own console than WebDriver BiDi passes on (which is the
// page's console calls and uncaught errors): a sound kept from starting, a bad manifest, a
// script's mistakes. Its errors and warnings about `site` since `sinceMs`, read from the
// browser's console service; none in Chromium, whose driver passes on all of them.
export async function browserConsoleProblems(browser, site, sinceMs) {
  if (browserName !== 'firefox') return [];
  const { connection } = browser;
  const { result: { contexts } } = await connection.send('browsingContext.getTree', { 'moz:scope': 'chrome', maxDepth: 0 });
  const expression = `JSON.stringify(Services.console.getMessageArray()
    .filter(m => m instanceof Ci.nsIScriptError && !(m.flags & Ci.nsIScriptError.infoFlag) && m.timeStamp >= ${sinceMs})
    .map(m => ({ warning: Boolean(m.flags & Ci.nsIScriptError.warningFlag), source: m.sourceName, text: m.errorMessage })))`;
  const { result } = await connection.send('script.evaluate',
                                           { expression, target: { context: contexts[0].context }, awaitPromise: false });
  if (result.type !== 'success') throw new Error(`the browser's console could not be read: ${JSON.stringify(result)}`);
  return JSON.parse(result.result.value)
    .filter(({ source, text }) => source.startsWith(site) || text.includes(site))
    // Firefox stops whatever script a tab being closed is running and says so (its slow-script
    // limit is off under puppeteer, so nothing else gives this); the tests close their tabs.
    .filter(({ text }) => !text.startsWith('Script terminated by timeout'))
    .map(({ warning, source, text }) => `browser console ${warning ? 'warning' : 'error'}: ${source}: ${text}`);
}

// A failed load's console message names only the status; its location names the file.
function resourceOf(message) {
  const where = message.location()?.url;
  return where && message.text().startsWith('Failed to load resource') ? ` (${where})` : '';
}

// A page that records every console error and warning (each one fails the test).
export async function openPage(browser, url, { viewport = { width: 1400, height: 1000 }, problems }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', message => {
    if (message.type() === 'error' || message.type() === 'warn' || message.type() === 'warning')
      problems.push(`${url}: console ${message.type()}: ${message.text()}${resourceOf(message)}`);
  });
  page.on('pageerror', error => problems.push(`${url}: page error: ${error.message}`));
  page.on('requestfailed', request => {
    if (!request.failure()?.errorText.includes('ERR_INTERNET_DISCONNECTED'))
      problems.push(`${url}: request failed: ${request.url()} ${request.failure()?.errorText}`);
  });
  await page.goto(url);
  return page;
}

// The address of a program run with the test hook, its keys typed ahead.
export function programUrl(base, program, { args = '', keys = '', drive = '', pace = true, lang = '' } = {}) {
  const query = new URLSearchParams({ program, test: '1' });
  if (!pace) query.set('pace', 'off');
  if (lang) query.set('lang', lang);
  if (args) query.set('args', args);
  if (drive) query.set('drive', drive);
  if (keys) query.set('keys', keys);
  return `${base}?${query}`;
}

export async function waitFor(page, predicate, timeoutMs, what, ...args) {
  try {
    await page.waitForFunction(predicate, { timeout: timeoutMs, polling: 50 }, ...args);
  } catch {
    const state = await page.evaluate(() => {
      const hook = window.bivakTestHook;
      return hook ? { snapshots: hook.digests.length, exitCode: hook.exitCode, failure: hook.failure } : 'no hook';
    });
    throw new Error(`${what} did not happen within ${timeoutMs} ms (${JSON.stringify(state)})`);
  }
}

export async function waitForEnd(page, timeoutMs = 60000) {
  await waitFor(page, () => window.bivakTestHook.exitCode !== null, timeoutMs, 'the end of the program');
  return page.evaluate(async () => ({
    exitCode: window.bivakTestHook.exitCode,
    snapshots: await window.bivakTestHook.snapshots(),
    speaker: window.bivakTestHook.speakerLog(),
  }));
}

// ---- The native programs, headless ----

// Raw RGBA of an 8-bit RGB or RGBA PNG, not interlaced (what the programs and the page write).
export function decodePng(bytes) {
  let offset = 8, width = 0, height = 0, channels = 3;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error('not an 8-bit RGB(A) PNG');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride), line = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? line[x - channels] : 0, up = previous[x];
      const upLeft = x >= channels ? previous[x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = left;
      else if (filter === 2) predictor = up;
      else if (filter === 3) predictor = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predictor = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[x] = (row[x] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      line.copy(rgba, (y * width + x) * 4, x * channels, x * channels + channels);
      if (channels === 3) rgba[(y * width + x) * 4 + 3] = 255;
    }
    [previous, line] = [line, previous];
  }
  return { width, height, rgba };
}

export function sha256(bytes) { return createHash('sha256').update(bytes).digest('hex'); }

// Runs a native program headless with `keys` on its standard input, in `cwd`: its snapshots
// (width, height, digest of the raw RGBA) and its speaker log.
export function runNative(program, { args = [], keys = '', cwd, env = {} }) {
  const records = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-native-'));
  const run = spawnSync(path.join(native, 'data', program), args, {
    cwd, input: keys, encoding: 'utf8', maxBuffer: 1 << 26,
    env: { ...process.env, ...env, BIVAK_DISPLAY: 'headless', BIVAK_SNAPSHOTS: path.join(records, 'snapshots'),
           BIVAK_SPEAKER_LOG: path.join(records, 'speaker.log') },
  });
  const folder = path.join(records, 'snapshots');
  const names = fs.existsSync(folder) ? fs.readdirSync(folder).sort() : [];
  const snapshots = names.map(name => {
    const { width, height, rgba } = decodePng(fs.readFileSync(path.join(folder, name)));
    return { width, height, sha256: sha256(rgba) };
  });
  const speakerFile = path.join(records, 'speaker.log');
  const speaker = fs.existsSync(speakerFile) ? fs.readFileSync(speakerFile, 'utf8') : '';
  fs.rmSync(records, { recursive: true, force: true });
  return { exitCode: run.status, transcript: run.stdout, errors: run.stderr, snapshots, speaker };
}

// The frequencies of a speaker log, in order ("MS HZ" lines): the clocks differ (real in the
// browser, virtual headless), the changes must not.
export function speakerChanges(log) {
  return log.split('\n').filter(line => line.trim() !== '').map(line => Number(line.split(' ')[1]));
}

// ---- A small runner: each test in turn, its failures listed, exit status 1 when any ----

// Runs `runner`'s tests against the built site, served here, in one browser; ends the process
// with 1 when any of them failed.
export async function runAgainstSite(runner) {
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

export class Runner {
  constructor() { this.tests = []; }
  test(name, body) { this.tests.push({ name, body }); }
  async run(context) {
    const only = process.env.BIVAK_WEB_TESTS ? process.env.BIVAK_WEB_TESTS.split(',') : null;
    let failed = 0;
    for (const { name, body } of this.tests) {
      if (only && !only.some(part => name.includes(part))) continue;
      const started = Date.now();
      const problems = [], notes = [];
      // What a test makes fail on purpose: the problems these patterns match are its own doing,
      // in the page's console or the browser's own.
      const explained = [];
      const expectProblems = pattern => explained.push(pattern);
      // What this browser's driver cannot do: the part of the test that needs it is left out, said why.
      const supports = (facility, why) => {
        if (browserName === 'chromium') return true;
        notes.push(`without ${facility} in ${browserName}: ${why}`);
        return false;
      };
      // Each test in a browser context of its own: no storage, disk or service worker shared;
      // downloads go to a folder of its own.
      const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-downloads-'));
      const browser = await context.browser.createBrowserContext({
        downloadBehavior: { policy: 'allow', downloadPath: downloads },
      });
      try {
        await body({ ...context, browser, problems, supports, downloads, expectProblems });
        problems.push(...await browserConsoleProblems(context.browser, context.url, started));
        const unexplained = problems.filter(problem => !explained.some(pattern => pattern.test(problem)));
        if (unexplained.length) throw new Error(unexplained.join('\n'));
        console.log(`ok   ${name} (${Date.now() - started} ms)`);
      } catch (error) {
        ++failed;
        console.log(`FAIL ${name} (${Date.now() - started} ms)\n     ${String(error.stack || error).replaceAll('\n', '\n     ')}`);
      } finally {
        notes.forEach(note => console.log(`     (${note})`));
        await browser.close();
        fs.rmSync(downloads, { recursive: true, force: true });
      }
    }
    return failed;
  }
}

export function assertEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}:\n  got      ${a.slice(0, 600)}\n  expected ${e.slice(0, 600)}`);
}

export function assert(condition, what) {
  if (!condition) throw new Error(what);
}
