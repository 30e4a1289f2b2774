// What the phone and accessibility tests share: a program's page at its first prompt, under a
// phone's descriptor or a plain viewport, and the page's accessibility tree.
import { KnownDevices } from 'puppeteer-core';
import { openPage, programUrl, sleep, waitFor } from './support.mjs';

export const phones = ['Pixel 5', 'iPhone 13'];

// A phone's descriptor held upright or sideways.
export function phone(name, landscape) {
  const device = KnownDevices[landscape ? `${name} landscape` : name];
  if (!device) throw new Error(`puppeteer knows no phone "${name}"`);
  return device;
}

// A program's page with the test hook, waiting at a prompt once `ready` is in the text. `device`
// (a descriptor) is emulated from the start.
export async function openAtPrompt({ browser, url, problems }, program, options = {}, ready = 'Můžeš jít') {
  const { device, viewport, ...rest } = options;
  const page = await openPage(browser, 'about:blank', { problems, viewport });
  if (device) await page.emulate(device);
  await page.goto(programUrl(url, program, rest));
  await waitFor(page, text => document.getElementById('transcript').textContent.includes(text), 30000,
                `"${ready}" in the page's text`, ready);
  await waitFor(page, () => window.bivakTestHook.digests.length > 0 && window.bivakTestHook.player.waker, 10000,
                'the prompt');
  return page;
}

// The key bytes the program has read since the last call, once `count` have come.
export async function keysRead(page, count, timeoutMs = 5000) {
  for (let waited = 0; waited < timeoutMs; waited += 50) {
    if (await page.evaluate(n => window.bivakTestHook.keysRead.length >= n, count)) break;
    await sleep(50);
  }
  return page.evaluate(() => window.bivakTestHook.keysRead.splice(0));
}

// Two frames of the page: what a change of size or class has moved is laid out and painted.
export function settled(page) {
  return page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The accessibility tree's nodes as a screen reader gets them, flattened: {role, name, value,
// description, focused}.
export async function accessibleNodes(page) {
  const nodes = [];
  (function walk(node) {
    nodes.push({ role: node.role, name: node.name ?? '', value: node.value ?? '', description: node.description ?? '',
                 focused: Boolean(node.focused) });
    (node.children || []).forEach(walk);
  })(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}
