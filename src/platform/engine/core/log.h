// The log of the process. Safe on any thread. Lines go to standard error unless a LogCapture is open.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

enum class LogLevel { Info, Warning, Error };

namespace Log {

// Drops what is less severe than `least`. Every new engine sets it back to Info.
void SetFilter(LogLevel least);
void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

}  // namespace Log

// Keeps the lines logged while it lives, in place of printing them. Captures may overlap: each gets every
// line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines(LogLevel least = LogLevel::Info) const;
  // How many lines contain `part`.
  int Count(std::string_view part) const;
  void Clear();

 private:
  friend void Log::Write(LogLevel, std::string_view);

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
};

}  // namespace kelvor
