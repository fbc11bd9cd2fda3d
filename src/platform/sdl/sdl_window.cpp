#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/sdl/idle_wait.h"
#include "platform/sdl/placement.h"
#include "platform/sdl/pointer_arrow.h"
#include "platform/sdl/video_driver.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/x_errors.h"
#include "platform/text_render.h"

namespace platform::sdl {

namespace {

constexpr uint32_t BlinkMs = 267;  // the PC's cursor: 16 frames on, 16 off
constexpr uint32_t LongestWaitMs = 250;

// The screen's texture has no alpha, so that presenting copies it without
// blending.
uint32_t Xrgb(Rgb c) {
  return (c.R << 16) | (c.G << 8) | c.B;
}

// What the window shows; a frame is presented only when this changes.
struct Shown {
  Screen Active = Screen::Text;
  uint64_t TextGeneration = 0;
  uint64_t GraphicsGeneration = 0;
  bool Cursor = false;
  bool Pointer = false;
  int PointerX = 0;
  int PointerY = 0;
  bool operator==(const Shown&) const = default;
};

// What the driver's pointer was last placed against.
struct PointerBasis {
  unsigned Resets = 0;
  Screen Active = Screen::Text;
  WindowSize Size;
  bool operator==(const PointerBasis&) const = default;
};

class Window final : public Backend {
 public:
  ~Window() override {
    // The program has ended; what X still reports about the window going
    // away must not change how it ended.
    PassOverXErrors();
    if (pointer_) SDL_DestroyTexture(pointer_);
    if (screen_) SDL_DestroyTexture(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool Open(std::string& error);

  void Poll(Query q) override {
    FollowRealPointer();
    bool events = TakeEvents();
    bool presented = PresentIfDue();
    // Polling loops must not burn a core while nothing happens.
    if (!events && !presented) Wait(PollWaitMs(SDL_GetTicks() - input_.LastInput()));
    if (q == Query::MouseButton) input_.AnswerButtonQuery();
  }

  void WaitForInput() override {
    PresentIfDue();
    Wait(LongestWaitMs);
    PresentIfDue();
  }

 private:
  // Waits at most `ms` for an event, less when a frame falls due sooner,
  // and takes whatever has come.
  void Wait(uint32_t ms) {
    uint32_t now = SDL_GetTicks();
    if (machine_.Active == Screen::Text && Focused()) ms = std::min(ms, BlinkMs - now % BlinkMs);
    if (!(Current() == shown_) || redraw_)
      ms = std::min(ms, frameMs_ - std::min(frameMs_, now - lastPresent_));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<uint32_t>(ms, 1)))) {
      Handle(event);
      TakeEvents();
    }
  }

  bool Focused() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }

  Shown Current() const {
    Shown s;
    s.Active = machine_.Active;
    if (s.Active == Screen::Text) {
      s.TextGeneration = machine_.Text.Generation;
      // The cursor blinks while the window has the keyboard, as terminals do.
      s.Cursor = !Focused() || SDL_GetTicks() / BlinkMs % 2 == 0;
    } else {
      s.GraphicsGeneration = machine_.Graphics.Generation;
    }
    s.Pointer = input_.PointerDrawn();
    if (s.Pointer) {
      s.PointerX = machine_.Mouse.X;
      s.PointerY = machine_.Mouse.Y;
    }
    return s;
  }

