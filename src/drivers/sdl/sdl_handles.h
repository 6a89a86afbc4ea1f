// Owners of what SDL hands out. For the driver's own use: its public headers keep SDL out of sight.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kelvor {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Takes over what an SDL call made, or throws `failure` with SDL's reason.
template <class T>
SdlPtr<T> OwnOrThrow(T* made, const char* failure) {
  if (!made) ThrowSdlError(failure);
  return SdlPtr<T>(made);
}

}  // namespace kelvor
