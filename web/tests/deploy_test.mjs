// New builds on a plain static host (no cache headers, files dated back and dated alike, as after
// a deploy), the site at the host's root and under a path of its own: a returning player gets the
// new build on the next visit, each visit a new session of the browser, with a service worker and
// without; only ever one build's files together; a page of the old build still open keeps them;
// a host in the middle of a deploy never leaves a returning player without a game, and a first
// visitor with a message and a way to load the page again.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  Runner, assert, assertEqual, browserConsoleProblems, build, launchBrowser, openPage, programUrl, shippedLanguages, site,
  sleep, source, waitFor, waitForEnd,
} from './support.mjs';

const runner = new Runner();
const monthBack = new Date(Date.now() - 30 * 24 * 3600 * 1000);
const test = runner.test.bind(runner);
const subPath = 'games/bivak/';
const hoursBack = 5;

// Another build of the same files: the site's own layout step with a salt that changes the
// build's identifier, as a change to any file would.
function makeBuild(salt, folder) {
  const run = spawnSync('cmake', [`-DFILES_DIR=${path.join(build, 'build-files')}`, `-DPAGE=${path.join(source, 'web', 'page')}`,
                                  `-DSITE=${folder}`, `-DSALT=${salt}`, `-DFIRST_SCRIPT=${path.join(build, 'page-inline', 'first.js')}`,
                                  `-DLANGUAGES=${shippedLanguages().join(',')}`, '-P', path.join(source, 'web', 'site_stamp.cmake')],
                        { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`the build could not be laid out: ${run.stderr}`);
  for (const name of ['icon-192.png', 'icon-512.png']) fs.copyFileSync(path.join(site, name), path.join(folder, name));
  return fs.readFileSync(path.join(folder, 'build.txt'), 'utf8').trim();
}

function dateBack(folder, when) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) dateBack(file, when);
    fs.utimesSync(file, when, when);
  }
}

// Puts a build in the host's folder as a deploy does: the old files replaced at once (the site's
// folder a link, switched), every build's files dated alike, hours back (or `when`), as a host
// that keeps the dates of a zip's or a reproducible build's files would serve them. `leaveOut`:
// files and folders of the build not there (yet).
const deployedAt = new Date(Date.now() - hoursBack * 3600 * 1000);
let deploys = 0;
function deploy(from, to, { when = deployedAt, leaveOut = [] } = {}) {
  const live = to.replace(/\/$/, '');
  const copy = `${live}-deploy-${++deploys}`;
  fs.mkdirSync(path.dirname(copy), { recursive: true });
  fs.cpSync(from, copy, { recursive: true });
  for (const name of leaveOut) fs.rmSync(path.join(copy, name), { recursive: true, force: true });
  dateBack(copy, when);
  const link = `${copy}.link`;
  fs.symlinkSync(path.basename(copy), link);
  fs.renameSync(link, live);
}

