// New builds on a plain static host (no cache headers, files dated hours back, as after a
// deploy), the site under a path of its own: a returning player gets the new build on the next
// visit, only ever one build's files together, and a page whose own files fail says so.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  Runner, assert, assertEqual, build, launchBrowser, openPage, programUrl, site, sleep, source,
  waitFor, waitForEnd,
} from './support.mjs';

const runner = new Runner();
const test = runner.test.bind(runner);
const subPath = 'games/bivak/';
const hoursBack = 5;

// Another build of the same files: the site's own layout step with a salt that changes the
// build's identifier, as a change to any file would.
function makeBuild(salt, folder) {
  const run = spawnSync('cmake', [`-DFILES_DIR=${path.join(build, 'build-files')}`, `-DPAGE=${path.join(source, 'web', 'page')}`,
                                  `-DSITE=${folder}`, `-DSALT=${salt}`, '-P', path.join(source, 'web', 'site_stamp.cmake')],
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
// folder a link, switched), every build's files dated alike, hours back, as a host that keeps
// the dates of a zip's or a reproducible build's files would serve them.
const deployedAt = new Date(Date.now() - hoursBack * 3600 * 1000);
let deploys = 0;
function deploy(from, to) {
  const live = to.replace(/\/$/, '');
  const copy = `${live}-deploy-${++deploys}`;
  fs.mkdirSync(path.dirname(copy), { recursive: true });
  fs.cpSync(from, copy, { recursive: true });
  dateBack(copy, deployedAt);
  const link = `${copy}.link`;
  fs.symlinkSync(path.basename(copy), link);
  fs.renameSync(link, live);
}

async function serve(root) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', root, String(port)],
                       { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/${subPath}`;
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

const browser = await launchBrowser();
let failed = 0;
try {
  failed = await runner.run({ browser, url: '' });
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
