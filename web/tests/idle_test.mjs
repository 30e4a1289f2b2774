// An idle tab: the audio context is suspended once the speaker has been silent a moment and
// running again for the next tone, none of whose blocks is placed behind its clock; the cursor
// blinks on its beat while the player is there and rests once nobody is.
import {
  Runner, assert, assertEqual, openPage, runAgainstSite, sleep, waitFor,
} from './support.mjs';
import { openAtPrompt } from './page_support.mjs';

const runner = new Runner();
const test = runner.test.bind(runner);
const audio = page => page.evaluate(() => window.bivakTestHook.audio());

test('the audio context sleeps while the speaker is silent and wakes for the next tone, which plays whole', async ({ browser, url, problems }) => {
  const page = await openPage(browser, `${url}?test=1`, { problems });
  await page.click('.programs a[href="?program=game"]');  // the gesture that unlocks the sound
  await waitFor(page, () => window.bivakTestHook.audio().blocksPlayed > 0, 5000, 'the title tone playing');
  await page.evaluate(() => window.bivakTestHook.type('\n\nquit\n'));
  await waitFor(page, () => window.bivakTestHook.exitCode === 0, 30000, 'the end of the game');
  await waitFor(page, () => window.bivakTestHook.audio().state === 'suspended', 5000, 'the context suspended in the silence');
  const asleep = await audio(page);
  assert(asleep.suspensions >= 1, `the context was suspended ${asleep.suspensions} times`);
  await page.click('#again');  // the title again, with its tone
  await waitFor(page, before => window.bivakTestHook.audio().blocksPlayed > before + 5 &&
                                window.bivakTestHook.audio().state === 'running',
                5000, 'the next tone playing', asleep.blocksPlayed);
  assertEqual((await audio(page)).lateBlocks, 0, 'blocks placed behind the context\'s clock (cut off)');
  await page.close();
});

// The cursor's opacity each time it changes, from the page's clock.
async function watchCursor(page) {
  await page.evaluate(() => {
    const cursor = document.getElementById('cursor');
    window.cursorEdges = [];
    new MutationObserver(() => {
      const opacity = cursor.style.opacity;
      const edges = window.cursorEdges;
      if (edges.length === 0 || edges[edges.length - 1][1] !== opacity) edges.push([performance.now(), opacity]);
    }).observe(cursor, { attributes: true, attributeFilter: ['style'] });
  });
}
const edgesSince = (page, since) => page.evaluate(at => window.cursorEdges.filter(([ms]) => ms >= at), since);
const pageNow = page => page.evaluate(() => performance.now());

test('the cursor blinks on the VGA beat while the player is there, rests shown after 10 s without a key, and blinks again at the next', async context => {
  const page = await openAtPrompt(context, 'game', { keys: '\n\n' });
  await page.click('#screen');
  await watchCursor(page);
  let since = await pageNow(page);
  await sleep(2000);
  const blinking = await edgesSince(page, since);
  assert(blinking.length >= 7, `edges in 2 s of blinking: ${JSON.stringify(blinking)}`);
  // 16 frames of 70 Hz between edges (the first may follow the start of the watch at once).
  const gaps = blinking.slice(1).map(([ms], i) => ms - blinking[i][0]);
  assert(gaps.slice(1).every(gap => gap > 200 && gap < 260), `the blink's half periods (ms): ${gaps}`);

  // Nobody at the keyboard: after 10 s from the click it rests, shown, and nothing wakes.
  await sleep(9000);
  since = await pageNow(page);
  await sleep(2000);
  assertEqual(await edgesSince(page, since), [], 'edges of a resting cursor');
  assertEqual(await page.$eval('#cursor', cursor => cursor.style.opacity), '1', 'the resting cursor shown');

  since = await pageNow(page);
  await page.keyboard.type('s');
  await sleep(1000);
  const again = await edgesSince(page, since);
  assert(again.length >= 3, `edges in the second after a key: ${JSON.stringify(again)}`);
  await page.close();
});

await runAgainstSite(runner);
