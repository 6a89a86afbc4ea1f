/*
 * Finds pictures by name and keeps them for the life of the cache. The first request reads only
 * the file's header for the size; later ones share that same picture. KeepArt puts a picture in
 * the cache directly, so that Art need not open a file for it.
 */
#include "platform/graphics/picture.h"

#include <array>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/engine/core/service.h"
#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

struct ArtCache : AppState {
  std::map<std::string, Sprite, std::less<>> pictures;
};

// Layout needs only the size, which a PNG keeps at a fixed place in its header.
Sprite Describe(std::string_view name) {
  auto picture = std::make_shared<Picture>();
  picture->name = name;
  picture->file = Use<Application>().shareFolder + "/art/" + picture->name + ".png";

  std::array<unsigned char, 24> header{};
  std::ifstream file(picture->file, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
    throw std::runtime_error("Cannot read the picture " + picture->file);
  }
  // Big-endian: these are the two low bytes of the width, so 2 and 128 give 640.
  picture->width = header[18] << 8 | header[19];
  picture->height = header[22] << 8 | header[23];
  return picture;
}

}  // namespace

Sprite Art(std::string_view name) {
  auto& pictures = Use<ArtCache>().pictures;
  auto found = pictures.find(name);
  // Describe throws before anything is stored, so a failed name is tried again on the next
  // request.
  if (found == pictures.end()) found = pictures.emplace(name, Describe(name)).first;
  return found->second;
}

void KeepArt(std::string name, Sprite picture) {
  Use<ArtCache>().pictures[std::move(name)] = std::move(picture);
}

}  // namespace kelvor
