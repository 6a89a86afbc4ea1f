// Window: shows the game on the desktop and drives its engine in real time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "drivers/sdl/sdl_fonts.h"
#include "platform/engine/host/engine.h"
#include "platform/graphics/draw_list.h"

namespace kelvor {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The least size to which the player can shrink a window that opened at `start`. It keeps the canvas's
// proportions, and at its scale of 0.375 the smallest text, a caption of 32 canvas units, is still 12 pixels
// high: that is 405 x 720, which also fits a laptop's 768 rows with a title bar. A desktop too small even for
// that gets the size the window opened at, which fits it.
WindowSize LeastWindowSize(WindowSize start);

class Window {
 public:
  // Throws std::runtime_error, with one line for the player, where there is no display. `fonts` must outlive
  // the window. An icon that cannot be read is left out.
  Window(const std::string& title, SdlFonts& fonts, const std::string& iconFile);
  ~Window();

  // Runs frames until the window is closed, SIGINT, SIGTERM or SIGHUP (the terminal closing) arrives or the
  // app asks to quit. `draw` is called after each frame. The engine is left to be quit.
  void Run(Engine& engine, const std::function<const DrawList&()>& draw);
  // After Run: shows `picture` for one frame and answers the window's events, so that it never looks hung. A
  // further close is ignored: the quit is under way.
  void Hold(const DrawList& picture);

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace kelvor
