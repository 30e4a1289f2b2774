// The site's one page: the start page, or one program on the canvas (chosen by the address:
// ?program=game|teaser|installer, &args=-nocensored, &drive=c for the copy installed on C:,
// &lang= one of the languages shipped, for the programs and the page).
import { audioState, muted, setMuted, setVolume, toggleMute, unlockAudio, volume } from './audio.js';
import { blinkCursor } from './blink.js';
import { drawPrescaled, fitScreen, keysBeside } from './fit.js';
import { kNamed, kText, translateKey } from './keys.js';
import { programTitle, translatePage } from './page_text.js';
import { Player, missingFile, preload } from './player.js';
import { TypedLine } from './typing.js';
import { fetchAhead, fill, pgettext, useLanguage } from './words.js';

const $ = id => document.getElementById(id);
const params = new URLSearchParams(location.search);
const testing = params.get('test') === '1';
const programs = ['game', 'teaser', 'installer'];
const pacingKey = 'bivak.pacing';
const viewKey = 'bivak.view';
const languageKey = 'bivak.language';
// The languages shipped, by their own names, as the page's first script has them (index.html).
const languageNames = window.bivakPage?.languages ?? { cs: 'Česky' };
// A file of the page's own that did not arrive: the first script says so (index.html).
const failed = name => window.bivakPage?.failed(name);
// Drive C:'s code, fetched only where C: is used: the installer, the installed game, the start
// page. Where it does not arrive the page says so, and goes on without C:.
let diskCode = null;
function diskOf() {
  diskCode ??= import('./disk.js').then(({ Disk, storageKept, storageTexts }) => ({
    disk: new Disk(), storageKept,
    // What the page says of C:, in the page's language.
    storageWords: {
      none: () => pgettext('page', storageTexts.none),
      small: (most, free) => fill(pgettext('page', storageTexts.small), { most, free }),
      full: () => pgettext('page', storageTexts.full),
    },
  }), () => {
    failed('disk.js');
    diskCode = null;  // asked again next time
    return null;
  });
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
// The programs' language (BIVAK_LANGUAGE): the address's &lang=, else the start page's choice
// (kept), else Czech.
function language() {
  for (const asked of [params.get('lang'), stored(languageKey)])
    if (Object.hasOwn(languageNames, asked)) return asked;
  return 'cs';
}

// The page's words in `code`, and the page marked as in that language; where its table does
// not arrive the page says so and keeps the Czech words.
async function speak(code) {
  if (await useLanguage(code).catch(error => { failed(error.file); return true; })) translatePage(code);
}

// What the address asks for, or null for the start page.
function requestOf(search) {
  const query = new URLSearchParams(search);
  const program = query.get('program');
  if (!programs.includes(program)) return null;
  const args = (query.get('args') || '').split(' ').filter(arg => arg !== '');
  return { program, args, drive: query.get('drive') === 'c' ? 'c' : '' };
}

// The size of drive C: that the address gives in bytes (&disk=), or -1 for the program's own.
function diskSize() {
  const bytes = Number(params.get('disk'));
  return Number.isSafeInteger(bytes) && bytes >= 0 && params.has('disk') ? bytes : -1;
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
  arrange();
}

// The screen's size in its room (fit.js); between whole multiples a second canvas shows it
// drawn sharp, laid over the program's canvas, which keeps exactly the screen's pixels.
let prescale = 0;
function fit() {
  const screen = $('screen');
  const ratio = window.devicePixelRatio || 1;
  const fitted = fitScreen(screen.clientWidth, screen.clientHeight, ratio);
  const canvas = $('canvas');
  canvas.style.width = `${fitted.deviceWidth / ratio}px`;
  canvas.style.height = `${fitted.deviceWidth * 3 / 4 / ratio}px`;
  prescale = fitted.prescale;
  const sharp = $('sharp');
  sharp.hidden = prescale === 0;
  canvas.classList.toggle('under-sharp', prescale !== 0);
  if (prescale) {
    Object.assign(sharp.style, { left: `${canvas.offsetLeft}px`, top: `${canvas.offsetTop}px`,
                                 width: canvas.style.width, height: canvas.style.height });
    drawSharp();
  }
  textView?.render();
  placeCursor();
}

function drawSharp() {
  if (prescale) drawPrescaled($('canvas'), $('sharp'), prescale);
}

// The touch key row and the bar go beside the screen where that gives it more room.
function arrange() {
  const player = $('player');
  if (player.hidden) return;
  const em = parseFloat(getComputedStyle(player).fontSize) || 16;
  const beside = document.body.classList.contains('touch') &&
                 keysBeside(player.clientWidth, player.clientHeight, em);
  player.classList.toggle('beside', beside);
}

let restartBlink = () => {};

// ---- The title's picture: the game's first screen, drawn by the build, while its files arrive ----

// The game's first screen depends on the language only. The build keeps the native game's
// snapshot of it (title-LANG.png); the page shows that until the game draws the same screen.
// 'bivak-title-shown' marks when the title is first on the screen, by either.
let titleShown = false;
function markTitleShown() {
  if (titleShown) return;
  titleShown = true;
  performance.mark('bivak-title-shown');
}
const hasTitlePicture = request => request.program === 'game' && request.drive === '' && request.args.length === 0;
let titlePicture = null;
function showTitlePicture(request) {
  if (!hasTitlePicture(request)) return;
  titlePicture ??= (async () => {
    const picture = new Image();
    picture.src = new URL(`title-${language()}.png`, import.meta.url).href;
    try { await picture.decode(); } catch { return; }  // the game draws it soon enough
    if (titleShown || $('player').hidden) return;
    const canvas = $('canvas');
    if (canvas.width !== picture.naturalWidth || canvas.height !== picture.naturalHeight) {
      canvas.width = picture.naturalWidth;
      canvas.height = picture.naturalHeight;
      fit();
    }
    // The same settings as the player's own context (the first call's are the ones kept).
    canvas.getContext('2d', { alpha: false, willReadFrequently: testing }).drawImage(picture, 0, 0);
    drawSharp();
    markTitleShown();
  })();
}

// ---- The text view: a text screen as page text, chosen by the bar's button and kept ----

// Its code arrives once it is chosen (most players never do): until then the page keeps the
// last text screen and the cursor's cell for it.
let textView = null, textViewCode = null;
const forTextView = { screen: null, cursor: [-1, -1] };
function loadTextView() {
  textViewCode ??= import('./text_view.js').then(({ TextView }) => {
    textView = new TextView($('text-view'));
    if (forTextView.screen) textView.show(...forTextView.screen);
    textView.place(...forTextView.cursor);
  }, () => {
    failed('text_view.js');
    textViewCode = null;
  });
}
function showTextScreen(...screen) {
  forTextView.screen = screen;
  textView?.show(...screen);
}

function textViewChosen() { return stored(viewKey) === 'text'; }

// Graphics screens are always the canvas's.
function showView() {
  const chosen = textViewChosen();
  const shown = chosen && $('canvas').height !== 480;
  $('text-view').hidden = !shown;
  $('screen').classList.toggle('text-shown', shown);
  $('view').setAttribute('aria-pressed', String(chosen));
  if (shown) {
    loadTextView();
    textView?.render();
  }
}

function setUpView() {
  const button = $('view');
  // Pressed with a finger, the button leaves the focus where it is, so that the phone's
  // keyboard stays up.
  button.addEventListener('pointerdown', event => event.preventDefault());
  button.addEventListener('click', () => {
    store(viewKey, textViewChosen() ? 'canvas' : 'text');
    showView();
  });
}

function placeCursor() {
  const cursor = $('cursor');
  const [left, top, width, height] = player ? player.cursorBox : [-1, -1, 0, 0];
  // The text view marks the cursor's cell; a text screen's cells are 8 by 16 of its pixels.
  forTextView.cursor = left < 0 ? [-1, -1] : [Math.floor(left / 8), Math.floor(top / 16)];
  textView?.place(...forTextView.cursor);
  if (left < 0) { cursor.style.display = 'none'; restartBlink(); return; }
  // The box is in the screen's pixels, which the canvas holds one to one.
  const canvas = $('canvas');
  const scaleX = canvas.clientWidth / canvas.width, scaleY = canvas.clientHeight / canvas.height;
  Object.assign(cursor.style, {
    display: 'block', left: `${canvas.offsetLeft + left * scaleX}px`,
    top: `${canvas.offsetTop + top * scaleY}px`, width: `${width * scaleX}px`, height: `${height * scaleY}px`,
  });
  restartBlink();
}

// ---- The page's own keys and actions ----

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else $('player').requestFullscreen?.().catch(() => {});
}

