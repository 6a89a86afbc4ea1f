// Push messages from a file: each line of "push_inbox.jsonl" in the data folder, such as
// {"from": "news", "data": {"updatepopup": "false"}}, is delivered once: the file is taken aside as
// "push_inbox.taken.jsonl", read, and then removed.
#pragma once

#include "drivers/local/journals/journal.h"
#include "platform/services/push_messaging.h"

namespace kelvor {

class PushInbox final : public PushMessaging {
 private:
  static constexpr double kSecondsBetweenLooks = 1;

  void Pump() override;
  void DeliverInbox();

  double nextLook_ = kSecondsBetweenLooks;
  bool tokenSent_ = false;
  bool toldUnreadable_ = false;
  Journal delivered_{"push.jsonl"};
  SharedOwner owner_;
};

}  // namespace kelvor
