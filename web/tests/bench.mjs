// Figures of the browser edition for bench/run, printed as one JSON object: bytes before the
// game's first frame, time to the title on the screen and to that frame (also under a phone's
// throttling) and the processor time of a tab at the prompt (medians of
// BIVAK_WEB_ROUNDS rounds), the slide show's computation against native (below).
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import zlib from 'node:zlib';
import {
  launchBrowser, native, programUrl, serveSite, site, sleep, waitFor,
} from './support.mjs';
import { spellWinRoute as route } from './routes.mjs';

const rounds = Number(process.env.BIVAK_WEB_ROUNDS || 3);
const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Bytes as a static server sends them compressed (gzip), for the files the page fetched.
function compressedSize(url) {
  const name = decodeURIComponent(new URL(url).pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, name);
  return fs.existsSync(file) ? zlib.gzipSync(fs.readFileSync(file), { level: 6 }).length : 0;
}

// Lighthouse's mobile throttling: a slow 4G network (150 ms round trip, 1.6 Mbit/s down,
// 750 kbit/s up) and a processor four times slower.
async function throttle(page) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6 * 1024 * 1024 / 8, uploadThroughput: 750 * 1024 / 8,
  });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

// A fresh visit to the game: the files fetched until the title is on the canvas, and when.
async function toTitle(browser, url, throttled = false) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (throttled) await throttle(page);
  const fetched = [];
  page.on('response', response => fetched.push({ url: response.url(), at: Date.now() }));
  const started = Date.now();
  await page.goto(programUrl(url, 'game'));
  await waitFor(page, () => window.bivakTestHook && window.bivakTestHook.firstFrameMs !== null, 20000, 'the title');
  // The title on the screen: the build's picture of it or the game's own frame, whichever came
  // first; and the game's own first frame, until which the bytes count.
  const { shownMs, titleMs } = await page.evaluate(() => ({
    shownMs: performance.getEntriesByName('bivak-title-shown')[0]?.startTime ?? null,
    titleMs: window.bivakTestHook.firstFrameMs,
  }));
  const titleAt = started + titleMs;
  // The test hook is fetched only by a test's visit, never a player's.
  const bytes = fetched.filter(entry => entry.at <= titleAt && !entry.url.endsWith('/test_hook.js'))
    .reduce((sum, entry) => sum + compressedSize(entry.url), 0);
  await context.close();
  return { shownMs, titleMs, bytes };
}

// The game's computation: games along the winning route through the slide show, headless.
// The first ten, less a game that quits at once (the start of the process and, for
// WebAssembly, of Node), still run partly in the browser engine's first, quick compilation of
// each function; the next ten run on its optimised code, as in a tab that has played a while.
// The same build as the site's, under Node, against the native build.
const wins = count => {
  const one = [...route, ...Array(12).fill(''), 'a', ''];
  return `\n\n${[...Array(count).fill(one).flat(), 'quit'].map(line => `${line}\n`).join('')}`;
};

function runSeconds(command, args, keys) {
  const started = process.hrtime.bigint();
  const run = spawnSync(command, args, {
    cwd: path.join(native, 'data'), input: keys, maxBuffer: 1 << 28,
    env: { ...process.env, BIVAK_DISPLAY: 'headless' },
  });
  if (run.status !== 0) throw new Error(`${command} ended with ${run.status}: ${run.stderr}`);
  return Number(process.hrtime.bigint() - started) / 1e9;
}

// Runs of 0, 10 and 20 games, each build in turn, so that a slower spell of the machine falls
// on both. The computation is the same every time: whatever a run takes beyond its fastest is
// other work of the machine, so each length counts by its fastest run (the medians beside).
const computationRounds = Math.max(3 * rounds, 9);
const gameCounts = [0, 10, 20];
function computations(builds) {
  const seconds = builds.map(() => gameCounts.map(() => []));
  const keys = gameCounts.map(count => count === 0 ? '\n\nquit\n' : wins(count));
  for (let round = 0; round < computationRounds; ++round)
    builds.forEach(([command, args], b) =>
      keys.forEach((input, k) => seconds[b][k].push(runSeconds(command, args, input))));
  return seconds.map(byCount => {
    const fastest = byCount.map(runs => Math.min(...runs));
    const middle = byCount.map(median);
    return {
      first: fastest[1] - fastest[0], next: fastest[2] - fastest[1],
      nextMedian: middle[2] - middle[1],
    };
  });
}

