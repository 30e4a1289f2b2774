// Fitting the screen into the page's room, always 4:3 as a monitor of the period showed it.
// Where two or more whole multiples of 640 x 480 device pixels fit, the screen is the largest
// whole multiple, each pixel a square of device pixels. Below that (a phone has room for 1.7
// times) the screen fills its room and is drawn sharp: scaled up without smoothing by the
// smallest whole multiple at least that large, then smoothed down the last step, as
// sharp-bilinear scalers do, so that every pixel keeps its size and an edge is soft by at most
// one device pixel.

// How the screen is shown in a room of `width` x `height` CSS pixels: its width in device
// pixels, and the whole multiple drawn before the smoothed last step (0: none, a whole multiple
// shown pixelated).
export function fitScreen(width, height, ratio) {
  const room = { width: width * ratio, height: height * ratio };
  const scale = Math.min(room.width / 640, room.height / 480);
  if (scale >= 2) return { deviceWidth: 640 * Math.floor(scale), prescale: 0 };
  const deviceWidth = Math.max(Math.floor(Math.min(room.width, room.height * 4 / 3)), 4);
  // Exactly one whole multiple needs no smoothing either.
  if (deviceWidth === 640) return { deviceWidth, prescale: 0 };
  return { deviceWidth, prescale: Math.max(1, Math.ceil(scale)) };
}

// Whether the touch key row and the bar go beside the screen rather than below it: where the
// screen, 4:3, then gets more room (a phone held sideways). `em` is the page's font size.
export function keysBeside(width, height, em) {
  const below = Math.min(width, (height - 6 * em) * 4 / 3);
  const beside = Math.min(width - 9 * em, height * 4 / 3);
  return beside > below;
}

// Draws `source` onto `target` enlarged `prescale` times without smoothing (the page's CSS
// smooths the last step down to the size shown).
export function drawPrescaled(source, target, prescale) {
  const width = source.width * prescale, height = source.height * prescale;
  if (target.width !== width || target.height !== height) {
    target.width = width;
    target.height = height;
  }
  const context = target.getContext('2d', { alpha: false });
  context.imageSmoothingEnabled = false;
  context.drawImage(source, 0, 0, width, height);
}
