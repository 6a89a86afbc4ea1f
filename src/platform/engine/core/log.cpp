/*
 * Drops lines below the filter and hands the rest to every open LogCapture or, where none is open,
 * to standard error. One mutex guards both the list of captures and their lines, so a capture can
 * open, close or be read while another thread writes.
 */
#include "platform/engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace kelvor {
namespace {

std::atomic<LogLevel> filter = LogLevel::Info;
std::mutex mutex;
std::vector<LogCapture*> captures;

// Logged text can come from other players; it must not be able to steer the terminal.
std::string Printable(std::string_view text) {
  // An escape character becomes '?', so "\x1b[2J" prints as "?[2J". The test takes unsigned char
  // because a signed one would make UTF-8 bytes negative and replace them as well.
  std::string result(text);
  std::ranges::replace_if(
      result, [](unsigned char c) { return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f; }, '?');
  return result;
}

}  // namespace

void Log::SetFilter(LogLevel least) { filter = least; }

void Log::Write(LogLevel level, std::string_view text) {
  // Read before the lock is taken, which is why the filter is atomic.
  if (level < filter) return;
  const std::lock_guard lock(mutex);
  // Captures get the text as it came; only printed lines pass through Printable.
  for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
  if (!captures.empty()) return;
  // Indexed by level, so the order must match LogLevel.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], Printable(text).c_str());
}

LogCapture::LogCapture() {
  const std::lock_guard lock(mutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(mutex);
  std::erase(captures, this);
}

std::vector<std::string> LogCapture::Lines(LogLevel least) const {
  const std::lock_guard lock(mutex);
  std::vector<std::string> result;
  for (const Line& line : lines_) {
    if (line.level >= least) result.push_back(line.text);
  }
  return result;
}

int LogCapture::Count(std::string_view part) const {
  const std::lock_guard lock(mutex);
  return static_cast<int>(std::ranges::count_if(
      lines_, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(mutex);
  lines_.clear();
}

}  // namespace kelvor
