// Drive C: as the browser really keeps it: no IndexedDB at all (undefined, or refused with
// SecurityError), a browser whose storage is nearly full, a write the browser refuses after the
// program has counted on the room, and emptying C: while another tab has it.
import path from 'node:path';
import {
  Runner, assert, assertEqual, native, openPage, programUrl, runAgainstSite, runNative, sleep, waitFor, waitForEnd,
} from './support.mjs';

const runner = new Runner();
const test = runner.test.bind(runner);
const afterTitle = lines => `\n\n${lines.map(line => `${line}\n`).join('')}`;
const installKeys = '\n\x1bx1C:\\HRY\n\n';
const noStorage = 'neukládá žádné soubory';

// The ways a browser offers no IndexedDB, set up before the page's own scripts run.
const withoutIndexedDb = {
  undefined: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }),
  SecurityError: () => Object.defineProperty(window, 'indexedDB', {
    configurable: true, get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  }),
};

async function openWith(browser, problems, setUp, address) {
  const page = await openPage(browser, 'about:blank', { problems });
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.goto(address);
  return page;
}

const text = (page, id) => page.$eval(`#${id}`, element => element.textContent);

for (const [how, setUp] of Object.entries(withoutIndexedDb)) {
  test(`with indexedDB ${how}: the game and the teaser run as natively, the installer and the start page say that nothing is kept`, async ({ browser, url, problems }) => {
    for (const [program, keys] of [['game', afterTitle(['quit'])], ['teaser', '\n\n\n\n\n\n']]) {
      const page = await openWith(browser, problems, setUp, programUrl(url, program, { keys }));
      const web = await waitForEnd(page, 60000);
      const expected = runNative(program, { keys, cwd: path.join(native, 'data') });
      assertEqual(web.exitCode, expected.exitCode, `${program}: exit code`);
      assertEqual(web.snapshots, expected.snapshots, `${program}: snapshots`);
      assert(!(await text(page, 'status')).includes(noStorage), `${program} needs no storage, yet the page says it has none`);
      await page.close();
    }
    const installer = await openWith(browser, problems, setUp, programUrl(url, 'installer', { keys: installKeys, pace: false }));
    assert((await text(installer, 'status')).includes(noStorage), "the installer's page does not say that nothing is kept");
    assertEqual((await waitForEnd(installer)).exitCode, 0, "the installer's exit code (C: in memory)");
    assert((await text(installer, 'status')).includes(noStorage), 'at the end the page no longer says that nothing is kept');
    const start = await openWith(browser, problems, setUp, url);
    await waitFor(start, note => document.getElementById('disk-status').textContent.includes(note), 5000,
                  'the note on the start page', noStorage);
    assertEqual(await start.$eval('#installed-entry', entry => entry.hidden), true, 'an installed game offered');
    await start.close();
    await installer.close();
  });
}

// A page of the site with a quota of `bytes`, for as long as it stays open (the override ends
// with its session). No service worker: its cache would take a share of the quota at a moment of
// its own.
async function openWithQuota(browser, problems, url, bytes) {
  const page = await openPage(browser, 'about:blank', { problems });
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  const session = await page.createCDPSession();
  await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: bytes });
  return page;
}

const quotaCdpOnly = 'a quota is set for the site over CDP only';

test("a nearly full browser: C:'s free space is the room left, the installer says there is too little, and the page why and what to do", async ({ browser, url, problems, supports }) => {
  if (!supports('Storage.overrideQuotaForOrigin', quotaCdpOnly)) return;
  const page = await openWithQuota(browser, problems, url, 1024 * 1024);
  await page.goto(programUrl(url, 'installer', { keys: '\n\x1bx1C:\\HRY\n', pace: false }));
  await waitFor(page, () => document.getElementById('transcript').textContent.includes('málo místa'), 15000,
                'the message of a full disk');
  const status = await text(page, 'status');
  for (const words of ['místo, které stránce dává prohlížeč', 'MB', 'uvolněte v prohlížeči místo', 'vymažte disk C:'])
    assert(status.includes(words), `"${words}" is not in what the page says: ${status}`);
  // Room for all of C:: nothing to say but the end.
  const roomy = await openWithQuota(browser, problems, url, 256 * 1024 * 1024);
  await roomy.goto(programUrl(url, 'installer', { keys: installKeys, pace: false }));
  assertEqual((await waitForEnd(roomy)).exitCode, 0, "the installer's exit code with room");
  assertEqual(await text(roomy, 'status'), 'Konec.', 'what the page says with room for C:');
  await roomy.close();
  await page.close();
});