async function serve(root, folder = subPath) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', root, String(port)],
                       { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/${folder}`;
  for (let i = 0; i < 100; ++i) {
    try { await fetch(url); return { url, stop: () => server.kill() }; } catch { await sleep(50); }
  }
  server.kill();
  throw new Error('the host could not be started');
}

// The build a page runs: the folder of its module script.
const pageBuild = page => page.evaluate(() => /\/b\/([^/]+)\//.exec(document.querySelector('script[type=module]').src)?.[1]);
const cacheNames = page => page.evaluate(() => caches.keys());

test('deploys: the next visit runs the new build, one build at a time; a build whose file fails says so', async ({ browser, problems }) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-deploy-'));
  const host = path.join(work, 'host'), live = path.join(host, subPath);
  let server = null;
  try {
    const first = makeBuild('first', path.join(work, 'first'));
    const second = makeBuild('second', path.join(work, 'second'));
    const third = makeBuild('third', path.join(work, 'third'));
    fs.rmSync(path.join(work, 'third', 'b', third, 'game.wasm'));  // a file that will not load
    assert(new Set([first, second, third]).size === 3, 'the builds have one identifier');
    deploy(path.join(work, 'first'), live);
    server = await serve(host);
    const { url } = server;

    // The first visit: the start page, the game, and the whole build kept by the service worker.
    const page = await openPage(browser, url, { problems });
    assertEqual(await pageBuild(page), first, 'the build of the first visit');
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await waitFor(page, name => caches.keys().then(names => names.includes(name)), 20000, 'the first build kept', `bivak-${first}`);

    // A deploy; the next visit.
    deploy(path.join(work, 'second'), live);
    const requested = [];
    page.on('request', request => { if (request.url().includes('/b/')) requested.push(request.url()); });
    await page.goto(programUrl(url, 'game', { keys: '\n\nquit\n' }));
    assertEqual(await pageBuild(page), second, 'the build of the visit after the deploy');
    assertEqual((await waitForEnd(page)).exitCode, 0, "the new build's game");
    const others = requested.filter(address => !address.includes(`/b/${second}/`));
    assertEqual(others, [], "files of another build fetched by the new build's page");
    await page.goto(url);  // the start page, where the new build's worker is taken in
    assertEqual(await pageBuild(page), second, 'the start page after the deploy');
    await waitFor(page, name => caches.keys().then(names => names.length === 1 && names[0] === name), 20000,
                  'only the new build kept', `bivak-${second}`);
    await page.reload();
    assertEqual(await pageBuild(page), second, 'the build after a reload');

    // A deploy one of whose files fails to load: the page of that build says so, runs nothing.
    deploy(path.join(work, 'third'), live);
    const failing = [];
    const broken = await openPage(browser, 'about:blank', { problems: failing });
    await broken.goto(programUrl(url, 'game', { keys: '\n\nquit\n' }));
    assertEqual(await pageBuild(broken), third, 'the build after the third deploy');
    await waitFor(broken, () => document.getElementById('status').textContent !== '', 20000, 'a message');
    const status = await broken.$eval('#status', element => element.textContent);
    assert(status.includes('game.wasm') && status.includes('nepodařilo načíst'), `not said in Czech which file failed: ${status}`);
    assertEqual(await broken.evaluate(() => window.bivakTestHook.digests.length), 0, 'a program ran all the same');
    problems.push(...failing.filter(problem => !/404|File not found|game\.wasm/i.test(problem)));
    assertEqual(await cacheNames(broken), [`bivak-${second}`], 'the caches beside a build that could not be kept whole');
    await broken.close();
    await page.close();
  } finally {
    server?.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// ---- Real builds, each visit a new session ----

// A real build of the site from a copy of the sources with a change of the page's, as a new
// release is: its files differ from this build's, its folder has another name. Made once.
let changedSite = null;
function buildChangedSite(work) {
  if (changedSite) return changedSite;
  const copy = path.join(work, 'changed-source'), folder = path.join(work, 'changed-build');
  // The files git knows, or outside a checkout every file but the build folders at the top.
  const listed = spawnSync('git', ['-C', source, 'ls-files', '-z', '--cached', '--others', '--exclude-standard'],
                           { encoding: 'utf8', maxBuffer: 1 << 26 });
  if (listed.status === 0) {
    for (const name of listed.stdout.split('\0').filter(Boolean)) {
      const from = path.join(source, name);
      if (!fs.existsSync(from) || fs.statSync(from).isDirectory()) continue;  // removed, or a submodule
      fs.mkdirSync(path.dirname(path.join(copy, name)), { recursive: true });
      fs.copyFileSync(from, path.join(copy, name));
    }
  } else {
    const top = name => path.relative(source, name).split(path.sep)[0];
    fs.cpSync(source, copy, { recursive: true, filter: name => !/^(build|\.git$)/.test(top(name)) });
  }
  fs.appendFileSync(path.join(copy, 'web', 'page', 'bivak.css'), '\n#start h1 { letter-spacing: .05em; }\n');
  const env = { ...process.env, NODE_PATH: [process.env.NODE_PATH, '/usr/share/nodejs'].filter(Boolean).join(':') };
  const jobs = String(Math.min(8, os.availableParallelism?.() ?? 4));
  for (const command of [['emcmake', 'cmake', '-S', copy, '-B', folder, '-DCMAKE_BUILD_TYPE=Release', '-DBIVAK_WEB=ON',
                          `-DBIVAK_HOST_BUILD=${path.join(build, 'native')}`],
                         ['cmake', '--build', folder, '--target', 'site', '-j', jobs]]) {
    const run = spawnSync(command[0], command.slice(1), { encoding: 'utf8', env, maxBuffer: 1 << 28 });
    if (run.status !== 0) throw new Error(`${command.join(' ')} failed:\n${(run.stdout + run.stderr).slice(-3000)}`);
  }
  changedSite = { site: path.join(folder, 'site'), files: path.join(folder, 'build-files') };
  return changedSite;
}
const buildOf = folder => fs.readFileSync(path.join(folder, 'build.txt'), 'utf8').trim();

// One visit, in a new session of the browser whose profile is `profile`: the page at `address`
// once it has settled (a program's run to its end), what it says of itself, and every problem
// it had. `serviceWorkers` false: a browser that offers none.
async function visit(profile, address, { problems, serviceWorkers = true, program = false }) {
  const browser = await launchBrowser({ userDataDir: profile });
  const since = Date.now();
  try {
    const page = await openPage(browser, 'about:blank', { problems });
    if (!serviceWorkers) await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
    const requested = [];
    page.on('request', request => requested.push(request.url()));
    await page.goto(address);
    await settledPage(page);
    const seen = { build: await pageBuild(page), trouble: await page.evaluate(() => document.getElementById('trouble')?.textContent ?? null) };
    if (program) seen.exitCode = (await waitForEnd(page)).exitCode;
    else await waitFor(page, () => !document.getElementById('start').hidden, 10000, 'the start page');
    seen.builds = [...new Set(requested.map(address => /\/b\/([0-9a-f]{12})\//.exec(address)?.[1]).filter(Boolean))];
    await page.close();
    return seen;
  } finally {
    problems.push(...await browserConsoleProblems(browser, address.replace(/\?.*$/, ''), since));
    await browser.close();
  }
}

// A page that finds itself older than the host's loads the host's, once: the page that stays,
// once it shows something and has stood for a moment.
async function settledPage(page) {
  let last = null, same = 0;
  for (let polls = 0; polls < 100 && same < 4; ++polls) {
    await sleep(250);
    const now = await page.evaluate(() => `${location.href} ${document.readyState} ${
      !document.getElementById('start').hidden || !document.getElementById('player').hidden ||
      document.getElementById('trouble') !== null}`).catch(() => null);
    same = now !== null && now === last && now.endsWith(' complete true') ? same + 1 : 0;
    last = now;
  }
  if (same < 4) throw new Error(`the page did not settle: ${last}`);
}

// The build's worker has kept it whole (with the test hook, which a test's visit fetches).
async function keptWhole(profile, url, name, problems, { alone = false } = {}) {
  const browser = await launchBrowser({ userDataDir: profile });
  try {
    const page = await openPage(browser, `${url}?test=1`, { problems });
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await waitFor(page, (name, alone) => caches.keys().then(names => names.includes(name) && (!alone || names.length === 1)),
                  30000, alone ? 'the build kept alone' : 'the build kept', `bivak-${name}`, alone);
    await page.close();
  } finally {
    await browser.close();
  }
}

for (const [where, folder] of [['at the host\'s root', ''], ['under a path of its own', subPath]]) {
  for (const serviceWorkers of [true, false]) {
    const how = serviceWorkers ? 'with a service worker' : 'in a browser without service workers';
    test(`a real new build, every file dated a month back and alike, ${where}, ${how}: every later visit in a new session shows it, and its game starts`, async ({ problems, expectProblems }) => {
      // An old page that loads the new one stops what it was fetching.
      if (!serviceWorkers) expectProblems(/request failed: .* (NS_BINDING_ABORTED|net::ERR_ABORTED)$/);
      const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-release-'));
      let server = null;
      try {
        const second = buildChangedSite(path.join(os.tmpdir(), 'bivak-changed-build'));
        const [one, two] = [buildOf(site), buildOf(second.site)];
        assert(one !== two, 'the changed build has the same identifier');
        // Firefox says so of each of the old page's modules it stopped.
        if (!serviceWorkers) expectProblems(new RegExp(`Loading failed for the module with source “[^”]*/b/${one}/[^/”]+”`));
        const host = path.join(work, 'host'), live = path.join(host, folder || 'site');
        deploy(site, live, { when: monthBack });
        server = await serve(folder ? host : live, folder);
        const { url } = server;
        const profile = path.join(work, 'profile');
        const options = { problems, serviceWorkers };
        // Two visits of the first build: the start page, the game (kept by the worker, or by the
        // HTTP cache, fresh for days by the files' date).
        assertEqual((await visit(profile, url, options)).build, one, 'the first visit');
        if (serviceWorkers) await keptWhole(profile, url, one, problems);
        const game = programUrl(url, 'game', { keys: '\n\nquit\n' });
        assertEqual(await visit(profile, game, { ...options, program: true }).then(({ build, exitCode }) => [build, exitCode]),
                    [one, 0], 'the second visit, the game');
        deploy(second.site, live, { when: monthBack });
        for (const [what, address, program] of [['start page', url, false], ['game', game, true], ['start page', url, false],
                                                ['game', game, true]]) {
          const seen = await visit(profile, address, { ...options, program });
          assertEqual([seen.build, seen.trouble], [two, null], `a later visit (${what}): its build and a message`);
          if (program) assertEqual(seen.exitCode, 0, `a later visit (${what}): the game's end`);
          // Without a worker the old page may come from the HTTP cache first, and load the new one.
          assertEqual(seen.builds.filter(build => build !== two && (serviceWorkers || build !== one)), [],
                      `a later visit (${what}): other builds' files`);
        }
        // In the end the worker holds the new build alone.
        if (serviceWorkers) await keptWhole(profile, url, two, problems, { alone: true });
      } finally {
        server?.stop();
        fs.rmSync(work, { recursive: true, force: true });
      }
    });
  }
}

