// Runs one program of the site in the page: creates its module, answers its calls (screen,
// keys, waits, sound, console text) and tells the page when it has ended.
import { audioHost, setDefaultVolume } from './audio.js';
import { kNamed, kScanCode, kText } from './keys.js';
import { consoleEventName, packKeyEvent } from './protocol.js';

const kScreenLabel = 'Obrazovka';
const factories = { game: 'BivakGame', teaser: 'BivakTeaser', installer: 'BivakInstaller' };
const loaded = {};

// A file of this build: they all sit beside this one, never another build's.
const buildFile = name => new URL(name, import.meta.url).href;

// A file of this build that did not arrive: the page says so rather than run anything else.
function missing(name) {
  const czech = `soubor ${name} tohoto vydání stránky se nepodařilo načíst; načtěte stránku znovu.`;
  return Object.assign(new Error(`${name} could not be loaded`), { czech });
}

// What the page's first script asked for before this module arrived (index.html), each taken
// once, or null when it asked for none; the promise it gives ends in null where that failed.
function earlyFile(program, kind) {
  const early = window.bivakEarlyFiles;
  if (!early || early.program !== program || !early[kind]) return null;
  const file = early[kind];
  early[kind] = null;
  return file;
}

function loadScript(program) {
  const early = earlyFile(program, 'script');
  if (!loaded[program] && early) {
    loaded[program] = early.then(script => {
      if (script && window[factories[program]]) return window[factories[program]];
      delete loaded[program];
      throw missing(`${program}.js`);
    });
  }
  if (!loaded[program]) {
    loaded[program] = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = buildFile(`${program}.js`);
      script.onload = () => (window[factories[program]] ? resolve(window[factories[program]])
                                                        : reject(missing(`${program}.js`)));
      script.onerror = () => { delete loaded[program]; script.remove(); reject(missing(`${program}.js`)); };
      document.head.append(script);
    });
  }
  return loaded[program];
}

// A file of this build fetched by the page, so that one that fails is told.
async function loadData(program) { return fetchFile(`${program}.data`, earlyFile(program, 'data')); }
async function fetchFile(name, early = null) {
  try {
    const response = await (early ?? fetch(buildFile(name)));
    if (response?.ok) return await response.arrayBuffer();
  } catch { /* said below */ }
  throw missing(name);
}

// A program's three files, asked for at once (its code is compiled as it arrives), and asked
// for once: a page may ask early, before it is ready to start the program.
const fetched = {};
export function preload(program) {
  if (!fetched[program]) {
    const wasmName = `${program}.wasm`;
    const wasm = (earlyFile(program, 'wasm') ?? fetch(buildFile(wasmName))).then(response => {
      if (!response?.ok) throw missing(wasmName);
      return response;
    }, () => { throw missing(wasmName); });
    wasm.catch(() => {});  // told when the program starts
    fetched[program] = { wasm, data: loadData(program), factory: loadScript(program) };
    fetched[program].data.catch(() => {});
    fetched[program].factory.catch(() => {});
  }
  return fetched[program];
}

function blank(rgba) {
  for (let i = 0; i < rgba.length; i += 4) if (rgba[i] | rgba[i + 1] | rgba[i + 2]) return false;
  return true;
}

// Console text kept as text: each finished line goes to the live region. `protocol`: the
// program's, which numbers its console events.
class Transcript {
  constructor(region) { this.region = region; this.line = ''; this.protocol = { consoleKinds: {} }; }
  event(kind, codePoint) {
    switch (consoleEventName(this.protocol, kind)) {
      case 'character': this.line += String.fromCodePoint(codePoint); break;
      case 'lineEnd': this.flush(); break;
      case 'clear': this.flush(); break;
      case 'backspace': this.line = this.line.slice(0, -1); break;
    }
  }
  flush() {
    if (this.line.trim() !== '') {
      const paragraph = document.createElement('p');
      paragraph.textContent = this.line;
      this.region.append(paragraph);
      while (this.region.childElementCount > 2000) this.region.firstElementChild.remove();
    }
    this.line = '';
  }
}

// The words of a graphics screen, told once they stand: the canvas's text alternative, and each
// line not told before on that screen once in the announcing region. Words typed letter by
// letter, or wiped and drawn again within a moment, are told whole and once: they settle when
// the program waits for a key, ends, or leaves them unchanged for kSettleMs.
const kSettleMs = 2000;
class ScreenWords {
  constructor(canvas, region) {
    this.canvas = canvas;
    this.region = region;
    this.pending = null;
    this.timer = 0;
    this.told = new Set();
  }
  changed(text) {
    this.pending = text;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.settle(), kSettleMs);
  }
  settle() {
    clearTimeout(this.timer);
    if (this.pending === null) return;
    const text = this.pending;
    this.pending = null;
    this.canvas.setAttribute('aria-label', text || kScreenLabel);
    const lines = text.split('\n').filter(line => line.trim() !== '');
    const fresh = lines.filter(line => !this.told.has(line));
    this.told = new Set(lines);
    if (fresh.length && this.region) this.region.textContent = fresh.join('\n');
  }
}