// The full-screen button is pressed while the page fills the screen, however it got there.
function showFullScreen() {
  $('full-screen').setAttribute('aria-pressed', String(document.fullscreenElement !== null));
}

// The picture is 4:3 as the screen is shown: a text screen's 400 lines become 480 (each row
// the line its middle falls on).
function screenshotCanvas() {
  const canvas = $('canvas');
  if (canvas.height * 4 === canvas.width * 3) return canvas;
  const shot = document.createElement('canvas');
  shot.width = canvas.width;
  shot.height = canvas.width * 3 / 4;
  const source = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const picture = new ImageData(shot.width, shot.height);
  const stride = canvas.width * 4;
  for (let y = 0; y < shot.height; ++y) {
    const from = Math.floor((y + 0.5) * canvas.height / shot.height);
    picture.data.set(source.data.subarray(from * stride, (from + 1) * stride), y * stride);
  }
  shot.getContext('2d').putImageData(picture, 0, 0);
  return shot;
}

function saveScreenshot() {
  screenshotCanvas().toBlob(blob => {
    if (!blob) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = `bivak-${String(++screenshots).padStart(4, '0')}.png`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }, 'image/png');
}

// Whether the focus is on one of the page's own controls rather than with the program.
function onControls(target) {
  return Boolean(target?.closest?.('#bar, #touch-keys, #begin'));
}

