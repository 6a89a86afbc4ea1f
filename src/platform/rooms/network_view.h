// Remote calls by name. A call made on a view runs on the view with the same id on each target member.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/rooms/wire/messages.h"

namespace kelvor::rooms {

// A call that includes the caller runs on it inside Call, even while its incoming queue is paused.
enum class CallTarget { All, Others, Master };

struct RemoteCall {
  // Any member can make any call, so a handler checks this where it matters who asks.
  Member sender;
  std::vector<std::string> args;
};

class NetworkView final : public Component {
 public:
  NetworkView();

  // Equal on every member, and different from that of every other view of any scene.
  int viewId = 0;

  // Calls of `method` with another number of arguments are logged and dropped. The view takes calls also
  // while its object is inactive.
  void Handle(std::string method, std::size_t argumentCount, Callback<const RemoteCall&> handler);
  // Outside a room it does nothing and returns false.
  bool Call(std::string method, CallTarget target, std::vector<std::string> args = {});

  // For the client.
  void Run(const std::string& method, const RemoteCall& call) const;

 private:
  std::map<std::pair<std::string, std::size_t>, Callback<const RemoteCall&>> handlers_;
};

}  // namespace kelvor::rooms
