/*
 * Opens the desktop window and runs the game's main loop in it. Each pass of Run takes SDL's
 * events, advances the engine by the time since the last frame, draws the list if it differs from
 * what is shown, and sleeps until the next frame is due. Window events pause and resume the engine
 * or ask for a redraw, and other events go through the input translator. The loop ends when the
 * application asks to quit, the window is closed or the terminal hangs up.
 */
#include "drivers/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "drivers/sdl/drawing/list_renderer.h"
#include "drivers/sdl/input_translator.h"
#include "drivers/sdl/subsystem.h"
#include "platform/engine/host/screen.h"

namespace kelvor {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a stall of 3 seconds the engine still advances by just 0.25, so the game does not leap
// ahead.
constexpr Seconds kLongestFrame{0.25};
// SDL's own wait can sleep through a signal that another thread took, so a minimised window looks now and
// then.
constexpr Seconds kMinimisedNap{0.1};
constexpr int kUsualRefreshRate = 60;
constexpr float kStartScale = 0.5f;
// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.92f;
constexpr float kLeastScale = 0.375f;

// SDL turns SIGINT and SIGTERM into a close of the window, and this does the same for SIGHUP.
volatile std::sig_atomic_t hungUp = 0;

// Sets a flag and nothing more, as little else is allowed in a signal handler; HandleEvents picks
// it up.
void OnHangUp(int) { hungUp = 1; }

// Where the game was started so as to outlive its terminal, it does.
void CloseOnHangUp() {
  struct sigaction action {};
  // A program started with nohup finds SIGHUP ignored, and that is left as it is.
  if (sigaction(SIGHUP, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
  action = {};
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

// Left to itself SDL ends up on a driver that shows nothing, and libwayland complains on the way there.
// SDL_VIDEODRIVER in the environment still overrides the choice.
Uint32 PrepareVideo() {
  // A variable that is set but empty counts as not set.
  const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  // Hints are read as SDL's video part starts, so they have to be set before it. The flag is
  // returned so that this function can run inside the initialiser of video_.
  SDL_SetHint(SDL_HINT_VIDEODRIVER,
              isSet("WAYLAND_DISPLAY") && isSet("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
  // Otherwise SDL would report each touch a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return SDL_INIT_VIDEO;
}

SDL_Point StartSize() {
  float scale = kStartScale;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // The smallest scale wins: with a canvas twice as high as the desktop and width to spare, 0.92
    // / 2 = 0.46 beats 0.5. Where the bounds are unknown it stays 0.5.
    scale = std::min({scale, kMostOfDesktop * desktop.w / kPortraitCanvas.x,
                      kMostOfDesktop * desktop.h / kPortraitCanvas.y});
  }
  return {static_cast<int>(kPortraitCanvas.x * scale), static_cast<int>(kPortraitCanvas.y * scale)};
}

}  // namespace

// On a small desktop the window may start below the least scale, and its starting size is then the
// minimum, so that setting the limit does not enlarge it.
WindowSize LeastWindowSize(WindowSize start) {
  const WindowSize least{static_cast<int>(kPortraitCanvas.x * kLeastScale),
                         static_cast<int>(kPortraitCanvas.y * kLeastScale)};
  return {std::min(least.width, start.width), std::min(least.height, start.height)};
}

class Window::Host {
 public:
  Host(const std::string& title, SdlFonts& fonts, const std::string& iconFile);
  void Run(Engine& engine, const std::function<const DrawList&()>& draw);
  void Hold(const DrawList& picture);

 private:
  void HandleEvents(Engine& engine);
  void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
  void FollowAppSettings();
  void SetIconOnce();
  bool Present(const DrawList& list);
  void AwaitNextFrame(SteadyClock::time_point frameStart, bool presented);

  // The order of the members matters, since they are destroyed in reverse: the list renderer goes
  // before the renderer, that before the window, and SDL's video part after all of them.
  Subsystem video_{PrepareVideo()};
  SdlFonts& fonts_;
  std::string pendingIcon_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::optional<ListRenderer> listRenderer_;
  InputTranslator translator_;
  DrawList shown_;
  SteadyClock::time_point frameDue_;
  // Makes Present draw even an unchanged list, as after the window was uncovered or resized.
  bool mustRedraw_ = true;
  bool closed_ = false;
};

Window::Host::Host(const std::string& title, SdlFonts& fonts, const std::string& iconFile)
    : fonts_(fonts), pendingIcon_(iconFile) {
  if (!video_.IsRunning()) throw std::runtime_error("Cannot open a window: there is no display");
  const SDL_Point size = StartSize();
  // Hidden at first, because making the renderer may replace the window.
  window_ = OwnOrThrow(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
      "Cannot open a window");
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Without an accelerated renderer the window falls back to drawing in software, and only a
  // failure of that too is an error.
  if (!renderer_) {
    renderer_ =
        OwnOrThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE), "Cannot draw in the window");
  }
  listRenderer_.emplace(*renderer_, fonts_);
  const WindowSize least = LeastWindowSize({size.x, size.y});
  SDL_SetWindowMinimumSize(window_.get(), least.width, least.height);
  SDL_ShowWindow(window_.get());
  CloseOnHangUp();
}

void Window::Host::Run(Engine& engine, const std::function<const DrawList&()>& draw) {
  // Comes before the loop, whose condition already looks up the Application through Use.
  engine.MakeCurrent();
  std::optional<SteadyClock::time_point> lastFrame;
  while (!Use<Application>().quitRequested) {
    HandleEvents(engine);
    if (closed_) break;
    if (engine.IsPaused()) {
      // Forgets the time of the last frame, so the pause is not counted: the first frame
      // afterwards advances by 1/60 of a second.
      lastFrame.reset();
      std::this_thread::sleep_for(kMinimisedNap);
      continue;
    }
    const auto now = SteadyClock::now();
    engine.RunFrame(
        std::min<Seconds>(lastFrame ? now - *lastFrame : Seconds(1.0 / kUsualRefreshRate), kLongestFrame)
            .count());
    lastFrame = now;
    FollowAppSettings();
    AwaitNextFrame(now, Present(draw()));
    SetIconOnce();
  }
}

// Works without an engine. Of the queued events, only an exposure or a change of size has an
// effect here, and Present skips a picture that is already shown.
void Window::Host::Hold(const DrawList& picture) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      mustRedraw_ = true;
  }
  Present(picture);
}