// Waking the program: a timer for a deadline, a message for "as soon as possible" (timers
// are clamped to 4 ms when they follow one another).
const channel = new MessageChannel();
let messageCallbacks = [];
channel.port1.onmessage = () => {
  const callbacks = messageCallbacks;
  messageCallbacks = [];
  for (const callback of callbacks) callback();
};
function soon(callback) { messageCallbacks.push(callback); channel.port2.postMessage(0); }

export class Player {
  // `screen`: {canvas, cursor, transcript, announce}; `onEnd(code)` when the program has ended.
  constructor(screen, options) {
    this.screen = screen;
    this.options = options;
    this.keys = [];
    this.namedKeys = new Set();
    this.waker = null;
    this.timer = 0;
    this.ended = false;
    this.transcript = new Transcript(screen.transcript);
    this.words = new ScreenWords(screen.canvas, screen.announce);
    screen.canvas.setAttribute('aria-label', kScreenLabel);
    this.context2d = screen.canvas.getContext('2d', { alpha: false,
                                                      willReadFrequently: !!options.hook });
    this.cursorBox = [-1, -1, 0, 0];
    this.arriving = new Map();  // path in the program's file system -> file of this build
    this.arrivals = null;
    this.drawnAnything = false;
    this.busyMs = 0;  // time spent running the program (not waiting)
    this.resumedAt = 0;
  }

  async start() {
    const { program, args = [], env = {}, prepare } = this.options;
    const files = preload(program);
    delete fetched[program];  // a body is read once: a run after this one asks again
    const { wasm } = files;
    // The translations of the language chosen, a file of their own (none for Czech).
    const language = env.BIVAK_LANGUAGE ?? 'cs';
    const early = window.bivakEarlyFiles?.language === language ? earlyFile(program, 'catalogue') : null;
    const catalogue = language === 'cs' ? null : fetchFile(`${language}.cat`, early);
    const [factory, data, catalogueBytes] = await Promise.all([files.factory, files.data, catalogue]);
    const player = this;
    let compileFailed;
    const compiled = new Promise((_, reject) => { compileFailed = reject; });
    try {
      this.module = await Promise.race([compiled, factory({
        bivakHost: this.host(),
        noInitialRun: true,
        // The program's files are this build's, beside this file; its .data is fetched already.
        locateFile: name => buildFile(name),
        getPreloadedPackage: () => data,
        instantiateWasm(imports, receive) {
          // A host that sends it under another type than application/wasm: compiled whole.
          wasm.then(response => {
            const copy = response.clone();
            return WebAssembly.instantiateStreaming(response, imports)
              .catch(() => copy.arrayBuffer().then(bytes => WebAssembly.instantiate(bytes, imports)));
          }).then(result => receive(result.instance, result.module), () => compileFailed());
          return {};
        },
        print: () => {},
        printErr: text => { player.options.onError?.(text); },
        preRun: [module => { Object.assign(module.ENV, env); }],
      })]);
    } catch {
      throw missing(`${program}.wasm`);
    }
    if (catalogueBytes) {
      this.module.FS.mkdirTree('/catalogues');
      this.module.FS.writeFile(`/catalogues/${language}.cat`, new Uint8Array(catalogueBytes));
    }
    if (prepare) await prepare(this.module);
    this.arriving = new Map(Object.entries(this.options.arriving ?? {}));
    this.resumedAt = performance.now();
    this.module.callMain(args);
  }

  // A key event from the page.
  push(kind, text, modifiers = {}) {
    if (this.ended) return;
    this.keys.push({ kind, text, modifiers });
    this.wake();
  }
  pushText(text) { for (const character of text) this.push(kText, character); }
  pushNamed(name, modifiers = {}) { this.push(kNamed, name, modifiers); }
  // An extended key by its scan code (0 first, then the code), as the PC's keyboard gives it.
  pushScanCode(code) { this.push(kScanCode, String(code)); }
  usesKey(name) { return this.namedKeys.has(name); }

  wake() {
    const player = this;
    if (!this.waker) return;
    const waker = this.waker;
    this.waker = null;
    clearTimeout(this.timer);
    soon(() => { player.resumedAt = performance.now(); waker(); });
  }

