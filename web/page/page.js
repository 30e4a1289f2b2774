// The site's one page: the start page, or one program on the canvas (chosen by the address:
// ?program=game|teaser|installer, &args=-nocensored, &drive=c for the copy installed on C:).
import { muted, setMuted, setVolume, toggleMute, unlockAudio, volume } from './audio.js';
import { blinkCursor } from './blink.js';
import { translateKey } from './keys.js';
import { Player, preload } from './player.js';

const $ = id => document.getElementById(id);
const params = new URLSearchParams(location.search);
const testing = params.get('test') === '1';
const programs = ['game', 'teaser', 'installer'];
const pacingKey = 'bivak.pacing';
// Drive C:'s code, fetched only where C: is used: the installer, the installed game, the start
// page.
let diskCode = null;
function diskOf() {
  diskCode ??= import('./disk.js').then(({ Disk, storageKept }) => ({ disk: new Disk(), storageKept }));
  return diskCode;
}
let player = null;
let screenshots = 0;

function stored(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}
function store(key, value) {
  try { localStorage.setItem(key, value); } catch { /* not kept in private mode */ }
}
// Period pacing: on unless switched off on the start page (kept) or by the address (&pace=off).
function pacing() { return params.get('pace') !== 'off' && stored(pacingKey) !== 'off'; }

// What the address asks for, or null for the start page.
function requestOf(search) {
  const query = new URLSearchParams(search);
  const program = query.get('program');
  if (!programs.includes(program)) return null;
  const args = (query.get('args') || '').split(' ').filter(arg => arg !== '');
  return { program, args, drive: query.get('drive') === 'c' ? 'c' : '' };
}

// The size of drive C:, 64 MB unless the address gives one in bytes (&disk=).
function diskSize() {
  const bytes = Number(params.get('disk'));
  return Number.isSafeInteger(bytes) && bytes >= 0 && params.has('disk') ? bytes : 64 * 1024 * 1024;
}

// ---- Fitting the canvas: 4:3, the largest whole multiple of 640 x 480 in device pixels ----

// A phone's on-screen keyboard may cover the page's lower part without resizing the page (iOS
// Safari, and Android Chrome where the viewport meta does not ask otherwise): it shrinks only the
// visual viewport, the part actually seen. The player keeps to that part, so that the screen
// refits above the keyboard.
function followVisualViewport() {
  const view = window.visualViewport;
  if (!view) return;
  const style = $('player').style;
  style.top = `${view.offsetTop}px`;
  style.height = `${view.height}px`;
}

function fit() {
  const screen = $('screen');
  const ratio = window.devicePixelRatio || 1;
  const width = screen.clientWidth * ratio, height = screen.clientHeight * ratio;
  const scale = Math.floor(Math.min(width / 640, height / 480));
  let deviceWidth = scale >= 1 ? 640 * scale : Math.min(width, height * 4 / 3);
  deviceWidth = Math.max(Math.floor(deviceWidth), 4);
  const canvas = $('canvas');
  canvas.style.width = `${deviceWidth / ratio}px`;
  canvas.style.height = `${deviceWidth * 3 / 4 / ratio}px`;
  placeCursor();
}

let restartBlink = () => {};

function placeCursor() {
  const cursor = $('cursor');
  const [column, row] = player ? player.cursorCell : [-1, -1];
  if (column < 0) { cursor.style.display = 'none'; restartBlink(); return; }
  const canvas = $('canvas');
  const x = canvas.offsetLeft, y = canvas.offsetTop;
  const cellWidth = canvas.clientWidth / 80, lineHeight = canvas.clientHeight / 400;
  Object.assign(cursor.style, {
    display: 'block', left: `${x + column * cellWidth}px`, top: `${y + (row * 16 + 13) * lineHeight}px`,
    width: `${cellWidth}px`, height: `${2 * lineHeight}px`,
  });
  restartBlink();
}

// ---- The page's own keys and actions ----

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else $('player').requestFullscreen?.().catch(() => {});
}

function saveScreenshot() {
  $('canvas').toBlob(blob => {
    if (!blob) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = `bivak-${String(++screenshots).padStart(4, '0')}.png`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }, 'image/png');
}

function onKeyDown(event) {
  if (event.defaultPrevented || !player || $('player').hidden) return;
  // Enter and Space on a focused button of the page are the button's own.
  if (!event.altKey && (event.key === 'Enter' || event.key === ' ') && event.target.closest?.('#bar, #touch-keys'))
    return;
  const meaning = translateKey(event, player.namedKeys);
  if (meaning === null) return;
  event.preventDefault();
  unlockAudio();
  if (meaning === 'full-screen') { if (!event.repeat) toggleFullScreen(); return; }
  if (meaning === 'screenshot') { if (!event.repeat) saveScreenshot(); return; }
  if (meaning === 'mute') { if (!event.repeat) toggleMute(); return; }
  if (player.ended) return;
  player.push(meaning.kind, meaning.text, meaning.modifiers);
}