function onKeyDown(event) {
  if (event.defaultPrevented || !player || $('player').hidden) return;
  // Ctrl+M leaves the program for the page's controls (Tab and Shift+Tab are the program's
  // while it runs); Shift+Tab back from the first control, or a click, returns to it.
  if (event.key.toLowerCase() === 'm' && event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
    event.preventDefault();
    $('back').focus();
    return;
  }
  const meaning = translateKey(event, player.namedKeys);
  if (meaning === null) return;
  const pageAction = typeof meaning === 'string';
  // On the page's controls, and once the program has ended, only the window's own keys are
  // taken; the others keep their meaning for the page (Tab, Enter and Space on a button).
  if (!pageAction && (player.ended || onControls(event.target))) return;
  // A letter typed into the typing field arrives as the field's input (typing.js keeps the
  // line there for screen readers).
  if (!pageAction && meaning.kind === kText && event.target === $('typing')) return;
  event.preventDefault();
  unlockAudio();
  if (meaning === 'full-screen') { if (!event.repeat) toggleFullScreen(); return; }
  if (meaning === 'screenshot') { if (!event.repeat) saveScreenshot(); return; }
  if (meaning === 'mute') { if (!event.repeat) toggleMute(); return; }
  player.push(meaning.kind, meaning.text, meaning.modifiers);
  if (meaning.kind === kNamed) typedLine.named(meaning.text);
  else if (meaning.kind === kText) typedLine.added(meaning.text);
}

// ---- Phones: a tap brings up the device's keyboard through an invisible text field ----

// The touch key row shows once the screen is touched, or from the start on a device whose
// pointer is a finger.
function showTouchRow() {
  if (document.body.classList.contains('touch')) return;
  document.body.classList.add('touch');
  arrange();
}

const typedLine = new TypedLine($('typing'), {
  text: characters => player?.pushText(characters),
  named: name => player?.pushNamed(name),
});