test('a page of the old build still open keeps its build\'s files for its game after the new build\'s worker took over, and they go with it', async ({ browser, problems }) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-open-'));
  let server = null;
  try {
    const second = buildChangedSite(path.join(os.tmpdir(), 'bivak-changed-build'));
    const [one, two] = [buildOf(site), buildOf(second.site)];
    const live = path.join(work, 'host', 'site');
    deploy(site, live, { when: monthBack });
    server = await serve(live, '');
    const { url } = server;
    const old = await openPage(browser, `${url}?test=1`, { problems });
    await old.evaluate(async () => { await navigator.serviceWorker.ready; });
    await waitFor(old, name => caches.keys().then(names => names.includes(name)), 30000, 'the first build kept', `bivak-${one}`);
    deploy(second.site, live, { when: monthBack });
    const fresh = await openPage(browser, url, { problems });
    assertEqual(await pageBuild(fresh), two, 'the new page');
    await waitFor(fresh, build => navigator.serviceWorker.controller?.scriptURL.includes(build) &&
                  caches.keys().then(names => names.includes(`bivak-${build}`)), 30000, "the new build's worker in charge", two);
    assertEqual((await cacheNames(fresh)).sort(), [`bivak-${one}`, `bivak-${two}`].sort(), 'the builds kept while the old page is open');
    // The old page runs its game, from its own build's files (the host has them no more).
    const fetched = [];
    old.on('request', request => fetched.push(request.url()));
    await old.bringToFront();  // a tab behind another draws no frames, which a click waits for
    await old.click('.programs a[href="?program=game"]');
    await waitFor(old, () => window.bivakTestHook.player?.waker, 20000, "the old page's game");
    await old.evaluate(() => window.bivakTestHook.type('\n\nquit\n'));
    assertEqual((await waitForEnd(old)).exitCode, 0, "the old page's game");
    assert(fetched.some(address => address.includes(`/b/${one}/game.wasm`)), `the old page's game files: ${fetched}`);
    assertEqual(await old.evaluate(() => window.bivakTestHook.failure), null, "the old page's failure");
    await old.close();
    // Once it has gone (the browser lets go of its lock a moment after), a visit leaves only the
    // new build kept.
    const keptNow = () => fresh.evaluate(() => caches.keys());
    for (let visits = 0; visits < 20 && (await keptNow()).length > 1; ++visits) {
      await sleep(500);
      await fresh.reload();
    }
    assertEqual(await keptNow(), [`bivak-${two}`], 'the builds kept after the old page has gone');
    await fresh.close();
  } finally {
    server?.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('a host in the middle of a deploy, its new page there before its build: a returning player plays the build kept; a first visitor is told, and the button brings the new build once it is there', async ({ problems }) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bivak-swap-'));
  let server = null;
  try {
    const second = buildChangedSite(path.join(os.tmpdir(), 'bivak-changed-build'));
    const two = buildOf(second.site);
    // A third build: the second's files under another identifier.
    const third = path.join(work, 'third');
    const three = makeBuild('mid-swap', third);
    const live = path.join(work, 'host', 'site');
    deploy(second.site, live, { when: monthBack });
    server = await serve(live, '');
    const { url } = server;
    const profile = path.join(work, 'profile');
    const game = programUrl(url, 'game', { keys: '\n\nquit\n' });
    await keptWhole(profile, url, two, problems);
    // The new page and worker are there, its build's folder not yet, the old one gone.
    deploy(third, live, { when: monthBack, leaveOut: ['b'] });
    const returning = await visit(profile, game, { problems, program: true });
    assertEqual([returning.build, returning.exitCode, returning.trouble], [two, 0, null], 'a returning player: the build kept, its game');
    const failing = [];
    const first = await launchBrowser();
    try {
      const page = await openPage(first, game, { problems: failing });
      await waitFor(page, () => document.getElementById('trouble') !== null, 20000, "a first visitor's message");
      const said = await page.$eval('#trouble', box => [box.querySelector('p').textContent, box.querySelector('button').textContent]);
      assert(/page\.js|bivak\.css/.test(said[0]) && said[1] === 'Načíst znovu', `a first visitor's message: ${said}`);
      deploy(third, live, { when: monthBack });
      await Promise.all([page.waitForNavigation(), page.click('#trouble button')]);
      assertEqual(await pageBuild(page), three, 'the build after the button');
      assertEqual((await waitForEnd(page)).exitCode, 0, 'the game after the button');
      await page.close();
    } finally {
      // Every file of the build whose folder is not there yet fails, as the page says.
      const missing = problem => problem.includes(`/b/${three}/`) || /404|File not found/i.test(problem);
      problems.push(...failing.filter(problem => !missing(problem)));
      problems.push(...(await browserConsoleProblems(first, url, 0)).filter(problem => !missing(problem)));
      await first.close();
    }
  } finally {
    server?.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

const browser = await launchBrowser();
let failed = 0;
try {
  // Each test serves its own hosts; the browser's console is read for any of them.
  failed = await runner.run({ browser, url: 'http://127.0.0.1:' });
} finally {
  await browser.close();
  fs.rmSync(path.join(os.tmpdir(), 'bivak-changed-build'), { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
