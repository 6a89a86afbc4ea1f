#include "drivers/sdl/message_box.h"

#include <SDL.h>

namespace kelvor {

// SDL shows it before its video starts, and answers an error at once where no display can be opened.
void ShowFailureBox(const std::string& line) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvor", line.c_str(), nullptr);
}

}  // namespace kelvor
