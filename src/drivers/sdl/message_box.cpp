#include "drivers/sdl/message_box.h"

#include <SDL.h>

#include <algorithm>

namespace kelvor {
namespace {

// The box does not wrap its text itself: a long line would run off the screen.
constexpr std::size_t kWidestLine = 72;

std::string Wrapped(const std::string& line) {
  std::string text;
  std::size_t width = 0;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (width > 0 && width + 1 + (end - at) > kWidestLine) {
      text += '\n';
      width = 0;
    } else if (width > 0) {
      text += ' ';
      ++width;
    }
    text.append(line, at, end - at);
    width += end - at;
    at = end + 1;
  }
  return text;
}

}  // namespace

// SDL shows it before its video starts, and answers an error at once where no display can be opened.
void ShowFailureBox(const std::string& line) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvor", Wrapped(line).c_str(), nullptr);
}

bool AskToTryAgain(const std::string& line) {
  enum Answer { kQuit, kTryAgain };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kQuit, "Quit without saving"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, "Try again"},
  };
  const std::string text = Wrapped(line);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, "Kelvor", text.c_str(),
                               SDL_arraysize(buttons), buttons, nullptr};
  int answer = kQuit;
  return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

}  // namespace kelvor
