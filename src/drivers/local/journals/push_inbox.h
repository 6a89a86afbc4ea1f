// Push messages from a file: each line of "push_inbox.jsonl" in the data folder, such as
// {"from": "news", "data": {"updatepopup": "false"}}, is delivered once: the file is taken aside as
// "push_inbox.taken.jsonl" and read, and removed at the next look, once what a late writer added to it is
// delivered too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "drivers/local/journals/journal.h"
#include "platform/services/push_messaging.h"

namespace kelvor {

class PushInbox final : public PushMessaging {
 public:
  ~PushInbox() override;

 private:
  static constexpr double kSecondsBetweenLooks = 1;

  void Pump() override;
  void DeliverInbox();
  void Deliver(std::string_view lines);

  double nextLook_ = kSecondsBetweenLooks;
  bool tokenSent_ = false;
  bool toldUnreadable_ = false;
  std::string inbox_;
  std::string taken_;
  std::size_t takenRead_ = 0;  // Of the taken file, what this run has read and delivered.
  Journal delivered_{"push.jsonl"};
  SharedOwner owner_;
};

}  // namespace kelvor