  bool TakeEvents() {
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      Handle(event);
      any = true;
    }
    return any;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        RequestClose(machine_);
        break;
      case SDL_WINDOWEVENT:
        redraw_ = true;
        break;
      default:
        break;
    }
    if (input_.Handle(event, Size(), SDL_GetTicks())) ShowSystemCursor();
  }

  WindowSize Size() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.Width, &size.Height);
    SDL_GetRendererOutputSize(renderer_, &size.OutputWidth, &size.OutputHeight);
    return size;
  }

  // After the mouse module's reset, a switch of screens or a new window
  // size the pointer is placed anew where the real one was at the last
  // events taken; the events still waiting move it on from there.
  void FollowRealPointer() {
    PointerBasis now{machine_.Mouse.Resets, machine_.Active, Size()};
    if (now == pointerBasis_) return;
    pointerBasis_ = now;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    input_.FollowRealPointer(SDL_GetMouseFocus() == window_, x, y, now.Size);
    ShowSystemCursor();
  }

  // Over the black bars the system's pointer shows where the real one is.
  void ShowSystemCursor() {
    bool over = input_.OverPicture();
    if (over != cursorHidden_) SDL_ShowCursor(over ? SDL_DISABLE : SDL_ENABLE);
    cursorHidden_ = over;
  }

  bool PresentIfDue() {
    Shown now = Current();
    if (now == shown_ && !redraw_) return false;
    uint32_t ticks = SDL_GetTicks();
    if (ticks - lastPresent_ < frameMs_) return false;
    Present(now);
    shown_ = now;
    redraw_ = false;
    lastPresent_ = ticks;
    return true;
  }

  void Present(const Shown& what) {
    int height = ImageHeight(what.Active);
    Rows changed{0, height};
    if (what.Active == Screen::Graphics) {
      std::array<uint32_t, 16> colours;
      auto rgb = PaletteRgb(machine_.Graphics.Palette);
      for (int i = 0; i < 16; ++i) colours[i] = Xrgb(rgb[i]);
      const auto& pixels = machine_.Graphics.Pixels;
      for (std::size_t i = 0; i < pixels.size(); ++i) xrgb_[i] = colours[pixels[i] & 0x0F];
      textDrawn_ = false;
    } else {
      changed = UpdateText(what.Cursor);
    }
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    Placement p = Place(outputWidth, outputHeight, height);
    if (PresentRows(what, changed, p)) return;

    SDL_Rect source{0, 0, FrameBuffer::Width, height};
    SDL_UpdateTexture(screen_, &source, xrgb_.data(), FrameBuffer::Width * 4);
    SDL_FRect target{p.X, p.Y, FrameBuffer::Width * p.Scale, height * p.Scale};
    // Black bars around the picture, reaching a pixel into it so that no
    // seam is left; the picture covers the rest.  Clearing the whole
    // window first cost as much again as the picture.
    const float w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    const float right = target.x + target.w, bottom = target.y + target.h;
    const SDL_FRect bars[4] = {{0, 0, w, target.y + 1},
                               {0, bottom - 1, w, h - bottom + 1},
                               {0, 0, target.x + 1, h},
                               {right - 1, 0, w - right + 1, h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRectsF(renderer_, bars, 4);
    SDL_RenderCopyF(renderer_, screen_, &source, &target);
    PutPointer(what, p);
    SDL_RenderPresent(renderer_);
  }

  void PutPointer(const Shown& what, const Placement& p) {
    if (!what.Pointer) return;
    float y = static_cast<float>(what.PointerY) * ImageHeight(what.Active) / FrameBuffer::Height;
    SDL_FRect arrow{p.X + what.PointerX * p.Scale, p.Y + y * p.Scale, PointerWidth * p.Scale,
                    PointerHeight * p.Scale};
    SDL_RenderCopyF(renderer_, pointer_, nullptr, &arrow);
  }

  // Pixel rows From .. To - 1 of the picture.
  struct Rows {
    int From, To;
  };

  // Where only some rows changed, the pointer stayed and nothing else asks
  // for the whole window (a new size, an exposure), only those rows are
  // copied and scaled; the rest of the frame is still there.  Only under
  // the software renderer, whose frame is the window's own pixels that a
  // present leaves as they are, and at a whole scale from a whole pixel,
  // where rows scale to the same pixels alone as with the rest.  The
  // pointer is laid over again: its pixels are opaque or clear.
  bool PresentRows(const Shown& what, Rows changed, const Placement& p) {
    if (!software_ || redraw_ || what.Active != shown_.Active || what.Pointer != shown_.Pointer ||
        what.PointerX != shown_.PointerX || what.PointerY != shown_.PointerY)
      return false;
    if (changed.From <= 0 && changed.To >= ImageHeight(what.Active)) return false;
    if (p.Scale != static_cast<float>(static_cast<int>(p.Scale)) ||
        p.X != static_cast<float>(static_cast<int>(p.X)) ||
        p.Y != static_cast<float>(static_cast<int>(p.Y)))
      return false;
    const int count = changed.To - changed.From;
    SDL_Rect source{0, changed.From, FrameBuffer::Width, count};
    SDL_UpdateTexture(screen_, &source, xrgb_.data() + changed.From * FrameBuffer::Width,
                      FrameBuffer::Width * 4);
    SDL_FRect target{p.X, p.Y + changed.From * p.Scale, FrameBuffer::Width * p.Scale,
                     count * p.Scale};
    SDL_RenderCopyF(renderer_, screen_, &source, &target);
    PutPointer(what, p);
    SDL_RenderPresent(renderer_);
    return true;
  }

  // The text screen is rendered again only when it changed; a blink of the
  // cursor redraws the cells it leaves and enters.  Returns the pixel rows
  // that changed.
  Rows UpdateText(bool cursorOn) {
    const TextScreen& text = machine_.Text;
    Rows changed{0, TextPixelHeight};
    if (!textDrawn_ || textGeneration_ != text.Generation) {
      RenderText(text, false, text_);
      ConvertText(1, TextScreen::Rows * 16);
      textDrawn_ = true;
      textGeneration_ = text.Generation;
    } else {
      RenderCell(text, cursorX_, cursorY_, false, text_);
      ConvertText((cursorY_ - 1) * 16 + 1, 16);
      changed = CellRows(cursorY_);
    }
    cursorX_ = text.CursorX;
    cursorY_ = text.CursorY;
    RenderCell(text, cursorX_, cursorY_, cursorOn, text_);
    ConvertText((cursorY_ - 1) * 16 + 1, 16);
    const Rows now = CellRows(cursorY_);
    return {std::min(changed.From, now.From), std::max(changed.To, now.To)};
  }

  static Rows CellRows(int row) {
    const int from = std::clamp((row - 1) * 16, 0, TextPixelHeight);
    return {from, std::min(from + 16, TextPixelHeight)};
  }

  // Pixel rows first..first+count-1 (1-based) of the text image into XRGB.
  void ConvertText(int first, int count) {
    static const std::array<uint32_t, 16> colours = [] {
      std::array<uint32_t, 16> c{};
      auto rgb = PaletteRgb(StandardPalette);
      for (int i = 0; i < 16; ++i) c[i] = Xrgb(rgb[i]);
      return c;
    }();
    first = std::clamp(first, 1, TextPixelHeight);
    count = std::clamp(count, 0, TextPixelHeight - first + 1);
    std::size_t begin = static_cast<std::size_t>(first - 1) * TextPixelWidth;
    std::size_t end = begin + static_cast<std::size_t>(count) * TextPixelWidth;
    for (std::size_t i = begin; i < end; ++i) xrgb_[i] = colours[text_[i] & 0x0F];
  }

  bool MakePointer() {
    pointer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 PointerWidth, PointerHeight);
    if (!pointer_) return false;
    std::vector<uint32_t> pixels;
    for (std::string_view row : PointerArrow)
      for (char c : row) pixels.push_back(c == '#' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0);
    SDL_UpdateTexture(pointer_, nullptr, pixels.data(), PointerWidth * 4);
    SDL_SetTextureBlendMode(pointer_, SDL_BLENDMODE_BLEND);
    return true;
  }

  Machine& machine_ = TheMachine();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Texture* pointer_ = nullptr;
  WindowInput input_{machine_};
  std::vector<uint32_t> xrgb_ = std::vector<uint32_t>(FrameBuffer::Width * FrameBuffer::Height);
  std::vector<uint8_t> text_ = std::vector<uint8_t>(TextPixelWidth * TextPixelHeight);
  PointerBasis pointerBasis_;
  bool cursorHidden_ = true;
  bool textDrawn_ = false;  // xrgb_ holds the text screen of textGeneration_
  uint64_t textGeneration_ = 0;
  int cursorX_ = 1, cursorY_ = 1;  // where the drawn cursor stands
  Shown shown_;
  bool redraw_ = true;
  bool software_ = false;  // the software renderer draws into the window's pixels
  uint32_t frameMs_ = 16;
  uint32_t lastPresent_ = 0;
};

