/* Watches an X display until text of the VGA's light grey (0xAAAAAA, text colour 7) is on it:
 * at least 400 such pixels, the body of the game's title, or DOSBox's first prompt line (its
 * splash logo has next to none). Prints "ready" once connected, then the CLOCK_MONOTONIC
 * second at which the first such frame was seen ("timeout" if none came).
 *   screen_watch [TIMEOUT_SECONDS [RRGGBB [PIXELS]]]
 * bench/run uses it to time programs from their start to their first screen. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double MonotonicSeconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int Readable(XImage* image, unsigned long colour, long pixels) {
  long seen = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      if ((XGetPixel(image, x, y) & 0xFFFFFFul) == colour && ++seen >= pixels) return 1;
  return 0;
}

int main(int argc, char** argv) {
  const double timeout = argc > 1 ? atof(argv[1]) : 30.0;
  const unsigned long colour = argc > 2 ? strtoul(argv[2], NULL, 16) : 0xAAAAAAul;
  const long pixels = argc > 3 ? atol(argv[3]) : 400;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "screen_watch: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  printf("ready\n");
  fflush(stdout);
  const double start = MonotonicSeconds();
  while (MonotonicSeconds() - start < timeout) {
    XImage* image = XGetImage(display, root, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    const double seen = MonotonicSeconds();
    if (image != NULL) {
      const int readable = Readable(image, colour, pixels);
      XDestroyImage(image);
      if (readable) {
        printf("%.6f\n", seen);
        return 0;
      }
    }
    struct timespec pause = {0, 2000000};
    nanosleep(&pause, NULL);
  }
  printf("timeout\n");
  return 2;
}
