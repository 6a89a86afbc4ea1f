// The mechanism behind every console logger. A logger names itself and says whether it starts switched on:
//
//   class BoardConsole : public RichConsole<BoardConsole, true> {};
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/core/log.h"
#include "platform/engine/core/service.h"

namespace kelvor {

// A switch of the logger's own in front of the log.
template <class Logger, bool kStartsOn>
class Console {
 public:
  // It belongs to the running app: Logger::enable() = false.
  static bool& enable() { return Use<Switch>().on; }

 protected:
  // Writes the line and two line breaks.
  static void Write(std::string_view line) {
    if (enable()) Log::Info("{}{}", line, NEW_LINE);
  }

 private:
  static constexpr std::string_view NEW_LINE = "\n\n";

  struct Switch : AppState {
    bool on = kStartsOn;
  };
};

namespace rich_line {

struct Segment {
  std::string_view color;
  std::string text;
};

// The fixed tag and then the segments, each in its colour.
std::string Compose(std::initializer_list<Segment> segments);
// A class name without the game's namespace.
Segment ClassName(std::string_view className);

}  // namespace rich_line

// Tagged lines in rich text, which stand out in a log viewer that renders the markup.
template <class Logger, bool kStartsOn>
class RichConsole : public Console<Logger, kStartsOn> {
  using String = const std::string&;

 public:
  static void Out(String msg) { Line({{"000000", "LOG->"}, {"a36f00", msg}}); }
  static void Out(String className, String msg) { Line({rich_line::ClassName(className), {kMessage, msg}}); }
  static void Out(String className, String msg, int int0) { Out(className, msg, std::to_string(int0)); }
  static void Out(String className, String msg, int int0, int int1) {
    Line({rich_line::ClassName(className),
          {kMessage, msg},
          {kDetail, std::to_string(int0)},
          {kDetail, std::to_string(int1)}});
  }
  static void Out(String className, String msg0, String msg1) {
    Line({rich_line::ClassName(className), {kMessage, msg0}, {kDetail, msg1}});
  }
  static void Out(String className, String msg0, String msg1, int int0) {
    Line({rich_line::ClassName(className),
          {kMessage, msg0},
          {kDetail, msg1},
          {"99006e", std::to_string(int0)}});
  }
  static void Error(String msg) { Line({{"aa0000", "ERROR->"}, {_coolRed, msg}}); }
  static void Special(String msg) { Line({{"00ff00", "NOTED->"}, {"6200ff", msg}}); }
  static void Special01(String msg) { Line({{"00ff00", "NOTED->"}, {_coolRed, msg}}); }

 private:
  static constexpr std::string_view kMessage = "008bdb", kDetail = "008c83", _coolRed = "ff0062";

  static void Line(std::initializer_list<rich_line::Segment> segments) {
    if (RichConsole::enable()) RichConsole::Write(rich_line::Compose(segments));
  }
};

}  // namespace kelvor
