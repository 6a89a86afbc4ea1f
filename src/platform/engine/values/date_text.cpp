/*
 * Formats a date through the C library's calendar functions.
 */
#include "platform/engine/values/date_text.h"

#include <ctime>

namespace kelvor {

std::string FormatDate(Date date, const char* pattern) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[128];
  // Empty when the result needs more than 127 characters.
  return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace kelvor
