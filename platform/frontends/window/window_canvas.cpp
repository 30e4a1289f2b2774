// Drawing the screen into the window: by default straight onto the window's own surface,
// scaled by the processor; through an SDL renderer (the GPU) when asked for or when the window
// has no surface of its own.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/frontends/window/window_parts.h"
#include "platform/machine/settings.h"

namespace bivak {
namespace {

// Nearest neighbour: a window pixel shows the screen pixel under its centre, as a GPU samples.
int SourceOf(int offset, int source_size, int view_size) {
  return static_cast<int>((2LL * offset + 1) * source_size / (2LL * view_size));
}

// Shrinking: the screen pixels that one window pixel covers, from `first` on, each with the
// length of it inside the window pixel. Lengths are in 1/view_size of a screen pixel, so a
// window pixel's add up to source_size.
struct Coverage {
  int first = 0;
  std::vector<int> lengths;
};

std::vector<Coverage> Coverages(int source_size, int view_size) {
  std::vector<Coverage> coverages(view_size);
  for (int offset = 0; offset < view_size; ++offset) {
    const long long start = 1LL * offset * source_size, end = start + source_size;
    Coverage& coverage = coverages[offset];
    coverage.first = static_cast<int>(start / view_size);
    for (long long source = coverage.first; source * view_size < end; ++source)
      coverage.lengths.push_back(static_cast<int>(std::min(end, (source + 1) * view_size) -
                                                  std::max(start, source * view_size)));
  }
  return coverages;
}

// The first window pixel (from the view's edge) that shows screen pixel `source` or a later one.
int EdgeOf(int source, int source_size, int view_size) {
  const long long numerator = 2LL * source * view_size - source_size;
  if (numerator <= 0) return 0;
  return static_cast<int>((numerator + 2LL * source_size - 1) / (2LL * source_size));
}

// The window pixels that show `area` of a screen of this size fitted into `view`.
SDL_Rect InView(const SDL_Rect& area, const ViewRect& view, int width, int height) {
  const int left = EdgeOf(area.x, width, view.width);
  const int top = EdgeOf(area.y, height, view.height);
  return {view.x + left, view.y + top, EdgeOf(area.x + area.w, width, view.width) - left,
          EdgeOf(area.y + area.h, height, view.height) - top};
}

bool IsEmpty(const SDL_Rect& rect) {
  return rect.w <= 0 || rect.h <= 0;
}

// Onto the window's surface (X11's shared-memory image): no graphics driver is loaded, which
// for a 640 x 480 picture saves tens of megabytes and milliseconds at every start. Between
// pictures, only the cursor's few pixels are drawn and sent.
class SurfaceCanvas final : public WindowCanvas {
 public:
  explicit SurfaceCanvas(SDL_Window* window) : window_(window) {}

  void Show(const ScreenImage& image, bool whole, const SDL_Rect& cursor, Rgb8 ink) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const ViewRect view = FitScreen(surface->w, surface->h);
    // A resize makes a new surface, which may come at the old one's address.
    whole = whole || surface != surface_ || surface->w != surface_width_ ||
            surface->h != surface_height_ || surface->format->format != format_ ||
            image.width != width_ || image.height != height_ || view.width != view_.width ||
            view.height != view_.height || view.x != view_.x || view.y != view_.y;
    // Shrunk, a window pixel mixes several screen pixels: a cursor's edge reaches further.
    whole = whole || Shrunk(view, image);
    if (whole && !Convert(image, surface->format)) return;
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
    view_ = view;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;

    const SDL_Rect old_cursor = cursor_;
    if (!IsEmpty(old_cursor)) CopyArea(converted_, painted_, old_cursor);
    cursor_ = cursor;
    if (!IsEmpty(cursor_)) PaintCursor(surface->format, ink);
    if (whole) {
      if (view.width != surface->w || view.height != surface->h)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      if (Shrunk(view, image) && LanesAreBytes(surface->format))
        Average(surface);
      else
        Scale(surface, {view.x, view.y, view.width, view.height});
    } else {
      SDL_Rect changed[2];
      int count = 0;
      for (const SDL_Rect& area : {old_cursor, cursor_}) {
        if (IsEmpty(area)) continue;
        changed[count] = InView(area, view, width_, height_);
        Scale(surface, changed[count]);
        ++count;
      }
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      if (count > 0) SDL_UpdateWindowSurfaceRects(window_, changed, count);
      return;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }

 private:
  // The picture in the surface's own pixel format; the cursor is painted over a copy.
  bool Convert(const ScreenImage& image, const SDL_PixelFormat* format) {
    if (format->BytesPerPixel < 1 || format->BytesPerPixel > 4) return false;
    bytes_ = format->BytesPerPixel;
    format_ = format->format;
    width_ = image.width;
    height_ = image.height;
    converted_.resize((static_cast<std::size_t>(width_) * height_ * bytes_ + 3) / 4);
    if (bytes_ == 4 && !SDL_ISPIXELFORMAT_INDEXED(format_)) {
      // The usual case, done here: SDL's general converter takes milliseconds for a picture.
      // Plain pointers and locals: this stays fast in a build without optimisation too.
      const Rgb8* in = image.pixels.data();
      Uint32* out = converted_.data();
      const int red_loss = format->Rloss, green_loss = format->Gloss, blue_loss = format->Bloss;
      const int red_shift = format->Rshift, green_shift = format->Gshift;
      const int blue_shift = format->Bshift;
      const Uint32 alpha = format->Amask;
      for (std::size_t i = 0, count = image.pixels.size(); i < count; ++i)
        out[i] = (static_cast<Uint32>(in[i].red >> red_loss) << red_shift) |
                 (static_cast<Uint32>(in[i].green >> green_loss) << green_shift) |
                 (static_cast<Uint32>(in[i].blue >> blue_loss) << blue_shift) | alpha;
    } else if (SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                                 width_ * 3, format_, Bytes(converted_), width_ * bytes_) != 0) {
      return false;
    }
    painted_ = converted_;
    cursor_ = {0, 0, 0, 0};
    return true;
  }

  // A colour as a pixel of a 32-bit format (what SDL_MapRGB does, without a call per pixel).
  static Uint32 MapRgb(const SDL_PixelFormat* format, Rgb8 colour) {
    return (static_cast<Uint32>(colour.red >> format->Rloss) << format->Rshift) |
           (static_cast<Uint32>(colour.green >> format->Gloss) << format->Gshift) |
           (static_cast<Uint32>(colour.blue >> format->Bloss) << format->Bshift) | format->Amask;
  }

  // The pixel buffers hold whole 32-bit words; other pixel sizes are packed into their bytes.
  static Uint8* Bytes(std::vector<Uint32>& pixels) {
    return reinterpret_cast<Uint8*>(pixels.data());
  }

  void CopyArea(std::vector<Uint32>& from, std::vector<Uint32>& to, const SDL_Rect& area) const {
    for (int y = area.y; y < area.y + area.h; ++y) {
      const std::size_t at = (static_cast<std::size_t>(y) * width_ + area.x) * bytes_;
      std::memcpy(Bytes(to) + at, Bytes(from) + at, static_cast<std::size_t>(area.w) * bytes_);
    }
  }

  void PaintCursor(const SDL_PixelFormat* format, Rgb8 ink) {
    SDL_Rect bounds{0, 0, width_, height_};
    SDL_IntersectRect(&cursor_, &bounds, &cursor_);
    // The ink as one pixel of the surface's format, converted as the picture was.
    Uint8 pixel[4] = {};
    if (bytes_ == 4 && !SDL_ISPIXELFORMAT_INDEXED(format_)) {
      const Uint32 value = MapRgb(format, ink);
      std::memcpy(pixel, &value, 4);
    } else {
      SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB24, &ink, 3, format_, pixel, 4);
    }
    for (int y = cursor_.y; y < cursor_.y + cursor_.h; ++y)
      for (int x = cursor_.x; x < cursor_.x + cursor_.w; ++x)
        std::memcpy(Bytes(painted_) + (static_cast<std::size_t>(y) * width_ + x) * bytes_, pixel,
                    bytes_);
  }

  static bool Shrunk(const ViewRect& view, const ScreenImage& image) {
    return view.width < image.width || view.height < image.height;
  }

  // A 32-bit format whose colours are whole bytes, which can be averaged byte by byte.
  static bool LanesAreBytes(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(format->format) &&
           format->Rloss == 0 && format->Gloss == 0 && format->Bloss == 0 &&
           format->Rshift % 8 == 0 && format->Gshift % 8 == 0 && format->Bshift % 8 == 0;
  }

  // A view smaller than the screen: each window pixel the mean of the screen under it, each
  // screen pixel weighed by how much of it is covered. Picking one screen pixel instead would
  // drop whole rows and columns of the text's thin strokes; the mean keeps every stroke,
  // fainter, and the picture as bright as it is.
  void Average(SDL_Surface* surface) {
    const std::vector<Coverage> columns = Coverages(width_, view_.width);
    const std::vector<Coverage> rows = Coverages(height_, view_.height);
    const unsigned whole = static_cast<unsigned>(width_) * static_cast<unsigned>(height_);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const Uint8* painted = Bytes(painted_);
    for (int y = 0; y < view_.height; ++y) {
      const Coverage& row = rows[y];
      Uint8* out = pixels + static_cast<std::size_t>(view_.y + y) * surface->pitch +
                   static_cast<std::size_t>(view_.x) * 4;
      for (int x = 0; x < view_.width; ++x, out += 4) {
        const Coverage& column = columns[x];
        unsigned sums[4] = {0, 0, 0, 0};
        for (std::size_t j = 0; j < row.lengths.size(); ++j) {
          const Uint8* in =
              painted + ((row.first + j) * static_cast<std::size_t>(width_) + column.first) * 4;
          for (std::size_t i = 0; i < column.lengths.size(); ++i, in += 4) {
            const unsigned weight = static_cast<unsigned>(row.lengths[j] * column.lengths[i]);
            for (int lane = 0; lane < 4; ++lane) sums[lane] += weight * in[lane];
          }
        }
        for (int lane = 0; lane < 4; ++lane) out[lane] = (sums[lane] + whole / 2) / whole;
      }
    }
  }