// Fills what the browser keeps for the site (another database, as another tab of the site could),
// until it refuses even a small record.
function fillStorage(page) {
  return page.evaluate(() => new Promise(resolve => {
    const request = indexedDB.open('filler', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('records');
    request.onsuccess = () => {
      let key = 0;
      const put = size => {
        const record = new Uint8Array(size);  // random: zeros would be kept compressed
        for (let at = 0; at < size; at += 65536) crypto.getRandomValues(record.subarray(at, at + 65536));
        const transaction = request.result.transaction('records', 'readwrite');
        transaction.objectStore('records').put(record, key++);
        transaction.oncomplete = () => put(size);
        transaction.onabort = () => (size > 16384 ? put(size / 4) : resolve(key));
      };
      put(1 << 20);
    };
  }));
}

test('a write the browser refuses after the installer counted on the room is a failed copy, never a success; nothing is offered', async ({ browser, url, problems, supports }) => {
  if (!supports('Storage.overrideQuotaForOrigin', quotaCdpOnly)) return;
  const page = await openWithQuota(browser, problems, url, 4 * 1024 * 1024);  // room for the game
  await page.goto(programUrl(url, 'installer', { keys: '\n\x1bx1C:\\HRY', pace: false }));
  await waitFor(page, () => window.bivakTestHook?.player?.waker && window.bivakTestHook.player.keys.length === 0,
                15000, 'the prompt for the folder');
  await sleep(300);
  await fillStorage(page);
  await page.evaluate(() => window.bivakTestHook.type('\n\n'));
  const { exitCode } = await waitForEnd(page);
  const lines = await page.$$eval('#transcript p', paragraphs => paragraphs.map(p => p.textContent.trim()));
  assert(!lines.some(line => line.includes('úspěšně')), `a success was reported: ${lines.slice(-4).join(' | ')}`);
  assert(lines.some(line => line.startsWith('Chyba při kopírování souboru')), `no failed copy was reported: ${lines.slice(-4).join(' | ')}`);
  assert(exitCode !== 0, 'the installer ended as if it had succeeded');
  const status = await text(page, 'status');
  for (const words of ['Úložiště prohlížeče je plné', 'Uvolněte v prohlížeči místo', 'spusťte program znovu'])
    assert(status.includes(words), `"${words}" is not in what the page says: ${status}`);
  await page.goto(url);
  await sleep(300);
  assertEqual(await page.$eval('#installed-entry', entry => entry.hidden), true, 'an installed game offered');
  await page.close();
});

test('emptying C: while another tab has it says so and deletes nothing; no program waits for it; afterwards it empties', async ({ browser, url, problems }) => {
  const holder = await openPage(browser, programUrl(url, 'installer', { keys: '\n' }), { problems });
  await waitFor(holder, () => window.bivakTestHook?.player?.waker, 15000, "the installer's prompt");
  const start = await openPage(browser, url, { problems });
  await start.click('#empty-disk');
  await waitFor(start, () => document.getElementById('disk-status').textContent !== '', 5000, 'an answer');
  assert((await text(start, 'disk-status')).includes('jiné kartě'), `not told of the other tab: ${await text(start, 'disk-status')}`);
  // Meanwhile another program with C: starts at once.
  const other = await openPage(browser, programUrl(url, 'installer', { keys: '\n' }), { problems });
  await waitFor(other, () => window.bivakTestHook?.player?.waker, 15000, "a second installer's prompt");
  await other.close();
  await holder.close();
  await start.click('#empty-disk');
  await waitFor(start, () => document.getElementById('disk-status').textContent === 'Disk C: je prázdný.', 5000,
                'C: emptied once the other tabs are gone');
  const fresh = await openPage(browser, programUrl(url, 'installer', { keys: '\n' }), { problems });
  await waitFor(fresh, () => window.bivakTestHook?.player?.waker, 15000, 'an installer after the emptying');
  await fresh.close();
  await start.close();
});

await runAgainstSite(runner);
