// The speaker's sound: one audio context made at the first gesture (browsers allow sound only
// then), a gain for the volume and mute, and blocks of samples played at given sample times.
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
}

// For the test hook: the audio context's state and how many blocks of samples were played.
let blocksPlayed = 0;
export function audioState() { return { state: context ? context.state : 'none', blocksPlayed }; }

// What the program's sound needs of the page.
export const audioHost = {
  audioRate() { return context ? context.sampleRate : 0; },
  // The context's time (seconds) at the page's clock reading `pageMs`.
  audioTimeAt(pageMs) {
    return context ? context.currentTime + (pageMs - performance.now()) / 1000 : 0;
  },
  audioPlay(samples, firstSample) {
    if (!context) return;
    const buffer = context.createBuffer(1, samples.length, context.sampleRate);
    buffer.copyToChannel(samples, 0);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    source.start(Math.max(firstSample / context.sampleRate, 0));
    ++blocksPlayed;
  },
  toggleMute,
};