function setUpTyping() {
  const typing = $('typing');
  let touched = false;
  $('screen').addEventListener('pointerdown', event => {
    touched = event.pointerType === 'touch' || event.pointerType === 'pen';
    if (touched) showTouchRow();
  });
  // A tap's pointerdown is no gesture that lets sound start (its touchend and click are): the
  // sound is unlocked by the click. Focused after the tap's own click, which would otherwise
  // take the focus away again.
  $('screen').addEventListener('click', () => {
    unlockAudio();
    if (touched || !player?.ended) typing.focus({ preventScroll: true });
  });
  typing.addEventListener('keydown', event => {
    // Enter on a phone keyboard arrives as a key, not as text.
    if (event.key === 'Enter' && player && !event.altKey) {
      event.preventDefault();
      event.stopPropagation();
      player.pushNamed('Enter');
      typedLine.named('Enter');
    }
  });
  // The buttons' presses go to the program; the field keeps the focus.
  const row = $('touch-keys');
  row.addEventListener('pointerdown', event => { if (event.target.closest('button')) event.preventDefault(); });
  row.addEventListener('click', event => {
    const button = event.target.closest('button');
    if (!button || !player) return;
    unlockAudio();
    if (button.dataset.key) {
      player.pushNamed(button.dataset.key);
      typedLine.named(button.dataset.key);
    } else {
      player.pushText(button.dataset.text);
      typedLine.added(button.dataset.text);
    }
  });
}

// ---- Running a program ----

// The files of the game's and the teaser's data folder that they start without, fetched while
// the first screen shows (the build leaves them out of the programs' .data: web/CMakeLists.txt).
const arrivingFiles = ['BIVAK.PIC', 'TRIP.FNT', 'SANS.FNT', 'LITT.FNT'];

// A size in bytes as the player's language writes megabytes.
function megabytes(bytes) {
  const figure = new Intl.NumberFormat(document.documentElement.lang, { maximumFractionDigits: 1 })
    .format(Math.max(0, bytes) / 1e6);
  return `${figure} MB`;
}

// The status line: what the program's end, the disk and the page have to say, in that order.
function showStatus(...parts) {
  $('status').textContent = parts.filter(Boolean).join(' ').replace(/\s+/g, ' ').trim();
}

