// Push messages. Reached as Use<PushMessaging>(). Listeners may be added on any thread and run on whichever
// thread the service delivers on.
#pragma once

#include <map>
#include <string>

#include "platform/engine/core/service.h"
#include "platform/services/shared_event.h"

namespace kelvor {

struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

// On its own it never delivers anything.
class PushMessaging : public Service {
 public:
  // The registration token is a secret.
  SharedEvent<const std::string&> OnTokenReceived;
  SharedEvent<const PushMessage&> OnMessageReceived;
};

}  // namespace kelvor
