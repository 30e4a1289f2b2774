// The speaker's sound: one audio context made at the first gesture (browsers allow sound only
// then), a gain for the volume and mute, and blocks of samples played at given sample times.
// A running context keeps the browser's audio thread busy even when silent, so it is suspended
// once the speaker has been quiet a moment, and resumed as the next tone is placed (its blocks
// are placed ahead of the context's clock, which stands still while suspended: none is cut).
const volumeKey = 'bivak.volume';
const muteKey = 'bivak.mute';
let context = null;
let gain = null;
let defaultVolume = 30;

function stored(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}
function store(key, value) {
  try { localStorage.setItem(key, String(value)); } catch { /* private mode: not kept */ }
}

export function volume() {
  const value = Number(stored(volumeKey));
  return stored(volumeKey) !== null && value >= 0 && value <= 100 ? value : defaultVolume;
}
export function muted() { return stored(muteKey) === '1'; }

function applyGain() {
  if (gain) gain.gain.value = muted() ? 0 : volume() / 100;
  document.dispatchEvent(new CustomEvent('bivak-volume'));
}

export function setDefaultVolume(value) { defaultVolume = value; applyGain(); }
export function setVolume(value) { store(volumeKey, value); applyGain(); }
export function setMuted(value) { store(muteKey, value ? '1' : '0'); applyGain(); }
export function toggleMute() { setMuted(!muted()); }

// Called from a gesture's handler: makes (or wakes) the audio context.
export function unlockAudio() {
  if (!context) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    context = new Context({ latencyHint: 'interactive' });
    gain = context.createGain();
    gain.connect(context.destination);
    applyGain();
  }
  if (context.state === 'suspended') context.resume().catch(() => {});
  suspendWhenQuiet();  // a gesture that starts no sound leaves no context running
}

// For the test hook: the audio context's state, how many blocks of samples were played, how
// many of them were placed well behind the context's clock (their start cut off), and how often the
// context was suspended while silent.
let blocksPlayed = 0, lateBlocks = 0, suspensions = 0;
const lateSeconds = 0.01;
export function audioState() {
  return { state: context ? context.state : 'none', blocksPlayed, lateBlocks, suspensions };
}

// ---- Suspending the context while the speaker is silent ----

const quietSeconds = 1;  // silence after the last block before the context is suspended
let playsUntil = 0;      // the context's time when the last block placed ends
let quietTimer = 0;

function suspendWhenQuiet() {
  clearTimeout(quietTimer);
  const wait = Math.max(0, playsUntil - context.currentTime) + quietSeconds;
  quietTimer = setTimeout(() => {
    if (context.currentTime < playsUntil + quietSeconds - 0.05) return suspendWhenQuiet();
    if (context.state !== 'running') return;
    ++suspensions;
    context.suspend().catch(() => {});
  }, wait * 1000);
}

function wake() {
  clearTimeout(quietTimer);
  if (context.state === 'suspended') context.resume().catch(() => {});
}

// What the program's sound needs of the page.
export const audioHost = {
  audioRate() { return context ? context.sampleRate : 0; },
  // The context's time (seconds) at the page's clock reading `pageMs`.
  // The program asks it as it places sound: a suspended context wakes for it.
  audioTimeAt(pageMs) {
    if (!context) return 0;
    wake();
    return context.currentTime + (pageMs - performance.now()) / 1000;
  },
  audioPlay(samples, firstSample) {
    if (!context) return;
    wake();
    const buffer = context.createBuffer(1, samples.length, context.sampleRate);
    buffer.copyToChannel(samples, 0);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    const start = firstSample / context.sampleRate;
    // The first block after the clocks are tied begins "now" with silence, a render quantum or
    // two behind by the time it is placed; more than that would cut off sound.
    if (start < context.currentTime - lateSeconds) ++lateBlocks;
    source.start(Math.max(start, 0));
    playsUntil = Math.max(playsUntil, start + samples.length / context.sampleRate);
    ++blocksPlayed;
    suspendWhenQuiet();
  },
  toggleMute,
};