  // The files the program starts without, fetched once it first waits (its first screen is up):
  // each becomes a promise that ends when the file is in its file system or has failed.
  fetchArriving() {
    if (this.arrivals) return;
    this.arrivals = new Map();
    for (const [path, name] of this.arriving) {
      this.arrivals.set(path, fetchFile(name).then(
        bytes => { this.module.FS.writeFile(path, new Uint8Array(bytes)); },
        error => { this.options.onError?.(error.message); }).finally(() => this.arriving.delete(path)));
    }
  }

  // The absolute path of a path the program opens (relative to its current folder).
  fullPath(path) {
    const full = path.startsWith('/') ? path : `${this.module.FS.cwd()}/${path}`;
    return full.replace(/\/(\.\/)+/g, '/').replace(/\/{2,}/g, '/');
  }

  // The canvas shows exactly the screen's pixels; CSS scales it. With `holdsTitle` the page
  // shows the title's picture until the program draws something: its blank frames before then
  // are left out.
  show(rgba, width, height) {
    if (this.options.holdsTitle && !this.drawnAnything) {
      if (blank(rgba)) return;
      this.drawnAnything = true;
      this.options.onFirstPicture?.();
    }
    const canvas = this.screen.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      this.options.onResize?.();
    }
    this.context2d.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    this.options.onShown?.();
  }

  host() {
    const player = this;
    return {
      ...audioHost,
      // `protocol`: the numbers of the program's events, as JSON.
      start(namedKeys, volume, protocol) {
        player.namedKeys = new Set(namedKeys.split(','));
        player.protocol = JSON.parse(protocol);
        player.transcript.protocol = player.protocol;
        setDefaultVolume(volume);
      },
      show(rgba, width, height) {
        player.show(rgba, width, height);
        player.options.onFrame?.(rgba);
      },
      // The cursor's bar in screen pixels; x is -1 without one.
      cursor(x, y, width, height, red, green, blue) {
        player.cursorBox = [x, y, width, height];
        player.screen.cursor.style.background = `rgb(${red},${green},${blue})`;
        player.options.onCursor?.();
      },
      nextKey(write) {
        const event = player.keys.shift();
        if (!event) return -1;
        write(event.text);
        return packKeyEvent(player.protocol, event);
      },
      arriving(path) { return player.arriving.has(player.fullPath(path)); },
      awaitArrival(path, wake) {
        player.fetchArriving();
        const arrival = player.arrivals.get(player.fullPath(path));
        if (arrival) arrival.then(() => wake(), () => wake());
        else wake();
      },
      wait(deadlineMs, wake) {
        player.fetchArriving();
        // The time the program ran since it was last woken: its computation.
        player.busyMs += performance.now() - player.resumedAt;
        player.waker = wake;
        if (player.keys.length > 0) return player.wake();
        if (deadlineMs < 0) {
          player.words.settle();
          player.options.onIdle?.();
          return;
        }
        const remaining = deadlineMs - performance.now();
        if (remaining < 4) soon(() => player.wake());
        else player.timer = setTimeout(() => player.wake(), remaining - 1);
      },
      // The words on a graphics screen are the canvas's text alternative.
      screenText(text) { player.words.changed(text); },
      textScreen(lines, attributes, colours, blinking) {
        player.options.onTextScreen?.(lines, attributes, colours, blinking);
      },
      promptKeys(keys) { player.options.onPromptKeys?.([...keys]); },
      console(kind, codePoint) { player.transcript.event(kind, codePoint); },
      // Drive C:'s size in bytes that the address asks for, or -1 for the program's own.
      diskSize() { return player.options.diskSize ?? -1; },
      // The most C: may hold in this browser, or -1 where it sets no limit.
      diskRoom() { return player.options.diskRoom?.() ?? -1; },
      // What the program wrote on its disk, into the browser's storage: 0 when it is kept.
      keepDisk(done) {
        const keep = player.options.keepDisk;
        if (!keep) return done(0);
        keep().then(() => done(0), () => done(1));
      },
      keyRead(byte) { player.options.onKeyRead?.(byte); },
      speaker(ms, hz) { player.options.onSpeaker?.(ms, hz); },
      snapshot(path, rgba, width, height) {
        if (!player.options.onSnapshot) return 1;
        player.show(rgba, width, height);
        player.options.onSnapshot(player.context2d.getImageData(0, 0, width, height).data, width, height);
        return 1;
      },
      ended(code) {
        player.ended = true;
        player.words.settle();
        player.transcript.flush();
        player.options.onEnd?.(code);
      },
    };
  }
}
