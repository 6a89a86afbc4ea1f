// ServerDrivenSeat: what a seat does in a match that a server runs. It holds its slice of the deal, sends its
// player's move or replays another's, and takes back a card that the server did not accept. It never scores.
#pragma once

#include "online/pieces/km3mp_board.h"

namespace kelvor::KelvorMatch3MP {

// Other members' seats and the bots' are both VIRTUAL_PLAYER.
enum class PlayerType { VIRTUAL_PLAYER, LOCAL_PLAYER, NO_BRAIN };

// The card that the seat has sent in this turn.
struct LastPlayedCardStatus {
  Ref<KM3MPCardData> playedCardData;
  Ref<table::Cell> playedCell;
  bool isSendToServer = false;
  int cardHolderIndex = KM3MPCardData::kNotInHand;
};

// The seat, the card's position in its slice, the card, row, column, and a wait that nobody reads.
using CardPlayedEvent = Event<int, int, const KelvorCard&, int, int, float>;

class ServerDrivenSeat {
 public:
  LastPlayedCardStatus lastPlayedCardStatus;
  // Undealt; the first is drawn next.
  KelvorCards CardStock;
  // For each anchor, the position in the slice of the card last dealt to it.
  std::vector<int> m_AllCardIndexInStock;

  KelvorMatch3MP::PlayerType PlayerType() const { return m_PlayerType; }
  void SetPlayerType(KelvorMatch3MP::PlayerType type) { m_PlayerType = type; }
  bool IsLocalPlayer() const { return m_PlayerType == KelvorMatch3MP::PlayerType::LOCAL_PLAYER; }

  // Engaged: its turn is open, or its move is still being shown.
  bool IsEngage() const { return m_IsEngage; }
  void Engage() { m_IsEngage = true; }
  void DisEngage() { m_IsEngage = false; }
  bool IsShowingMove() const { return show_.IsRunning(); }

  // Takes the slice and fills the hand from its front.
  void AddStockCardsMP(KelvorCards stockCards);
  void GetNewCardFromStock();
  void SyncScoreMP(int score) { Parts().view.SetScore(score); }

  void LockPlayerMP() { SetLocked(true); }
  void UnlockPlayerMP() { SetLocked(false); }
  // Always 30 s. When it runs out the seat only stops: it is for the server to time the turn out.
  void StartTimer(KM3MPBoard& board, float duration = table::Seat::kTurnSeconds);
  // Opens the hand to the player's drag; a drop on the board raises `onClientPlayed`, which must outlive the
  // turn.
  void GetClientPlayingCardMP(const CardPlayedEvent& onClientPlayed, KM3MPBoard& board);
  // Shows a move made elsewhere. False, with nothing changed, unless the card is in the hand and the cell
  // free.
  bool MimicAIPlayingMP(int cardIdxInStock, int row, int column, KM3MPBoard& board);
  // Takes back the card sent in this turn. Calls back once it is home, or at once where there is none.
  void ResolveInvalidCardPlayMP(KM3MPBoard& board, Action finishCallBack);
  void SafelyRestCardPos(KM3MPBoard& board) { Parts().view.RestHand(board); }
  void ResetLastPlayedCardStstusMP() { lastPlayedCardStatus = {}; }

 protected:
  // What a kind of seat supplies. The view owns the seat's animations, so it must not outlive the seat.
  struct SeatParts {
    table::Seat& view;
    bool& locked;
    Ref<table::TableUI> ui;
    int seatIndex;
    // Raised with seatIndex when a move has been shown to its end.
    Event<int>& moveDone;
    Ease timerEase;
    // Debug switches.
    bool showsHiddenCards;
    bool withholdsMoves;
  };

  ~ServerDrivenSeat() = default;
  virtual SeatParts Parts() = 0;
  virtual void OnCardDealt(KM3MPCardData&) {}

 private:
  void AddCardMP(int anchorIndex, const KelvorCard& card);
  void SetLocked(bool locked);
  void SendAndPlay(table::Move move, const CardPlayedEvent& onClientPlayed, KM3MPBoard& board);
  Routine Play(table::Move move, Ref<KM3MPBoard> board);
  bool HidesCards();

  KelvorMatch3MP::PlayerType m_PlayerType = KelvorMatch3MP::PlayerType::NO_BRAIN;
  bool m_IsEngage = false;
  RoutineHandle show_;
};

}  // namespace kelvor::KelvorMatch3MP
