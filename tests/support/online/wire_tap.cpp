/*
 * Turns the JSON frames between clients and the in-memory server into answers for a test: how
 * often clients sent something, which cards lie on the board and how the match ended. WireTap gets
 * these from the frames it watches. ServerEvent and Puppet write frames of the same format, so
 * that a test can speak as the server or as another member.
 */
#include "support/online/wire_tap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/app.h"

namespace kelvor::test {
namespace {
using Json = nlohmann::json;

// Values up to 10 are written as numbers, and 11 to 14 pick a letter of JQKA. Value 12 with
// CardType 3 gives "QS".
std::string NameOf(const Json& card) {
  const int value = card.at("Value");
  return (value <= 10 ? std::to_string(value) : std::string(1, "JQKA"[value - 11])) +
         "CDHS"[card.at("CardType").get<int>()];
}
}  // namespace

WireTap::WireTap(server::MemoryServer& server) {
  // The watcher holds `this`, so the tap must neither move nor go away while the server may still
  // call it.
  server.Watch([this](int, bool fromClient, const std::string& frame) {
    fromClient ? sent_.push_back(frame) : Hear(frame);
  });
}

int WireTap::Sent(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(sent_, [&](const std::string& frame) { return frame.find(part) != frame.npos; }));
}

void WireTap::Hear(const std::string& frame) {
  if (!believesServer) return;
  const Json event = Json::parse(frame);
  if (event.at("op") != "event") return;
  // The payload is JSON inside a string, hence the second parse. With exceptions turned off, the
  // text of an event that is not used below may be something other than JSON.
  const Json payload = Json::parse(event.at("params").begin()->get<std::string>(), nullptr, false);
  const EventCodes code = event.at("code");
  if (code == EventCodes::CARD_DIST) {
    // A deal replaces the whole board, so no card of an earlier match remains. Keys are row, then
    // column, as for a move.
    board = {{{2, 3}, NameOf(payload[0])},
             {{3, 3}, NameOf(payload[1])},
             {{2, 2}, NameOf(payload[2])},
             {{3, 2}, NameOf(payload[3])}};
  } else if (code == EventCodes::MOVE && payload.at("CardIndex") != -1) {
    // Reached only when a card was played: an index of -1 leaves the board as it is.
    board[{payload.at("BoardRow"), payload.at("BoardCol")}] = NameOf(payload.at("Card"));
  } else if (code == EventCodes::GAME_END) {
    // A new deal does not clear these, so they stand until the next match ends.
    finalScores = payload.at("playerScores").get<std::vector<int>>();
  }
}

std::string ServerEvent(EventCodes code, const std::string& payload) {
  return Json{{"op", "event"}, {"code", code}, {"params", {{"0", payload}}}}.dump();
}

Puppet::Puppet(server::MemoryServer& server, const std::string& nickname) : link_(server.Connect()) {
  // The greeting goes out on construction, ahead of any request for a room.
  link_->Send(Json{{"op", "hello"}, {"version", AppVersion()}, {"nickname", nickname}}.dump());
}

// As the game makes one: once its own search has found none.
void Puppet::CreateRoom(int seats, const std::string& plugin) {
  link_->Send(
      Json{{"op", "joinRandom"}, {"expect", {{"gId", "1005"}}}, {"maxPlayers", seats}, {"plugin", plugin}}
          .dump());
  link_->Send(Json{
      {"op", "create"},
      {"maxPlayers", seats},
      {"properties", {{"gId", "1005"}}},
      {"listed", {"gId"}},
      {"plugin",
       plugin}}.dump());
}

void Puppet::JoinRoom() { link_->Send(R"({"op":"joinRandom"})"); }

void Puppet::ClaimMaster() { link_->Send(R"({"op":"claimMaster"})"); }

void Puppet::Call(int view, const std::string& method, const std::vector<std::string>& args) {
  link_->Send(
      Json{{"op", "call"}, {"view", view}, {"method", method}, {"args", args}, {"target", "others"}}.dump());
}

void Puppet::Raise(EventCodes code, const std::string& content) {
  link_->Send(Json{{"op", "raise"}, {"code", code}, {"content", content}}.dump());
}

}  // namespace kelvor::test