// ---- Phones: a tap brings up the device's keyboard through an invisible text field ----

function setUpTyping() {
  const typing = $('typing');
  let touched = false;
  $('screen').addEventListener('pointerdown', event => {
    unlockAudio();
    touched = event.pointerType === 'touch' || event.pointerType === 'pen';
    if (touched) document.body.classList.add('touch');
  });
  // Focused after the tap's own click, which would otherwise take the focus away again.
  $('screen').addEventListener('click', () => { if (touched) typing.focus({ preventScroll: true }); });
  typing.addEventListener('input', event => {
    if (!player) return;
    if (event.inputType?.startsWith('deleteContent')) player.pushNamed('Backspace');
    else if (event.data) player.pushText(event.data);
    else if (typing.value) player.pushText(typing.value);
    typing.value = '';
  });
  typing.addEventListener('keydown', event => {
    // Enter on a phone keyboard arrives as a key, not as text.
    if (event.key === 'Enter' && player) { event.preventDefault(); event.stopPropagation(); player.pushNamed('Enter'); }
  });
  // The buttons' presses go to the program; the field keeps the focus.
  const row = $('touch-keys');
  row.addEventListener('pointerdown', event => { if (event.target.closest('button')) event.preventDefault(); });
  row.addEventListener('click', event => {
    const button = event.target.closest('button');
    if (!button || !player) return;
    unlockAudio();
    if (button.dataset.key) player.pushNamed(button.dataset.key);
    else player.pushText(button.dataset.text);
  });
}

// ---- Running a program ----

// The files of the game's and the teaser's data folder that they start without, fetched while
// the first screen shows (the build leaves them out of the programs' .data: web/CMakeLists.txt).
const arrivingFiles = ['BIVAK.PIC', 'TRIP.FNT', 'SANS.FNT', 'LITT.FNT'];
const noStorageNote = 'Tento prohlížeč stránce neukládá žádné soubory: co se zapíše na disk C:, ' +
                      'zmizí se zavřením stránky.';
const notKeptNote = 'Prohlížeč odmítl uložit, co program zapsal na disk C: (nemá pro stránku místo).';

async function run(request) {
  document.title = { game: 'Bivak', teaser: 'Bivak – upoutávka', installer: 'Bivak – instalace' }[request.program];
  $('start').hidden = true;
  $('player').hidden = false;
  $('again').hidden = true;
  $('status').textContent = '';
  $('transcript').replaceChildren();
  showTouchKeys([]);
  fit();
  const env = pacing() ? {} : { BIVAK_PACE: 'none' };
  let folder = '/data';
  // C: only for the programs that use it: the game and the teaser need no storage at all.
  const usesDisk = request.program === 'installer' || request.drive === 'c';
  const { disk, storageKept } = usesDisk ? await diskOf() : {};
  if (request.program === 'installer') {
    folder = '/floppy';
    Object.assign(env, { BIVAK_DRIVE_A: '/floppy', BIVAK_DRIVE_B: '/floppy', BIVAK_DRIVE_C: '/c' });
  } else if (request.drive === 'c') {
    folder = await disk.installedGameFolder();
    env.BIVAK_DRIVE_C = '/c';
  }
  const storageNote = storageKept && !(await storageKept()) ? noStorageNote : '';
  $('status').textContent = storageNote;
  const hook = testing ? window.bivakTestHook : null;
  const errors = [];
  let capacity = diskSize();
  player = new Player({ canvas: $('canvas'), cursor: $('cursor'), transcript: $('transcript') }, {
    program: request.program, args: request.args, env: { ...env, ...(hook?.env ?? {}) },
    hook,
    prepare: async module => {
      if (usesDisk) capacity = await disk.mount(module, capacity);
      hook?.addFiles(module.FS);
      if (!module.FS.analyzePath(folder).exists) throw new Error(`${folder} is missing`);
      module.FS.chdir(folder);
    },
    onResize: fit,
    onCursor: placeCursor,
    // Besides Enter, Esc and the arrows, the keys the program's prompt offers at that moment.
    onPromptKeys: showTouchKeys,
    onSnapshot: hook ? (rgba, width, height) => hook.snapshot(rgba, width, height) : null,
    onSpeaker: hook ? (ms, hz) => hook.speaker(ms, hz) : null,
    onKeyRead: hook ? byte => hook.keysRead.push(byte) : null,
    onFrame: hook ? rgba => hook.frame(rgba) : null,
    onIdle: registerServiceWorker,
    // The pictures arrive while the title shows (the installed game has its own on C:).
    arriving: folder === '/data' ? Object.fromEntries(arrivingFiles.map(name => [`/data/${name}`, name])) : {},
    diskSize: () => capacity,
    keepDisk: disk && (() => disk.save()),
    // What the program writes on standard error (a setting it cannot use, a run-time error).
    onError: text => { errors.push(text); },
    onEnd: async code => {
      const kept = !usesDisk || await disk.save().then(() => true, () => false);
      $('again').hidden = false;
      $('status').textContent = [code === 0 ? 'Konec.' : `Konec (kód ${code}).`, ...errors,
                                 kept ? '' : notKeptNote, storageNote].join(' ').replace(/\s+/g, ' ').trim();
      hook?.ended(code);
    },
  });
  hook?.attach(player);
  try {
    await player.start();
  } catch (error) {
    $('status').textContent = `Program nejde spustit: ${error.message}`;
    hook?.failed(error.message);
  }
}

