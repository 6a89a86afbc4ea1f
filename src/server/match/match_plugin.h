// The match server inside one room: it deals, opens and times out the turns, plays the bot seats, keeps the
// score and ends the match. Of what members raise it passes on only what is legal at that moment.
#pragma once

#include <set>

#include "match_protocol/event_codes.h"
#include "match_protocol/table.h"
#include "platform/engine/values/random.h"
#include "server/match/match_options.h"

namespace kelvor::server {

class MatchPlugin final : public Plugin {
 public:
  MatchPlugin(Room& room, const MatchOptions& options);

  void OnRaise(int sender, const rooms::wire::Raise& event, Time now) override;
  void OnMemberLeft(int actor) override;
  std::optional<Time> Deadline() const override { return deadline; }
  void OnDeadline(Time now) override;
  bool AdmitsMembers() const override { return phase == Phase::Gathering || phase == Phase::Starting; }
  bool HasBegun() const override { return table.has_value(); }
  // Members count their seats from the master, so it must stay until the deal has fixed them.
  bool AllowsNewMaster() const override { return phase != Phase::Starting; }

 private:
  enum class Phase {
    Gathering,
    Starting,  // From the first START_TIMER to the deal.
    Turn,      // `seat` may move.
    Showing,   // The members show the move of `seat`.
    Over,
  };

  void OnStartGame(int sender, const rooms::wire::Raise& event, Time now);
  void OnStartTimer(int sender, const rooms::wire::Raise& event, Time now);
  void OnMove(int sender, const rooms::wire::Raise& event, Time now);
  void OnMoveEnd(int sender, const rooms::wire::Raise& event, Time now);

  void DealIfReady(Time now);
  void OpenTurn(Time now);
  void Play(const KelvorMatch3MP::MoveData& move, Time now);
  void PlayBot(Time now);
  void TimeOut(Time now);
  void NextTurn(Time now);
  void Finish(KelvorMatch3MP::EventCodes code, std::string text);

  void Enter(Phase next, std::optional<Time> until);
  // Passes on a member's event as the payload it was judged by.
  void PassOn(int sender, unsigned char code, const KelvorMatch3MP::IData& judged);
  void Announce(KelvorMatch3MP::EventCodes code, std::string text);
  bool HeardFromAll() const;
  bool IsBotsTurn() const { return seat >= std::ssize(seatedActors); }

  Room& room;
  MatchOptions options;
  Random random;
  Phase phase = Phase::Gathering;
  std::optional<Time> deadline;
  std::optional<int> startedBy;
  std::set<int> heard;  // Who has sent the START_TIMER or MOVE_END that this phase waits for.
  std::vector<int> seatedActors;
  std::optional<KelvorMatch3MP::Table> table;
  int seat = 0;
  int turnsWithoutCard = 0;
};

}  // namespace kelvor::server
