// KM3MPGameController: applies the match server's events to the table, each once the seats are ready for it.
#pragma once

#include <optional>

#include "online/game/held_events.h"
#include "online/game/km3mp_player_pool.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPUIManager;

class KM3MPGameController : public Component {
 public:
  Ref<KM3MPBoard> m_Board;
  Ref<KM3MPPlayerPool> m_PlayerPool;
  Ref<KM3MPUIManager> uIManager;

  // As the deal begins, and when it is laid out.
  Event<int> OnClientReadyObservers;
  // The local player has dropped a card.
  CardPlayedEvent OnClientPlayedObservers;
  // The move of this seat has been shown to its end.
  Event<int> OnClientMoveEndObservers;

  // Whether the newest match scene has had its deal.
  static bool IsInGame();
  bool IsAnyPlayerIsEngage() const;

  // Before the deal.
  void Init();

  // The server's events. `clientID` is the local seat. What cannot be true of this match is logged and not
  // applied; those that end or begin it answer whether they were accepted.
  bool OnServerGameInitializeListener(int clientID, KelvorCards deckCards);
  void OnServerTogglePlayerListener(int clientID, int playerIdx, const std::vector<int>& allPlayerScores);
  // A `cardIdx` of kTimedOutCardIndex times the turn out.
  void OnServerAIPlayedListener(int clientID, int playerIdx, int cardIdx, int row, int column,
                                float waitTime);
  bool OnServerGameEndListener(const std::vector<int>& allPlayerScores);
  // Never held back.
  bool OnServerHaltGameListner(int clientID, int disconnectedPlayerIndex,
                               const std::vector<int>& allPlayerScores);

 private:
  enum class Phase { Waiting, Dealing, Playing, Over };

  void OnWake() override;
  void OnUpdate() override;

  const KelvorPlayers& AllPlayers() const { return m_PlayerPool->m_AllPlayers; }
  bool IsSeat(int index) const { return index >= 0 && index < m_PlayerPool->TotalPlayer(); }
  bool IsScoreList(const std::vector<int>& scores) const { return scores.size() >= AllPlayers().size(); }
  // Offers an event of the running match to the queue.
  bool Accept(const char* name, bool isSound, HeldEvents::Entry event);

  Routine Deal(int clientID);
  void OpenTurn(int seat, const std::vector<int>& scores);
  bool IsMoveDue(int seat) const;
  void Replay(int seat, int cardIdx, int row, int column);
  void TimeOut(int seat);
  void EndGame(const std::vector<int>& scores);
  void ShowScores(const std::vector<int>& scores);
  void CloseAllHands();

  Phase phase_ = Phase::Waiting;
  KelvorCards _masterDeck;
  HeldEvents held_;
  // The seat from which the server still expects a move. The seat's own timer may have run out meanwhile.
  std::optional<int> seatOnTurn_;
};

// A message of the match, as a toast of the usual length.
void ShowToast(const std::string& text);

}  // namespace kelvor::KelvorMatch3MP
