// The one way a picture comes from an address.
#pragma once

#include <string>

#include "platform/engine/core/callback.h"
#include "platform/graphics/picture.h"

namespace kelvor {

struct DownloadedPicture {
  Sprite sprite;                // none on failure
  std::string bytes;            // the file as it came
  std::string error;            // empty on success
  bool isNetworkError = false;  // no answer came at all
};

// Of a successful download: the file itself where it is a PNG, otherwise encoded anew.
std::string PngOf(const DownloadedPicture& picture);

// Answers once, in a later frame. The address may come from another player: time, size and pixels are
// bounded.
void DownloadPicture(std::string url, Callback<DownloadedPicture> done, float timeoutSeconds = 10);

}  // namespace kelvor
