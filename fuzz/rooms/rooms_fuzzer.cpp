// The message decoder with the rooms and the match behind it. Each line of the input starts with a byte that
// picks one of four connections, two from each of two addresses; the rest is a frame, "t" to let time pass,
// or nothing to hang up.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "server/match/match_options.h"
#include "server/rooms/room_service.h"

namespace {

using namespace kelvor;

struct Listener final : server::Peer {
  void Send(const std::string& frame) override {
    // Whatever members say, what the others are sent must be a message, or it would cost them their
    // connection.
    if (!open || !rooms::wire::DecodeReply(frame)) std::abort();
  }
  void Close(std::string_view) override { open = false; }

  bool open = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<Listener, 4> peers;
  server::RoomService service(server::MatchPlugins({}), server::kMaxRoomConnections, [](std::string_view) {});
  server::Time now{};
  for (std::string_view input(reinterpret_cast<const char*>(data), size); !input.empty();) {
    Listener& peer = peers[static_cast<unsigned char>(input[0]) % peers.size()];
    const std::string_view frame = input.substr(1, input.find('\n', 1) - 1);
    input.remove_prefix(std::min(input.size(), frame.size() + 2));
    rooms::wire::DecodeReply(frame);
    if (frame.empty()) {
      service.Closed(peer);
      peer.open = false;
    } else if (frame == "t") {
      service.Advance(now = service.NextDeadline().value_or(now));
    } else {
      if (!std::exchange(peer.open, true)) {
        const std::array<std::uint8_t, 4> address{127, 0, 0,
                                                  static_cast<std::uint8_t>(1 + (&peer - peers.data()) / 2)};
        service.Open(peer, server::GroupOf(address, {}), "fuzz", now);
      }
      service.Receive(peer, frame, now);
    }
  }
  for (Listener& peer : peers) service.Closed(peer);
  // Only the record may still be waiting, to sum up the lines it held back.
  if (const std::optional<server::Time> summary = service.NextDeadline()) service.Advance(*summary);
  if (service.ConnectionCount() != 0 || service.RoomCount() != 0 || service.NextDeadline()) std::abort();
  return 0;
}
