// A room listener with a network view that writes down what it hears.
#pragma once

#include <fmt/core.h>

#include "platform/engine/scene/scenes.h"
#include "platform/rooms/room_client.h"

namespace kelvor::rooms {

// Turns everything a room client reports into short lines of text, kept in the order heard, so
// that a test can compare a whole session with a list of strings. Open builds the node in a fresh
// scene, OnWake registers for "Say" calls on the view, and each callback then adds one line until
// Take collects them.
class Recorder final : public RoomListener {
 public:
  static constexpr int kView = 7;

  // In a new scene of the running app.
  static Recorder& Open() {
    // The view gets its number before the recorder is added, because OnWake registers its handler
    // through View().
    const auto build = [](Node& root) {
      root.Add<NetworkView>().viewId = kView;
      root.Add<Recorder>();
    };
    return Use<Scenes>().Open("recorder", build).Require<Recorder>();
  }

  static std::string Gone(DisconnectCause cause) { return fmt::format("gone {}", static_cast<int>(cause)); }

  // Leaves the list empty, so the next Take returns only what was heard in between.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;

 private:
  void OnWake() override {
    // args[0] is read unchecked, so the handler relies on being registered for one argument.
    View().Handle("Say", 1, {this, [this](const RemoteCall& call) {
                               heard.push_back(call.sender.nickname + " says " + call.args[0]);
                             }});
  }
  void OnConnected() override { heard.push_back("connected"); }
  void OnDisconnected(DisconnectCause cause) override { heard.push_back(Gone(cause)); }
  void OnJoinedLobby() override { heard.push_back("lobby"); }
  void OnJoinRandomFailed(const std::string&) override { heard.push_back("no room"); }
  void OnCreateRoomFailed(const std::string&) override { heard.push_back("not created"); }
  void OnCreatedRoom() override { heard.push_back("created"); }
  void OnJoinedRoom() override { heard.push_back("joined"); }
  void OnLeftRoom() override { heard.push_back("left"); }
  void OnMemberEntered(const Member& member) override { heard.push_back(member.nickname + " entered"); }
  void OnMemberLeft(const Member& member) override { heard.push_back(member.nickname + " left"); }
  void OnMasterChanged(const Member& member) override { heard.push_back(member.nickname + " leads"); }
  void OnEvent(const RoomEvent& event) override {
    heard.push_back(fmt::format("event {}", event.code));
    // Parameters extend the line just pushed: code 9 with 1 and 2 gives "event 9 1=hi 2=2".
    for (const auto& [key, text] : event.params) heard.back() += fmt::format(" {}={}", key, text);
  }
};

}  // namespace kelvor::rooms
