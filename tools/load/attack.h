// What one hostile address can do within the limits it is told of, on a thread of its own: hold as many room
// connections as the server lets it, reconnect as fast as it can with a bad frame each time, pipeline HTTP
// requests on kept-alive connections, flood the rooms with messages over many connections, or fill rooms
// with members that never read. It is active only while told so, and a newcomer from another address
// can be sent meanwhile to see how long it waits for the server.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvor::rooms {
struct Address;
}

namespace kelvor::load {

enum class AttackKind { Hold, Reconnect, Pipeline, Flood, Hoard };
// What a flood's messages hold, beside their `op`: an array of numbers with fractions, an object of many
// keys, or one long string.
enum class MessageShape { Numbers, Keys, Text };

struct AttackOptions {
  AttackKind kind = AttackKind::Reconnect;
  int attackers = 1;             // Loops that reconnect, or connections that pipeline.
  std::string path = "/health";  // What the pipelines ask for.
  int hold = 19'990;             // The most room connections to hold.
  // Opens connections and asks only as fast as the server's limits let one address; else as fast as it can.
  bool withinLimits = false;
  MessageShape message = MessageShape::Numbers;
  // Messages a second from each flooding connection, each as long as the frame budget lets it be; events
  // a second from each hoarding room's one reader.
  double perConnection = 3;
  int rooms = 60;     // Hoarding rooms.
  int roomSize = 16;  // Their members, all but one of which never read.
};

// What the attacker did since it was last asked.
struct AttackTally {
  std::uint64_t connections = 0;  // Opened, and ended by the server as expected.
  std::uint64_t refused = 0;      // Ended by the server before they were of any use.
  std::uint64_t requests = 0;     // HTTP answers, or messages sent into the rooms.
};

// How long a newcomer from another address waited, in seconds; none when it gave up after 5 s.
struct Newcomer {
  std::optional<double> welcome;
  std::optional<double> health;
};

class Attack {
 public:
  Attack(const rooms::Address& server, const AttackOptions& options);
  ~Attack();

  // Holds its connections, if it holds any: returns how many, once no more come. Meanwhile it calls `wait`
  // with how long to wait, so that others go on.
  int Gather(const std::function<void(std::chrono::milliseconds)>& wait);
  void SetActive(bool active);
  AttackTally Take();
  // Waits for a newcomer's welcome and an answer to `GET /health`, from an address of its own.
  Newcomer SendNewcomer();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace kelvor::load