  // Nearest-neighbour scaling of the painted picture into `area` (window pixels) of the view.
  void Scale(SDL_Surface* surface, SDL_Rect area) {
    const SDL_Rect view{view_.x, view_.y, view_.width, view_.height};
    if (!SDL_IntersectRect(&area, &view, &area)) return;
    if (static_cast<int>(columns_.size()) != view_.width || columns_width_ != width_) {
      columns_.resize(view_.width);
      for (int x = 0; x < view_.width; ++x) columns_[x] = SourceOf(x, width_, view_.width);
      columns_width_ = width_;
    }
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const std::size_t row_bytes = static_cast<std::size_t>(area.w) * bytes_;
    int previous_source = -1;
    const Uint8* previous_row = nullptr;
    const Uint32* painted_words = painted_.data();
    const Uint8* painted_bytes = Bytes(painted_);
    for (int y = area.y; y < area.y + area.h; ++y) {
      Uint8* out = pixels + static_cast<std::size_t>(y) * surface->pitch +
                   static_cast<std::size_t>(area.x) * bytes_;
      const int source_y = SourceOf(y - view_.y, height_, view_.height);
      if (source_y == previous_source) {
        std::memcpy(out, previous_row, row_bytes);  // the same screen row again
        continue;
      }
      const Uint8* in = painted_bytes + static_cast<std::size_t>(source_y) * width_ * bytes_;
      const int* column = columns_.data() + (area.x - view_.x);
      if (bytes_ == 4) {
        // The usual case, in whole words (a 32-bit surface's rows are word-aligned): fast
        // even in a build without optimisation, where a call per pixel would be too slow.
        const Uint32* in_words = painted_words + static_cast<std::size_t>(source_y) * width_;
        Uint32* out_words = reinterpret_cast<Uint32*>(out);
        for (int x = 0; x < area.w; ++x) out_words[x] = in_words[column[x]];
      } else {
        for (int x = 0; x < area.w; ++x)
          std::memcpy(out + static_cast<std::size_t>(x) * bytes_,
                      in + static_cast<std::size_t>(column[x]) * bytes_, bytes_);
      }
      previous_source = source_y;
      previous_row = out;
    }
  }

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the window's surface the last picture went to
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  int surface_width_ = 0, surface_height_ = 0;
  int bytes_ = 4;
  int width_ = 0, height_ = 0;
  ViewRect view_;
  std::vector<Uint32> converted_;  // the picture as it is
  std::vector<Uint32> painted_;    // the picture with the cursor
  SDL_Rect cursor_{0, 0, 0, 0};    // where the cursor is painted, screen pixels
  std::vector<int> columns_;       // the screen column of each window column of the view
  int columns_width_ = 0;
};

// Through SDL's 2D renderer, which picks OpenGL or the like.
class RendererCanvas final : public WindowCanvas {
 public:
  RendererCanvas(SDL_Renderer* renderer, SDL_Texture* texture)
      : renderer_(renderer), texture_(texture) {}
  ~RendererCanvas() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }

  void Show(const ScreenImage& image, bool whole, const SDL_Rect& cursor, Rgb8 ink) override {
    const SDL_Rect source{0, 0, image.width, image.height};
    if (whole) SDL_UpdateTexture(texture_, &source, image.pixels.data(), image.width * 3);
    int drawable_width = 0, drawable_height = 0;
    SDL_GetRendererOutputSize(renderer_, &drawable_width, &drawable_height);
    const ViewRect view = FitScreen(drawable_width, drawable_height);
    if (view.width != drawable_width || view.height != drawable_height) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    // Shrunk, the picture is sampled between screen pixels so that no row or column drops out.
    SDL_SetTextureScaleMode(texture_, view.width < image.width || view.height < image.height
                                          ? SDL_ScaleModeLinear
                                          : SDL_ScaleModeNearest);
    const SDL_Rect target{view.x, view.y, view.width, view.height};
    SDL_RenderCopy(renderer_, texture_, &source, &target);
    if (!IsEmpty(cursor)) {
      const SDL_Rect bar = InView(cursor, view, image.width, image.height);
      SDL_SetRenderDrawColor(renderer_, ink.red, ink.green, ink.blue, 255);
      SDL_RenderFillRect(renderer_, &bar);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
};

std::unique_ptr<WindowCanvas> MakeRendererCanvas(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // No vertical sync: presenting must never hold up the program's own timing.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (texture == nullptr) {
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return std::make_unique<RendererCanvas>(renderer, texture);
}

}  // namespace

std::unique_ptr<WindowCanvas> MakeWindowCanvas(SDL_Window* window) {
  if (CurrentSettings().accelerated_renderer) {
    if (auto canvas = MakeRendererCanvas(window)) return canvas;
  }
  // SDL would otherwise put the window's surface on an OpenGL texture itself.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_GetWindowSurface(window) != nullptr) return std::make_unique<SurfaceCanvas>(window);
  return MakeRendererCanvas(window);  // a window system without surfaces (Wayland)
}

}  // namespace bivak