function showTouchKeys(keys) {
  for (const button of $('touch-keys').querySelectorAll('button[data-text]')) button.remove();
  for (const text of keys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.text = text;
    button.textContent = text.toUpperCase();
    $('touch-keys').append(button);
  }
}

// The service worker keeps the site for offline visits. It is registered once the start page
// or a program's first prompt shows, so that its fetching never delays the start.
let serviceWorkerAsked = false;
function registerServiceWorker() {
  if (serviceWorkerAsked) return;
  serviceWorkerAsked = true;
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

// ---- The start page ----

async function showStart() {
  document.title = 'Bivak';
  $('player').hidden = true;
  $('start').hidden = false;
  $('pacing').checked = pacing();
  $('volume').value = volume();
  $('mute').checked = muted();
  const { disk, storageKept } = await diskOf();
  $('installed-entry').hidden = !(await disk.hasInstalledGame());
  if (!(await storageKept())) $('disk-status').textContent = noStorageNote;
  registerServiceWorker();
}

function setUpStart() {
  $('pacing').addEventListener('change', () => store(pacingKey, $('pacing').checked ? 'on' : 'off'));
  $('volume').addEventListener('input', () => setVolume(Number($('volume').value)));
  $('mute').addEventListener('change', () => setMuted($('mute').checked));
  $('empty-disk').addEventListener('click', async () => {
    const { disk } = await diskOf();
    if (await disk.empty() === 'in use') {
      $('disk-status').textContent = 'Disk C: teď používá program v jiné kartě; po jeho zavření to zkuste znovu.';
      return;
    }
    $('disk-status').textContent = 'Disk C: je prázdný.';
    $('installed-entry').hidden = true;
  });
  for (const link of document.querySelectorAll('.programs a')) {
    link.addEventListener('click', event => {
      if (event.ctrlKey || event.metaKey || event.shiftKey || event.button !== 0) return;
      event.preventDefault();
      unlockAudio();  // this click is the gesture that lets the title's tone sound
      history.pushState(null, '', link.getAttribute('href'));
      run(requestOf(link.search));
    });
  }
}

function begin() {
  const request = requestOf(location.search);
  if (!request) return showStart();
  if (testing) return run(request);
  // Reached by its address: the first click or key starts it, and with it the sound.
  $('start').hidden = true;
  $('player').hidden = false;
  fit();
  const button = $('begin');
  button.hidden = false;
  button.focus();
  const go = event => {
    event.preventDefault();
    button.hidden = true;
    document.removeEventListener('keydown', go, true);
    unlockAudio();
    run(request);
  };
  button.addEventListener('click', go, { once: true });
  document.addEventListener('keydown', go, { capture: true, once: true });
}

document.addEventListener('keydown', onKeyDown);
restartBlink = blinkCursor($('cursor'));
// Whatever changes the screen's room (the window, the visual viewport, the touch key row
// appearing, full screen) refits the canvas.
new ResizeObserver(fit).observe($('screen'));
window.visualViewport?.addEventListener('resize', followVisualViewport);
window.visualViewport?.addEventListener('scroll', followVisualViewport);
followVisualViewport();
window.addEventListener('popstate', () => location.reload());
// After the button the keys go to the program again, not to the button.
$('full-screen').addEventListener('click', () => { toggleFullScreen(); $('full-screen').blur(); });
$('again').addEventListener('click', () => { unlockAudio(); run(requestOf(location.search)); });
setUpTyping();
setUpStart();
// The test hook is fetched only for a test's visit, beside the program's files.
if (testing) {
  const request = requestOf(location.search);
  if (request) preload(request.program);
  import('./test_hook.js').then(({ installTestHook }) => { installTestHook(); begin(); });
} else {
  begin();
}
