// What tests need of the room traffic: a record of it, and members and servers that say what they are told
// to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match_protocol/event_codes.h"
#include "server/memory/memory_server.h"
#include "support/table/scorer.h"

namespace kelvor::test {

using KelvorMatch3MP::EventCodes;

// Follows the newest match as the server tells it.
class WireTap {
 public:
  explicit WireTap(server::MemoryServer& server);

  // How many frames that clients have sent contain `part`.
  int Sent(std::string_view part) const;

  // Off while a test speaks for the server.
  bool believesServer = true;
  SeenBoard board;
  std::vector<int> finalScores;

 private:
  void Hear(const std::string& frame);

  std::vector<std::string> sent_;
};

// An event of the match server, as a frame for MemoryServer::InjectToClient.
std::string ServerEvent(EventCodes code, const std::string& payload);

// A member without an app. It hears nothing, and does only what the test says.
class Puppet {
 public:
  Puppet(server::MemoryServer& server, const std::string& nickname);

  // A match room unless `plugin` names another, or is empty for a room without one.
  void CreateRoom(int seats = 2, const std::string& plugin = "KelvorMatch");
  void JoinRoom();
  void ClaimMaster();
  void Call(int view, const std::string& method, const std::vector<std::string>& args = {});
  void Raise(EventCodes code, const std::string& content);

 private:
  std::unique_ptr<rooms::RoomLink> link_;
};

}  // namespace kelvor::test
