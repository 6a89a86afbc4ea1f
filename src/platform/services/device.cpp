/*
 * Vets an address by its prefix and characters before the platform's Open sees it.
 */
#include "platform/services/device.h"

#include <algorithm>

#include "platform/engine/core/log.h"

namespace kelvor {

bool Device::OpenUrl(const std::string& url) {
  const bool known =
      url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
  // Taken as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would be refused.
  const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  if (known && plain) return Open(url);
  Log::Error("Refused to open \"{}\": only http, https and market addresses open", url);
  return false;
}

}  // namespace kelvor
