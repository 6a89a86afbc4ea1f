// NoticeWatch: looks at every frame for a line notice that covers what the player reads or taps.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/headless/driver/driver.h"

namespace kelvor::test {

// A failure names the covered object. What counts is all that shows with a text, a picture or a target for
// the pointer, but for shadows and what fills much of the screen: backgrounds, the felt and the mask that
// dims the board.
class NoticeWatch {
 public:
  explicit NoticeWatch(Driver& app);
  ~NoticeWatch();
  NoticeWatch(const NoticeWatch&) = delete;
  NoticeWatch& operator=(const NoticeWatch&) = delete;

  // The texts of the notices seen.
  std::set<std::string> seen;

 private:
  void LookAtTheFrame();

  Driver& app_;
  std::function<void()> serve_;
};

}  // namespace kelvor::test
