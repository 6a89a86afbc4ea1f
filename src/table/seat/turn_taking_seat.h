// TurnTakingSeat: a seat that runs its whole turn on this device: the ring, a dragged or computed move, the
// lines and the refill.
#pragma once

#include "table/seat/seat.h"
#include "table/ui/table_ui.h"

namespace kelvor::table {

class TurnTakingSeat : public Seat {
 public:
  // A computer thinks for this long and two or three seconds more.
  float decisionDuration = 0.5f;
  // Leaves a computer's cards face up.
  bool PlayerCardDebugging = false;
  Ref<TableUI> uIManager;

  static Ref<Cell> GetAnEmptyCell(const Board& board) { return board.FirstEmptyCell(); }

 protected:
  // A seat that nobody controls lets every turn run out.
  enum class Control { Computer, Player, Nobody };

  // Applies the alignment and shows a score of 0.
  void OnStart() override;

  // `finishCallback` runs once: after the refill, or when the time runs out.
  void TakeTurn(Board& board, Action finishCallback, Ease ringEase = Ease::Linear);
  // A computer's card comes face down and disabled.
  CardData& DealForControl(int anchorIndex, rules::Card card);

  virtual Control ControlledBy() const = 0;
  virtual Move FromAI(const Board& board) const { return board.GreedyMove(m_AllCards); }
  virtual void OnScored(int /*points*/) {}
  virtual void Refill(int anchorIndex) = 0;

 private:
  void GetCardAndDesiredCell(Ref<Board> board, Action finishCallback);
  Routine Play(Ref<Board> board, Move move, Action finishCallback);
};

}  // namespace kelvor::table
