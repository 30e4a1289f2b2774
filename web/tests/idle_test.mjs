// An idle tab: the audio context is suspended once the speaker has been silent a moment and
// running again for the next tone, none of whose blocks is placed behind its clock.
import {
  Runner, assert, assertEqual, openPage, runAgainstSite, waitFor,
} from './support.mjs';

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

await runAgainstSite(runner);
