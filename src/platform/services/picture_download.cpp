/*
 * Fetches a picture over HTTP and decodes it, keeping the received bytes so that PngOf can return
 * a PNG without encoding it again.
 */
#include "platform/services/picture_download.h"

#include "platform/services/http_client.h"

namespace kelvor {

std::string PngOf(const DownloadedPicture& picture) {
  return picture.bytes.starts_with("\x89PNG") ? picture.bytes
                                              : Use<PictureCodec>().EncodePng(*picture.sprite);
}

void DownloadPicture(std::string url, Callback<DownloadedPicture> done, float timeoutSeconds) {
  const auto decode = [done](HttpResponse response) {
    if (!response.Ok()) return done({.error = response.error, .isNetworkError = response.IsNetworkError()});
    Sprite sprite = Use<PictureCodec>().Decode(response.body);
    if (!sprite) return done({.error = "The answer is not a usable picture"});
    done({std::move(sprite), std::move(response.body)});
  };
  // The request carries the owner of `done`, so no answer is decoded once that owner is gone.
  Use<HttpClient>().Get({std::move(url), timeoutSeconds}, {done.GetOwner(), decode});
}

}  // namespace kelvor
