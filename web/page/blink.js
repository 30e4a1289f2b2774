// The cursor blinks on the VGA's beat (16 frames of 70 Hz shown, 16 hidden), in phase with the
// program's blinking text, while the page has the focus and is on the screen; otherwise it
// stays shown. A timer wakes only at each edge: a CSS animation would have the browser redraw
// the page at the display's frame rate all the while a program waits at a prompt.
const halfPeriodMs = 16000 / 70;

export function blinkCursor(cursor) {
  let timer = 0;
  // Its own layer, shown and hidden by opacity: each edge is then only composited again, with
  // nothing of the page under it painted anew.
  cursor.style.willChange = 'opacity';
  const update = () => {
    clearTimeout(timer);
    timer = 0;
    const blinking = document.hasFocus() && !document.hidden && cursor.style.display === 'block';
    const now = performance.now();
    const shown = !blinking || Math.floor(now / halfPeriodMs) % 2 === 0;
    cursor.style.opacity = shown ? '1' : '0';
    if (blinking) timer = setTimeout(update, halfPeriodMs - (now % halfPeriodMs) + 1);
  };
  window.addEventListener('focus', update);
  window.addEventListener('blur', update);
  document.addEventListener('visibilitychange', update);
  update();
  return update;
}