async function run(request) {
  document.title = programTitle(request.program);
  $('start').hidden = true;
  $('player').hidden = false;
  $('again').hidden = true;
  $('status').textContent = '';
  $('transcript').replaceChildren();
  $('announce').replaceChildren();
  typedLine.reset();
  // Keys go to the typing field from the start (a phone's keyboard comes up with a tap).
  if (!document.body.classList.contains('touch')) $('typing').focus({ preventScroll: true });
  showTouchKeys([]);
  showView();
  arrange();
  fit();
  showTitlePicture(request);
  const env = pacing() ? {} : { BIVAK_PACE: 'none' };
  env.BIVAK_LANGUAGE = language();
  let folder = '/data';
  // C: only for the programs that use it: the game and the teaser need no storage at all.
  const usesDisk = request.program === 'installer' || request.drive === 'c';
  const hook = testing ? window.bivakTestHook : null;
  const { disk, storageKept, storageWords } = (usesDisk ? await diskOf() : {}) ?? {};
  if (usesDisk && !disk) {
    // Translators: {reason} is one of the reasons below, such as "chybí mu jeho soubory.".
    showStatus(fill(pgettext('page', 'Program nejde spustit: {reason}'), { reason: missingFile('disk.js') }));
    hook?.failed('disk.js could not be loaded');
    return;
  }
  if (request.program === 'installer') {
    folder = '/floppy';
    Object.assign(env, { BIVAK_DRIVE_A: '/floppy', BIVAK_DRIVE_B: '/floppy', BIVAK_DRIVE_C: '/c' });
  } else if (request.drive === 'c') {
    folder = await disk.installedGameFolder();
    env.BIVAK_DRIVE_C = '/c';
  }
  const storageNote = storageKept && !(await storageKept()) ? storageWords.none() : '';
  let diskNote = '';
  showStatus(storageNote);
  const errors = [];
  let room = -1;  // what the browser keeps for C:, -1 for no limit of its own
  player = new Player({ canvas: $('canvas'), cursor: $('cursor'), transcript: $('transcript'), announce: $('announce') }, {
    program: request.program, args: request.args, env: { ...env, ...(hook?.env ?? {}) },
    hook,
    prepare: async module => {
      if (usesDisk) room = await disk.mount(module, diskSize());
      hook?.addFiles(module.FS);
      if (!module.FS.analyzePath(folder).exists) {
        throw Object.assign(new Error(`${folder} is missing`), {
          said: request.drive === 'c' ? pgettext('page', 'na disku C: není nainstalovaná hra.')
                                      : pgettext('page', 'chybí mu jeho soubory.'),
        });
      }
      module.FS.chdir(folder);
    },
    onResize: () => { fit(); showView(); },
    onTextScreen: showTextScreen,
    onShown: drawSharp,
    onCursor: placeCursor,
    // Besides Enter, Esc, Backspace and the arrows, the keys the program's prompt offers then.
    onPromptKeys: showTouchKeys,
    // The line the program edits, as the screen shows it: the typing field's text.
    onTypedLine: (text, cursor) => typedLine.line(text, cursor, player.keys.length === 0),
    onSnapshot: hook ? (rgba, width, height) => hook.snapshot(rgba, width, height) : null,
    onSpeaker: hook ? (ms, hz) => hook.speaker(ms, hz) : null,
    onKeyRead: hook ? byte => hook.keysRead.push(byte) : null,
    onFrame: hook ? rgba => hook.frame(rgba) : null,
    holdsTitle: hasTitlePicture(request),
    onFirstPicture: markTitleShown,
    onIdle: registerServiceWorker,
    // The pictures arrive while the title shows (the installed game has its own on C:).
    arriving: folder === '/data' ? Object.fromEntries(arrivingFiles.map(name => [`/data/${name}`, name])) : {},
    diskSize: diskSize(),
    diskRoom: () => room,
    // The program asked how much C: holds, and the browser's room made it smaller than its own
    // size: the player learns why, and what to do.
    onDiskSmall: (most, free) => {
      if (diskNote === storageWords.full()) return;
      diskNote = storageWords.small(megabytes(most), megabytes(free));
      showStatus(storageNote, diskNote);
    },
    keepDisk: disk && (() => disk.save().catch(error => {
      diskNote = storageWords.full();
      showStatus(storageNote, diskNote);
      throw error;
    })),
    // What the program writes on standard error (a setting it cannot use, a run-time error).
    onError: text => { errors.push(text); },
    onEnd: async code => {
      const kept = !usesDisk || await disk.save().then(() => true, () => false);
      if (!kept) diskNote = storageWords.full();
      $('again').hidden = false;
      showStatus(code === 0 ? pgettext('page', 'Konec.') : fill(pgettext('page', 'Konec (kód {code}).'), { code }),
                 ...errors, diskNote, storageNote);
      hook?.ended(code);
    },
  });
  hook?.attach(player);
  try {
    await player.start();
  } catch (error) {
    // The player reads why in the page's language; the test hook gets the technical message.
    const reason = error.file ? missingFile(error.file) : error.said;
    showStatus(fill(pgettext('page', 'Program nejde spustit: {reason}'), {
      reason: reason ?? pgettext('page', 'prohlížeč mu nepřipravil soubory nebo paměť. Zkuste stránku načíst znovu.'),
    }));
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
// or a program's first prompt shows, so that its fetching never delays the start. Its address
// names this page's build: a new build's page asks for a worker the browser has never seen,
// whatever the host answers about sw.js's date (a host that dates every build alike, as a zip
// or a reproducible build does, would otherwise answer "not modified" for ever). The host
// ignores the query; the worker it gives is the one beside this page.
const build = new URL('.', import.meta.url).pathname.split('/').at(-2);
let serviceWorkerAsked = false;
function registerServiceWorker() {
  if (serviceWorkerAsked) return;
  serviceWorkerAsked = true;
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register(`sw.js?build=${encodeURIComponent(build)}`).catch(() => {});
}

// While this page is open it holds its build's lock: a worker of a newer build keeps this
// build's files for it until the page goes (sw.js).
navigator.locks?.request(`bivak-build-${build}`, { mode: 'shared' }, () => new Promise(() => {})).catch(() => {});

// ---- The start page ----

// The languages to choose from, each by its own name and marked as in its language.
function offerLanguages() {
  const chooser = $('language');
  chooser.replaceChildren(...Object.entries(languageNames).map(([code, name]) => {
    const choice = Object.assign(document.createElement('input'), { type: 'radio', name: 'language', value: code });
    const label = document.createElement('label');
    label.lang = code;
    label.append(choice, ` ${name}`);
    choice.addEventListener('change', () => {
      if (!choice.checked) return;
      store(languageKey, code);
      speak(code);
    });
    return label;
  }));
}

async function showStart() {
  document.title = 'Bivak';
  $('player').hidden = true;
  $('start').hidden = false;
  for (const picture of $('start').querySelectorAll('img[data-src]')) picture.src = picture.dataset.src;
  $('pacing').checked = pacing();
  for (const choice of document.querySelectorAll('input[name=language]'))
    choice.checked = choice.value === language();
  $('volume').value = volume();
  $('mute').checked = muted();
  registerServiceWorker();
  fetchAhead(Object.keys(languageNames));  // a choice of language shows at once
  const { disk, storageKept, storageWords } = (await diskOf()) ?? {};
  if (!disk) return;
  $('installed-entry').hidden = !(await disk.hasInstalledGame());
  if (!(await storageKept())) $('disk-status').textContent = storageWords.none();
}

function setUpStart() {
  offerLanguages();
  $('pacing').addEventListener('change', () => store(pacingKey, $('pacing').checked ? 'on' : 'off'));
  $('volume').addEventListener('input', () => setVolume(Number($('volume').value)));
  $('mute').addEventListener('change', () => setMuted($('mute').checked));
  $('empty-disk').addEventListener('click', async () => {
    const { disk } = (await diskOf()) ?? {};
    if (!disk) return;
    if (await disk.empty() === 'in use') {
      $('disk-status').textContent = pgettext('page', 'Disk C: teď používá program v jiné kartě; po jeho zavření to zkuste znovu.');
      return;
    }
    $('disk-status').textContent = pgettext('page', 'Disk C: je prázdný.');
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

async function begin() {
  await speak(language());
  const request = requestOf(location.search);
  if (!request) return showStart();
  // Tests start at once unless they ask for the button (&begin=1).
  if (testing && params.get('begin') !== '1') return run(request);
  // Reached by its address: the first click or tap on the screen, or key, starts it, and with
  // it the sound. Tab and the modifier keys keep their meaning (to reach the bar's controls).
  document.title = programTitle(request.program);
  $('start').hidden = true;
  $('player').hidden = false;
  arrange();
  fit();
  showTitlePicture(request);
  const button = $('begin');
  button.hidden = false;
  button.focus();
  const go = event => {
    if (event.type === 'keydown' && ['Tab', 'Shift', 'Control', 'Alt', 'AltGraph', 'Meta'].includes(event.key)) return;
    if (event.type === 'keydown' && onControls(event.target) && event.target !== button) return;
    event.preventDefault();
    button.hidden = true;
    document.removeEventListener('keydown', go, true);
    $('screen').removeEventListener('click', go);
    unlockAudio();
    run(request);
  };
  $('screen').addEventListener('click', go);
  document.addEventListener('keydown', go, { capture: true });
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
window.addEventListener('resize', arrange);
document.addEventListener('fullscreenchange', showFullScreen);
if (window.matchMedia?.('(pointer: coarse)').matches) showTouchRow();
// After the button the keys go to the program again, not to the button: to the typing field,
// where no phone keyboard would come up for it.
$('full-screen').addEventListener('click', () => {
  toggleFullScreen();
  if (document.body.classList.contains('touch')) $('full-screen').blur();
  else $('typing').focus({ preventScroll: true });
});
$('again').addEventListener('click', () => { unlockAudio(); run(requestOf(location.search)); });
setUpTyping();
setUpView();
setUpStart();
if (window.bivakPage) window.bivakPage.started = true;
// The test hook is fetched only for a test's visit, beside the program's files.
if (testing) {
  const request = requestOf(location.search);
  if (request) preload(request.program);
  import('./test_hook.js').then(({ installTestHook }) => { installTestHook({ audioState }); begin(); },
                                () => failed('test_hook.js'));
} else {
  begin();
}
