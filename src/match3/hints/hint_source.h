// HintSource: what both hint components do alike. It follows the turns and marks the last card played.
#pragma once

#include "match3/pieces/km3_board.h"
#include "match3/pieces/km3_player.h"

namespace kelvor::KelvorMatch3 {

class KM3GamePlayLoop;

class HintSource : public Component {
 public:
  Ref<KM3Board> m_Board;
  Ref<KM3GamePlayLoop> m_GamePlayLoop;
  // The first is the player's.
  Players m_AllPlayers;

  // The turns counted so far, of every seat.
  int HintCount() const { return hintCount; }

 protected:
  void OnStart() override;
  virtual void OnTurn(KM3Player& seat) = 0;
  // Takes away whatever the component shows. Every placement does this.
  virtual void ClearHighlights();

  int hintCount = 0;

 private:
  void OnCardPlaced(KM3Cell& cell);

  Ref<KM3Cell> previousPlayedCell;
};

}  // namespace kelvor::KelvorMatch3
