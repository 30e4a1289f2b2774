// The cursor blinks on the VGA's beat (16 frames of 70 Hz shown, 16 hidden), in phase with the
// program's blinking text, while the page has the focus and is on the screen; otherwise it
// stays shown. A timer wakes only at each edge: a CSS animation would have the browser redraw
// the page at the display's frame rate all the while a program waits at a prompt. After
// kRestAfterMs without a key or a touch of the player's, or a move of the cursor, it rests
// shown, as a desktop's text cursors do (GTK's stop after 10 s): each edge costs the browser a
// frame, and an unattended tab should cost nothing. The next key or move starts it again, on
// the same beat.
const halfPeriodMs = 16000 / 70;
export const kRestAfterMs = 10000;

export function blinkCursor(cursor) {
  let timer = 0;
  let lastActivity = performance.now();
  // Its own layer, shown and hidden by opacity: each edge is then only composited again, with
  // nothing of the page under it painted anew.
  cursor.style.willChange = 'opacity';
  const update = () => {
    clearTimeout(timer);
    timer = 0;
    const now = performance.now();
    const blinking = document.hasFocus() && !document.hidden && cursor.style.display === 'block' &&
                     now - lastActivity < kRestAfterMs;
    const shown = !blinking || Math.floor(now / halfPeriodMs) % 2 === 0;
    cursor.style.opacity = shown ? '1' : '0';
    if (blinking) timer = setTimeout(update, halfPeriodMs - (now % halfPeriodMs) + 1);
  };
  const active = () => {
    const resting = timer === 0;
    lastActivity = performance.now();
    if (resting) update();
  };
  for (const kind of ['keydown', 'pointerdown', 'input'])
    document.addEventListener(kind, active, { capture: true, passive: true });
  window.addEventListener('focus', update);
  window.addEventListener('blur', update);
  document.addEventListener('visibilitychange', update);
  update();
  // The page calls this when the cursor has moved or changed.
  return () => {
    lastActivity = performance.now();
    update();
  };
}