bool Window::Open(std::string& error) {
  if (!StartVideo(error)) return false;
  // Twice the screen's size when the desktop has room for it.
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * FrameBuffer::Width &&
      usable.h >= 2 * FrameBuffer::Height + 64)
    scale = 2;
  window_ = SDL_CreateWindow("TARVOLAN Map Editor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             FrameBuffer::Width * scale, FrameBuffer::Height * scale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, FrameBuffer::Width / 2, FrameBuffer::Height / 2);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A 640 x 480 image needs no graphics card, and software drawing into the
  // window costs least where the only OpenGL is itself done in software
  // (virtual machines, remote displays).  SDL_RENDER_DRIVER in the
  // environment still chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
              std::string_view(info.name) == "software";
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                              FrameBuffer::Width, FrameBuffer::Height);
  if (!screen_ || !MakePointer()) {
    error = SDL_GetError();
    return false;
  }
  // Present at most at the display's rate.
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
      mode.refresh_rate > 0)
    frameMs_ = std::max(1, 1000 / mode.refresh_rate);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

}  // namespace

std::unique_ptr<Backend> OpenWindow(std::string& error) {
  auto window = std::make_unique<Window>();
  if (!window->Open(error)) return nullptr;
  return window;
}

}  // namespace platform::sdl
