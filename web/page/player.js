// Runs one program of the site in the page: creates its module, answers its calls (screen,
// keys, waits, sound, console text) and tells the page when it has ended.
import { audioHost, setDefaultVolume } from './audio.js';
import { kNamed, kScanCode, kText } from './keys.js';

const kScreenLabel = 'Obrazovka';
const factories = { game: 'BivakGame', teaser: 'BivakTeaser', installer: 'BivakInstaller' };
const loaded = {};

function loadScript(program) {
  if (!loaded[program]) {
    loaded[program] = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = `${program}.js`;
      script.onload = () => resolve(window[factories[program]]);
      script.onerror = () => {
        delete loaded[program];  // another start tries again
        reject(Object.assign(new Error(`${program}.js could not be loaded`),
                             { czech: 'jeho soubory se nepodařilo načíst. Je prohlížeč připojen k síti?' }));
      };
      document.head.append(script);
    });
  }
  return loaded[program];
}

// Console text kept as text: each finished line goes to the live region. `kinds`: the
// program's numbers of its console events, from its protocol.
class Transcript {
  constructor(region) { this.region = region; this.line = ''; this.kinds = {}; }
  event(kind, codePoint) {
    switch (kind) {
      case this.kinds.character: this.line += String.fromCodePoint(codePoint); break;
      case this.kinds.lineEnd: this.flush(); break;
      case this.kinds.clear: this.flush(); break;
      case this.kinds.backspace: this.line = this.line.slice(0, -1); break;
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
    this.busyMs = 0;  // time spent running the program (not waiting)
    this.resumedAt = 0;
  }

  async start() {
    const { program, args = [], env = {}, prepare } = this.options;
    const factory = await loadScript(program);
    const player = this;
    this.module = await factory({
      bivakHost: this.host(),
      noInitialRun: true,
      print: () => {},
      printErr: text => { player.options.onError?.(text); },
      preRun: [module => { Object.assign(module.ENV, env); }],
    });
    if (prepare) await prepare(this.module);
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

  // The canvas shows exactly the screen's pixels; CSS scales it.
  show(rgba, width, height) {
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
        player.transcript.kinds = player.protocol.consoleKinds;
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
        const { keyKinds, keyKindBits, modifierBits } = player.protocol;
        let modifiers = 0;
        for (const name of Object.keys(modifierBits)) if (event.modifiers[name]) modifiers |= modifierBits[name];
        return keyKinds[event.kind] | (modifiers << keyKindBits);
      },
      wait(deadlineMs, wake) {
        // The time the program ran since it was last woken: its computation.
        player.busyMs += performance.now() - player.resumedAt;
        player.waker = wake;
        if (player.keys.length > 0) return player.wake();
        if (deadlineMs < 0) {
          player.words.settle();
          player.transcript.flushPending?.();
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
      // Drive C:'s size in bytes, or -1 for the program's own.
      diskSize() { return player.options.diskSize ?? -1; },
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
