// Xebug: a log on the screen, newest line first, shown only in development builds.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor {

// How a debug line spells a flag.
constexpr const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

// Its object's first child is the visible panel.
class Xebug : public Component, public SingleInstance<Xebug> {
 public:
  static Ref<Xebug> xinstance() { return instance(); }

  Ref<Text> XebugTxt;

  // Also copies the line to the log.
  void Write(const std::string& _line);
  // Write, where there is such a log.
  static void Trace(const std::string& line) {
    if (instance()) instance()->Write(line);
  }
  void Clear();
  void PrintLine();

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  std::deque<std::string> Lines;
};

}  // namespace kelvor
