// Players who look for a match as the game does, beside a stranger who makes rooms of the match only to spoil
// them: one that leaves each room as soon as somebody enters and makes the next, or one that holds rooms and
// never starts them. It counts how many of the players met another of them.
#pragma once

#include <string>

namespace kelvor::rooms {
struct Address;
}

namespace kelvor::load {

enum class StrangerKind { None, Cycle, Hold };

struct StrangerOptions {
  StrangerKind kind = StrangerKind::Cycle;
  int searchers = 80;
  double interval = 0.75;  // Seconds between one searcher's start and the next.
  int searchersPerAddress = 1;
  int held = 10;  // Rooms a holding stranger keeps, each on a connection of its own.
  // The stranger searches before it makes each room, as the game does, and a holding one makes its rooms
  // anew while they are young.
  bool searchesFirst = false;
  std::string version = "load";  // That every connection says, so that they meet, and may meet a game.
  double seconds = 0;            // Without searchers: how long the stranger goes on, for players elsewhere.
};

struct Meetings {
  int met = 0;     // Dealt a match with another searcher.
  int bots = 0;    // Waited alone in its own room until the game would have sent a bot.
  int failed = 0;  // Anything else: the master changed, the start was kicked, or nothing started in 30 s.
};

// Throws std::runtime_error when a connection fails.
Meetings MeetBesideStranger(const rooms::Address& server, const StrangerOptions& options);

}  // namespace kelvor::load
