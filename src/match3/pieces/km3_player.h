// KM3Player: a seat of the single-player game. It draws from the deck, keeps its own score and, in the guided
// first game, follows the script.
#pragma once

#include "match3/tutorial_script.h"
#include "match3/types.h"
#include "table/seat/turn_taking_seat.h"

namespace kelvor::KelvorMatch3 {

class KM3Deck;

enum class PlayerType { AI, CLIENT, NO_BRAIN };

class KM3Player : public table::TurnTakingSeat {
 public:
  // One for each anchor; the hints use them.
  std::vector<Ref<Node>> m_All4CardAnchorsHighlights;
  KelvorMatch3::PlayerType m_PlayerType = KelvorMatch3::PlayerType::NO_BRAIN;

  Event<KM3Player&> OnPlayerDragCardObservers;
  // With whether the card was over the board, and whether it was placed.
  Event<KM3Player&, bool, bool> OnPlayerDragCardEndObservers;

  // Whether its opening turns are guided, and how many turns it has started since.
  bool FirstTime = false;
  int FirstTimePlayerTurnCounter = 0;

  KelvorMatch3::PlayerType PlayerType() const { return m_PlayerType; }
  bool IsClient() const { return m_PlayerType == KelvorMatch3::PlayerType::CLIENT; }
  const std::vector<Ref<Node>>& All4CardAnchorsHighlights() const { return m_All4CardAnchorsHighlights; }
  void HideAnchorHighlights();

  void AddProfilePhoto(Sprite sprite);
  void AddPlayerName(std::string name);
  void Add4Cards(KM3Deck& deck);
  void AddCard(int anchorIndex, KM3Deck& deck);

  // One turn. `finishCallback` runs once, whether a card was played or the time ran out.
  void PlayCard(table::Board& board, Action finishCallback);

  // What the script has this seat play in its present turn; none outside the guided turns.
  Move ScriptedMove(const table::Board& board) const;
  void TutModeTweenPause() { PauseTurnRing(); }
  void DisableInputExcept(int holderIdx);

 private:
  void OnStart() override;

  Control ControlledBy() const override;
  Move FromAI(const table::Board& board) const override;
  void OnScored(int points) override { SetScore(Score() + points); }
  void Refill(int anchorIndex) override;

  void OnDragStarted() override { OnPlayerDragCardObservers.Raise(*this); }
  bool AcceptsDrop(const table::Cell& cell) const override;
  void OnDragEnded(bool isInsideBoard, bool accepted) override;

  std::optional<tutorial::Step> GuidedStep() const;

  Ref<KM3Deck> m_Deck;
};

using Players = std::vector<Ref<KM3Player>>;

}  // namespace kelvor::KelvorMatch3