const nodeGame = ['node', ['--no-experimental-fetch', path.join(path.dirname(site), 'bench', 'game_node.js')]];
const nativeGame = [path.join(native, 'data', 'game'), []];

// Processor time of every process of the browser, in clock ticks.
function browserTicks(pid) {
  let ticks = 0;
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone */ }
  }
  const ours = new Set([pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [child, { parent }] of children)
      if (ours.has(parent) && !ours.has(child)) { ours.add(child); grown = true; }
  }
  for (const member of ours) ticks += children.get(member)?.ticks ?? 0;
  return ticks;
}

// The browser's processor time over `ms` (share of one core) with its pages as they are.
async function shareOver(browser, ms = 10000) {
  const pid = browser.process().pid;
  const ticksPerSecond = Number(spawnSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).stdout) || 100;
  const before = browserTicks(pid), started = Date.now();
  await sleep(ms);
  return (browserTicks(pid) - before) / ticksPerSecond / ((Date.now() - started) / 1000);
}

// The browser's own pages (Chromium's headless browser keeps some for its interface) work in
// bursts now and then, a few percent of a core for some seconds: each state is measured over
// three windows, counted by their median.
async function steadyShare(browser) {
  const shares = [];
  for (let i = 0; i < 3; ++i) shares.push(await shareOver(browser));
  return median(shares);
}

// The game waiting at its first prompt, the tab in front: while the player is there (the
// cursor blinking, its typing field's caret too), then unattended, once the cursor rests 10 s
// after the last key or click (web/page/blink.js); then behind another tab (what remains is
// any polling); and an empty tab for comparison.
async function idleShares(browser, url) {
  const context = await browser.createBrowserContext();
  const empty = await context.newPage();
  await sleep(1000);
  const blank = await steadyShare(browser);
  const page = await context.newPage();
  await page.goto(programUrl(url, 'game', { keys: '\n\n' }));
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('Můžeš jít'), 30000, 'the prompt');
  await page.click('#screen');  // a player's click: the page then has its audio context
  await sleep(1000);
  const blinking = await shareOver(browser, 8000);
  await sleep(2000);
  const unattended = await steadyShare(browser);
  await empty.bringToFront();
  // The switch itself keeps the browser busy for several seconds, with any page behind (a
  // static page too): wait for it to settle.
  await sleep(15000);
  const behind = await steadyShare(browser);
  await context.close();
  return { blank, blinking, unattended, behind };
}

// The computation first, while no browser runs beside it: its processes, idle or not, share
// the machine's cores and caches, and they slow WebAssembly more than native, since its engine
// compiles and collects on threads of its own.
const [web, ours] = computations([nodeGame, nativeGame]);
const server = await serveSite();
const browser = await launchBrowser();
try {
  const visits = [];
  for (let i = 0; i <= rounds; ++i) visits.push(await toTitle(browser, server.url));
  visits.shift();  // the first warms the server's and the disk's caches
  const slowVisits = [];
  for (let i = 0; i < rounds; ++i) slowVisits.push(await toTitle(browser, server.url, true));
  const idle = [];
  for (let i = 0; i < Math.min(rounds, 3); ++i) idle.push(await idleShares(browser, server.url));
  console.log(JSON.stringify({
    bytes_before_title: median(visits.map(visit => visit.bytes)),
    seconds_to_title: median(visits.map(visit => visit.shownMs)) / 1000,
    seconds_to_title_throttled: median(slowVisits.map(visit => visit.shownMs)) / 1000,
    seconds_to_game_frame: median(visits.map(visit => visit.titleMs)) / 1000,
    seconds_to_game_frame_throttled: median(slowVisits.map(visit => visit.titleMs)) / 1000,
    slide_show_wasm_seconds: web.next,
    slide_show_native_seconds: ours.next,
    slide_show_median_wasm_seconds: web.nextMedian,
    slide_show_median_native_seconds: ours.nextMedian,
    slide_show_first_wasm_seconds: web.first,
    slide_show_first_native_seconds: ours.first,
    slide_show_runs: computationRounds,
    idle_share_blank: median(idle.map(shares => shares.blank)),
    idle_share_blinking: median(idle.map(shares => shares.blinking)),
    idle_share_unattended: median(idle.map(shares => shares.unattended)),
    idle_share_behind: median(idle.map(shares => shares.behind)),
  }));
} finally {
  await browser.close();
  server.stop();
}
