/*
 * Keeps a view's handlers by method name and argument count. Outgoing calls pass to the room
 * client, which also finds the view for an incoming call and has Run pick its handler.
 */
#include "platform/rooms/network_view.h"

#include "platform/engine/core/log.h"
#include "platform/rooms/room_client.h"

namespace kelvor::rooms {

NetworkView::NetworkView() { Use<RoomClient>().AddView(*this); }

void NetworkView::Handle(std::string method, std::size_t argumentCount, Callback<const RemoteCall&> handler) {
  // One name may have a handler for each argument count; handling the same pair again replaces the
  // earlier handler.
  handlers_[{std::move(method), argumentCount}] = std::move(handler);
}

bool NetworkView::Call(std::string method, CallTarget target, std::vector<std::string> args) {
  return Use<RoomClient>().Call({viewId, std::move(method), std::move(args)}, target);
}

void NetworkView::Run(const std::string& method, const RemoteCall& call) const {
  const auto found = handlers_.find({method, call.args.size()});
  if (found == handlers_.end()) {
    return Log::Warning("View {} has no remote call {:?} with {} arguments", viewId, method,
                        call.args.size());
  }
  // A copy, as the handler may replace itself.
  Callback<const RemoteCall&>(found->second)(call);
}

}  // namespace kelvor::rooms
