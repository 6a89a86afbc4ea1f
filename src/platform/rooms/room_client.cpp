/*
 * Sends requests to the room service and turns its replies into state and callbacks. Requests are
 * checked against the present state, encoded and handed to the link at once; replies wait until
 * Pump takes them, and Deliver passes each to the On or OnNews overload for its type. Those update
 * the state before they tell the listeners, and a false from them makes Pump end the connection.
 * Connect, Welcome, Disconnect and End move state_ from Disconnected through Connecting, Ready and
 * Disconnecting back to Disconnected.
 */
#include "platform/rooms/room_client.h"

#include <algorithm>

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/time/clock.h"

namespace kelvor::rooms {
namespace {

constexpr double kConnectTimeout = 10;
// A flood from the server is spread over frames.
constexpr int kMostMessagesAFrame = 256;

template <class T>
void Enrol(std::vector<Ref<T>>& list, T& entry) {
  // Dropping the entry's own reference as well as the empty ones keeps it in the list once;
  // enrolling again moves it to the end.
  std::erase_if(list, [&](const Ref<T>& other) { return !other || other == &entry; });
  list.emplace_back(entry);
}

}  // namespace

template <class... Params, class... Args>
void RoomClient::Tell(void (RoomListener::*callback)(Params...), const Args&... args) {
  // The loop runs over a copy because a callback may add or remove listeners, which would upset
  // iterators into listeners_. Each is tested at its turn, as an earlier callback may have
  // destroyed or stopped it.
  for (const Ref<RoomListener>& listener : std::vector(listeners_)) {
    if (listener && listener->IsRunning()) Guarded([&] { (listener.Get()->*callback)(args...); });
  }
}

bool RoomClient::Connect() {
  // Refused while Disconnecting too, so the old connection's OnDisconnected comes before a new
  // connection starts.
  if (state_ != State::Disconnected) return false;
  RoomConnector& connector = Use<RoomConnector>();
  link_ = connector.Open(settings.Resolve(connector.Home()));
  state_ = State::Connecting;
  // Pump reads nothing and checks no deadline while the queue is paused, so an earlier pause would
  // hold up Welcome.
  queueRunning_ = true;
  connectDeadline_ = Use<Clock>().RealTime() + kConnectTimeout;
  Send(wire::Hello{settings.appVersion.empty() ? Use<Application>().version : settings.appVersion, nickname});
  return true;
}

void RoomClient::Disconnect() {
  if (!link_) return;
  link_.reset();
  state_ = State::Disconnecting;
}

bool RoomClient::JoinLobby() { return SendOutsideRoom(wire::JoinLobby{}); }

bool RoomClient::LeaveLobby() {
  return std::exchange(inLobby_, false) && SendOutsideRoom(wire::LeaveLobby{});
}

bool RoomClient::JoinRandomRoom(Properties expected, int maxPlayers, std::optional<std::string> plugin) {
  return SendOutsideRoom(wire::JoinRandom{std::move(expected), maxPlayers, std::move(plugin)});
}

bool RoomClient::CreateRoom(RoomOptions options) { return SendOutsideRoom(std::move(options)); }

bool RoomClient::LeaveRoom() {
  if (!SendInRoom(wire::Leave{})) return false;
  // Requests to join or create another room are accepted from here on, before Left arrives.
  room_.reset();
  return true;
}

bool RoomClient::SetRoomProperties(Properties properties) {
  return SendInRoom(wire::SetRoom{{.properties = std::move(properties)}});
}

bool RoomClient::SetRoomOpen(bool open) { return SendInRoom(wire::SetRoom{{.open = open}}); }

bool RoomClient::SetRoomVisible(bool visible) { return SendInRoom(wire::SetRoom{{.visible = visible}}); }

bool RoomClient::ClaimMaster() { return SendInRoom(wire::ClaimMaster{}); }

bool RoomClient::RaiseEvent(std::uint8_t code, std::string content) {
  // The content goes as a JSON string even when it looks like other JSON: 5 is sent as "5".
  return SendInRoom(wire::Raise{code, {std::move(content)}});
}

void RoomClient::AddListener(RoomListener& listener) { Enrol(listeners_, listener); }

void RoomClient::RemoveListener(RoomListener& listener) { std::erase(listeners_, &listener); }

void RoomClient::AddView(NetworkView& view) { Enrol(views_, view); }

bool RoomClient::Call(wire::Invocation call, CallTarget target) {
  if (!IsConnectedAndReady() || !room_) return false;
  // A call to All goes to the others and also runs here. A call to Master is sent, unless this
  // member is the master: then it runs here and nothing is sent. If sending fails, nothing runs
  // here either.
  const bool toMaster = target == CallTarget::Master;
  const bool onlyHere = toMaster && IsMaster();
  // Sent first, so that what the handler sends in turn reaches the others after it.
  if (!onlyHere && !Send(wire::Call{call, toMaster ? wire::Target::Master : wire::Target::Others}))
    return false;
  if (onlyHere || target == CallTarget::All) RunCall(call, room_->Local());
  return true;
}

void RoomClient::Pump() {
  // With 600 frames waiting, three calls deliver 256, 256 and 88. A listener may pause the queue
  // during delivery, so that is tested before each frame.
  for (int i = 0; i < kMostMessagesAFrame && link_ && queueRunning_; ++i) {
    if (const std::optional<std::string> frame = link_->Receive()) {
      if (!Deliver(*frame)) return End(DisconnectCause::BadMessage);
    } else if (state_ == State::Connecting) {
      if (link_->HasEnded() || Use<Clock>().RealTime() >= connectDeadline_)
        End(DisconnectCause::CannotConnect);
      return;
    } else {
      if (link_->HasEnded()) End(DisconnectCause::ConnectionLost);
      return;
    }
    // A listener that has just disconnected hears of it in the next frame, like any other caller.
    if (!link_) return;
  }
  // After Disconnect there is no link, so the loop is skipped and this runs even while the queue
  // is paused.
  if (state_ == State::Disconnecting) End(DisconnectCause::ByClient);
}

bool RoomClient::Send(const wire::Request& request) {
  std::string frame = wire::Encode(request);
  if (frame.size() > kMaxRequestBytes) {
    Log::Error("A room message of {} bytes is too long to send", frame.size());
    return false;
  }
  link_->Send(std::move(frame));
  return true;
}

bool RoomClient::SendOutsideRoom(const wire::Request& request) {
  return IsConnectedAndReady() && !room_ && Send(request);
}

bool RoomClient::SendInRoom(const wire::Request& request) {
  return IsConnectedAndReady() && room_ && Send(request);
}

// The state is cleared before the listeners hear of it, so one of them may call Connect from
// OnDisconnected.
void RoomClient::End(DisconnectCause cause) {
  link_.reset();
  state_ = State::Disconnected;
  inLobby_ = false;
  room_.reset();
  Tell(&RoomListener::OnDisconnected, cause);
}

// The sender is copied into the RemoteCall, so a handler can leave the room, which destroys the
// room's members, and still read it.
void RoomClient::RunCall(const wire::Invocation& call, const Member& sender) {
  // The newest first: while one scene replaces another, both may be there.
  const auto view = std::find_if(views_.rbegin(), views_.rend(), [&](const Ref<NetworkView>& each) {
    return each && each->viewId == call.view;
  });
  if (view == views_.rend())
    return Log::Warning("No view {} for the remote call {:?}", call.view, call.method);
  (*view)->Run(call.method, {sender, call.args});
}

// News can still be on its way after this member has left.
template <class News>
bool RoomClient::On(const News& news) {
  // Returning true drops the message without ending the connection. The OnNews overloads rely on
  // this test and use room_ unchecked.
  return !room_ || OnNews(news);
}

bool RoomClient::Deliver(const std::string& frame) {
  const std::optional<wire::Reply> reply = wire::DecodeReply(frame);
  // Welcome has to be the first reply and come once: a second one in Ready, or another message in
  // Connecting, makes the two sides differ.
  if (!reply || std::holds_alternative<wire::Welcome>(*reply) != (state_ == State::Connecting)) return false;
  return std::visit([this](const auto& message) { return On(message); }, *reply);
}

bool RoomClient::On(const wire::Welcome&) {
  state_ = State::Ready;
  Tell(&RoomListener::OnConnected);
  return true;
}

bool RoomClient::On(const wire::JoinedLobby&) {
  inLobby_ = true;
  Tell(&RoomListener::OnJoinedLobby);
  return true;
}

bool RoomClient::On(const wire::LeftLobby&) {
  inLobby_ = false;
  Tell(&RoomListener::OnLeftLobby);
  return true;
}

bool RoomClient::On(const wire::Joined& joined) {
  if (room_ || !(room_ = JoinedRoom::From(joined))) return false;
  inLobby_ = false;
  if (joined.created) Tell(&RoomListener::OnCreatedRoom);
  // A listener may have left the room in OnCreatedRoom, and then OnJoinedRoom is not told.
  if (room_) Tell(&RoomListener::OnJoinedRoom);
  return true;
}

bool RoomClient::On(const wire::Left&) {
  room_.reset();
  Tell(&RoomListener::OnLeftRoom);
  return true;
}

bool RoomClient::On(const wire::Refused& refused) {
  if (refused.request == wire::JoinRandom::kOp) {
    Tell(&RoomListener::OnJoinRandomFailed, refused.reason);
  } else if (refused.request == wire::Create::kOp) {
    Tell(&RoomListener::OnCreateRoomFailed, refused.reason);
  } else {
    Log::Warning("The room service refused {:?}: {:?}", refused.request, refused.reason);
  }
  return true;
}

bool RoomClient::OnNews(const wire::Entered& entered) {
  if (!room_->Add(entered)) return false;
  Tell(&RoomListener::OnMemberEntered, entered);
  return true;
}

bool RoomClient::OnNews(const wire::MemberLeft& left) {
  const Member* found = room_->Find(left.actor);
  // Copied before Remove, as `found` points into the member list and the listeners are told after
  // the removal.
  const Member member = found ? *found : Member();
  if (!room_->Remove(left.actor)) return false;
  Tell(&RoomListener::OnMemberLeft, member);
  return true;
}

bool RoomClient::OnNews(const wire::RoomChanged& change) {
  room_->Apply(change);
  Tell(&RoomListener::OnRoomChanged);
  return true;
}

bool RoomClient::OnNews(const wire::MasterChanged& change) {
  if (!room_->SetMaster(change.master)) return false;
  // A copy, because a listener that leaves the room destroys the member that the next listener
  // would be given.
  Tell(&RoomListener::OnMasterChanged, Member(room_->Master()));
  return true;
}

bool RoomClient::OnNews(const wire::Called& call) {
  const Member* sender = room_->Find(call.sender);
  if (sender) RunCall(call, *sender);
  return sender != nullptr;
}

bool RoomClient::OnNews(const wire::Event& event) {
  RoomEvent told{event.code};
  // Only the text is kept, so the number 5 and the string "5" look alike to a listener.
  for (const auto& [key, value] : event.params) told.params[key] = value.text;
  Tell(&RoomListener::OnEvent, told);
  return true;
}

}  // namespace kelvor::rooms
