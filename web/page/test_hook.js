// The page's hook for browser tests, present only with ?test=1: keys typed ahead from the
// address (&keys=, as the headless front-end takes standard input: a line feed is Enter), more
// keys later, and what the program produced: each snapshot's raw pixels and the speaker's
// changes.

// `audioState`: the page's sound as the page's own audio module tells it.
export function installTestHook({ audioState }) {
  const params = new URLSearchParams(location.search);
  const hook = {
    env: { BIVAK_SNAPSHOTS: '/snapshots', BIVAK_SPEAKER_LOG: '/speaker.log' },
    player: null,
    digests: [],       // promised {width, height, sha256} of each snapshot, in order
    pixels: [],        // the raw RGBA of each
    speakerChanges: [],  // [ms, hz]
    keysRead: [],      // every key byte the program got, in order (0, scan code for extended keys)
    exitCode: null,
    failure: null,
    titleShownMs: null,

    // Files a test puts into the program's file system before it starts ({path: text}, set as
    // window.bivakTestFiles before the page loads): another floppy's list, say.
    files: window.bivakTestFiles ?? {},
    addFiles(FS) {
      for (const [path, text] of Object.entries(this.files)) FS.writeFile(path, text);
    },

    attach(player) {
      this.player = player;
      this.type(params.get('keys') || '');
    },
    // Keys as the headless front-end reads them: one per character, a line feed is Enter,
    // Escape and Backspace as their control characters, NUL + a character an extended key.
    type(text) {
      const characters = [...text];
      for (let i = 0; i < characters.length; ++i) {
        const character = characters[i];
        if (character === '\n') this.player.pushNamed('Enter');
        else if (character === '\r') continue;
        else if (character === '\x1b') this.player.pushNamed('Escape');
        else if (character === '\b' || character === '\x7f') this.player.pushNamed('Backspace');
        else if (character === '\0') this.player.pushScanCode(characters[++i]?.codePointAt(0) ?? 0);
        else this.player.pushText(character);
      }
    },
    snapshot(rgba, width, height) {
      const copy = new Uint8Array(rgba);
      this.pixels.push(copy);
      this.digests.push(crypto.subtle.digest('SHA-256', copy).then(digest => ({
        width, height, sha256: [...new Uint8Array(digest)].map(byte => byte.toString(16).padStart(2, '0')).join(''),
      })));
    },
    // Each snapshot's size and the digest of its raw RGBA, in order.
    snapshots() { return Promise.all(this.digests); },
    // The first frame with anything on it: when the page shows the program (performance.now(),
    // from the navigation's start).
    firstFrameMs: null,
    frame(rgba) {
      if (this.firstFrameMs !== null) return;
      for (let i = 0; i < rgba.length; i += 4)
        if (rgba[i] | rgba[i + 1] | rgba[i + 2]) { this.firstFrameMs = performance.now(); return; }
    },
    speaker(ms, hz) { this.speakerChanges.push([ms, hz]); },
    ended(code) { this.exitCode = code; },
    failed(message) { this.failure = message; },
    // The pixels of snapshot `index`, base64, for a test that wants to show a difference.
    pixelsBase64(index) { return base64(this.pixels[index]); },
    // The canvas as it is now, raw RGBA base64.
    canvasBase64() {
      const canvas = this.player.screen.canvas;
      return base64(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
    },
    audio() { return audioState(); },
    speakerLog() {
      try { return new TextDecoder().decode(this.player.module.FS.readFile('/speaker.log')); } catch { return ''; }
    },
  };
  window.bivakTestHook = hook;
}

function base64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}