void Window::Host::HandleEvents(Engine& engine) {
  // Once set, closed_ stays set; Run looks at it right after the events, before another frame.
  closed_ = closed_ || hungUp;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, engine);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
      // A device reset loses the textures, so the list renderer is built anew and the whole list
      // drawn again.
      listRenderer_.emplace(*renderer_, fonts_);
      mustRedraw_ = true;
    } else if (!engine.IsPaused()) {
      SDL_Point size;
      // Asked for at each event, so that positions are right even if the window was resized
      // earlier in the same batch.
      SDL_GetWindowSize(window_.get(), &size.x, &size.y);
      translator_.SetSizes(size, Use<Screen>().CanvasSize());
      translator_.Translate(event, Use<Input>());
    }
  }
}

void Window::Host::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // What is held is let go before the pause, because HandleEvents passes on no input while
      // paused, and a release would go unnoticed.
      translator_.Release(Use<Input>());
      engine.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      engine.SetPaused(false);
      mustRedraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      mustRedraw_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a key may now go to another window, so held input ends here. The engine is
      // not paused.
      translator_.Release(Use<Input>());
      engine.SetFocused(false);
      break;
  }
}

void Window::Host::FollowAppSettings() {
  const bool wantsText = Use<Input>().wantsText;
  // Text input is switched only when the wish and SDL's state differ, not at every frame.
  if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
    wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  Use<Screen>().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// After the first frame, which should not wait for it.
void Window::Host::SetIconOnce() {
  if (pendingIcon_.empty()) return;
  // The path is emptied as it is used, so a file that cannot be read is not tried again.
  const SdlPtr<SDL_Surface> icon{IMG_Load(std::exchange(pendingIcon_, {}).c_str())};
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

bool Window::Host::Present(const DrawList& list) {
  // A still picture costs one comparison and no drawing. The answer tells AwaitNextFrame whether
  // presenting may already have waited for the display.
  if (!mustRedraw_ && list == shown_) return false;
  listRenderer_->Draw(list);
  SDL_RenderPresent(renderer_.get());
  shown_ = list;
  mustRedraw_ = false;
  return true;
}

void Window::Host::AwaitNextFrame(SteadyClock::time_point frameStart, bool presented) {
  // Looked up at each frame, since the window may have moved to another display. If the lookup
  // fails, the zeroed mode leads to 60.
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  const int wanted = Use<Screen>().targetFrameRate;
  // On a display of 60, a target of 30 gives 30, while 144 or 0 gives 60.
  const int rate = wanted > 0 ? std::min(wanted, refreshRate) : refreshRate;
  // Where presenting waits for the display, the timer runs a little ahead so that the two do not fight. It
  // still has to run, since some drivers promise to wait and do not.
  const double lead = presented && rate == refreshRate ? 0.98 : 1;
  // At 60 frames a second the period is 16.7 ms, or 16.3 ms with the lead.
  const auto period = std::chrono::duration_cast<SteadyClock::duration>(Seconds(lead / rate));
  // Counting from when the frame was due makes up for oversleeping; a late frame is not made up for.
  frameDue_ = (frameStart - frameDue_ < period ? frameDue_ : frameStart) + period;
  std::this_thread::sleep_until(frameDue_);
}

Window::Window(const std::string& title, SdlFonts& fonts, const std::string& iconFile)
    : host_(std::make_unique<Host>(title, fonts, iconFile)) {}

Window::~Window() = default;

void Window::Run(Engine& engine, const std::function<const DrawList&()>& draw) { host_->Run(engine, draw); }

void Window::Hold(const DrawList& picture) { host_->Hold(picture); }

}  // namespace kelvor
