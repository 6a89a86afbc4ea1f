/*
 * Runs a seat's part in a server match: cards come from CardStock, and each anchor remembers its
 * card's position in the slice, the number by which moves are named to and from the server. The
 * player's own move goes from GetClientPlayingCardMP to SendAndPlay; a move made elsewhere enters
 * at MimicAIPlayingMP. Both end in Play, which shows the move, locks the seat and raises moveDone.
 * ResolveInvalidCardPlayMP can undo a sent move whose card still lies on its cell.
 */
#include "online/seat/server_driven_seat.h"

#include <algorithm>

#include "online/game/km3mp_player_pool.h"
#include "online/km3mp_console.h"
#include "table/seat/move_show.h"

namespace kelvor::KelvorMatch3MP {
namespace {
using enum PlayerType;

constexpr int kCardsInSlices = rules::kPackSize - static_cast<int>(rules::kStartCells.size());
constexpr float kTakeBackSeconds = 0.3f;
}  // namespace

void ServerDrivenSeat::AddStockCardsMP(KelvorCards stockCards) {
  KM3MPConsole::Out(std::to_string(stockCards.size()));
  CardStock = std::move(stockCards);
  m_AllCardIndexInStock.resize(rules::kHandSize);
  GetNewCardFromStock();
}

void ServerDrivenSeat::GetNewCardFromStock() {
  for (int anchor = 0; anchor < rules::kHandSize && !CardStock.empty(); ++anchor) {
    if (Parts().view.GetCardByHolderIndex(anchor)) continue;
    // Copied before the erase, which would leave a reference to the front naming another card or
    // none.
    const KelvorCard card = CardStock.front();
    CardStock.erase(CardStock.begin());
    AddCardMP(anchor, card);
  }
}

void ServerDrivenSeat::AddCardMP(int anchorIndex, const KelvorCard& card) {
  KM3MPConsole::Out("KM3Player", "AddCardMP()");
  KM3MPCardData& dealt = Parts().view.DealCard(anchorIndex, card.Card(), HidesCards());
  if (m_PlayerType != NO_BRAIN) dealt.CardVisual().SetDisabled(Parts().locked);
  const int sliceSize = kCardsInSlices / KM3MPPlayerPool::instance()->TotalPlayer();
  // The card has already left CardStock, so the count is of those behind it. With 48 cards and two
  // players a slice is 24: the first card leaves 23 and gets 24 - 23 - 1 = 0, the next gets 1.
  // This needs the stock to start as one full slice.
  m_AllCardIndexInStock.at(anchorIndex) = sliceSize - static_cast<int>(CardStock.size()) - 1;
  OnCardDealt(dealt);
}

bool ServerDrivenSeat::HidesCards() { return m_PlayerType == VIRTUAL_PLAYER && !Parts().showsHiddenCards; }

void ServerDrivenSeat::SetLocked(bool locked) {
  const SeatParts parts = Parts();
  parts.view.StopTurnRing();
  parts.view.ToggleOverlay(locked);
  parts.locked = locked;
}

void ServerDrivenSeat::StartTimer(KM3MPBoard& board, float) {
  if (m_PlayerType != VIRTUAL_PLAYER) KM3MPSoundUtility::PlayTurnDone();
  Engage();
  const auto expire = [this, board = Ref(board)] {
    LockPlayerMP();
    SafelyRestCardPos(*board);
    DisEngage();
  };
  const SeatParts parts = Parts();
  parts.view.StartTurnRing(expire, parts.timerEase);
  parts.view.canMoveCard = true;
}

void ServerDrivenSeat::GetClientPlayingCardMP(const CardPlayedEvent& onClientPlayed, KM3MPBoard& board) {
  Parts().view.AwaitDrop(board, [this, &onClientPlayed, board = Ref(board)](table::Move move) {
    SendAndPlay(move, onClientPlayed, *board);
  });
}

void ServerDrivenSeat::SendAndPlay(table::Move move, const CardPlayedEvent& onClientPlayed,
                                   KM3MPBoard& board) {
  const SeatParts parts = Parts();
  // Read before Play takes the card from the hand; the anchor is needed again if the card comes
  // back.
  const int slot = move.card->indexInPlayerCardHolder;
  lastPlayedCardStatus = {move.card, move.cell, true, slot};
  if (!parts.withholdsMoves) {
    // Names the card by its position in the slice, not its anchor: anchor 2 holding position 5
    // sends 5.
    onClientPlayed.Raise(parts.seatIndex, m_AllCardIndexInStock.at(slot), KelvorCard(move.card->Card()),
                         move.cell->RowIndex, move.cell->ColumnIndex, 1);
  }
  show_ = parts.view.StartRoutine(Play(move, board));
}

bool ServerDrivenSeat::MimicAIPlayingMP(int cardIdxInStock, int row, int column, KM3MPBoard& board) {
  // Turns a position into its anchor: with {0, 4, 2, 3}, position 4 gives anchor 1. A played
  // card's position stays until its anchor is dealt again, so the hand is asked for the card as
  // well.
  const auto found = std::ranges::find(m_AllCardIndexInStock, cardIdxInStock);
  const int slot = found == m_AllCardIndexInStock.end()
                       ? KM3MPCardData::kNotInHand
                       : static_cast<int>(found - m_AllCardIndexInStock.begin());
  KM3MPConsole::Out(fmt::format("cardIndexInPool: {}", slot));
  KM3MPConsole::Out(fmt::format("_cardIdxInStock: {}", cardIdxInStock));
  KM3MPConsole::Out("POSSIBLE STOCK INDEXES");
  for (std::size_t k = 0; k < m_AllCardIndexInStock.size(); ++k)
    KM3MPConsole::Out(fmt::format("{}: {}", k, m_AllCardIndexInStock[k]));

  table::Seat& view = Parts().view;
  const table::Move move{view.GetCardByHolderIndex(slot), board.CellAt({row, column})};
  if (!move || move.cell->IsHasCard()) return false;
  KM3MPConsole::Out(fmt::format("REV CARD_TYPE: {}, REV CARD_VALUE: {}", SuitName(move.card->Card()),
                                move.card->KM3CardValue));
  KM3MPConsole::Out(fmt::format("REV ROW: {}, REV COL: {}", row, column));
  show_ = view.StartRoutine(Play(move, board));
  return true;
}

Routine ServerDrivenSeat::Play(table::Move move, Ref<KM3MPBoard> board) {
  const SeatParts parts = Parts();
  Engage();
  parts.view.StopTurnRing();
  // Taken out first, so that RestHand deals only with the cards that remain.
  parts.view.TakeFromHand(*move.card);
  parts.view.RestHand(*board);
  Routine show = table::PlaceAndScore(
      {.owner = &parts.view, .board = board, .ui = parts.ui, .move = move, .isLocalPlayer = IsLocalPlayer()});
  co_await show;
  LockPlayerMP();
  DisEngage();
  // Raised last, so listeners find the seat locked and disengaged.
  parts.moveDone.Raise(parts.seatIndex);
}

void ServerDrivenSeat::ResolveInvalidCardPlayMP(KM3MPBoard& board, Action finishCallBack) {
  // A copy, because the reset below clears the member while the card and anchor are still needed.
  const LastPlayedCardStatus sent = lastPlayedCardStatus;
  // The flag is tested first: an empty status has no card or cell to dereference.
  if (!sent.isSendToServer || !board.ResolveInvalidCardMP(*sent.playedCardData, *sent.playedCell)) {
    return CallIfSet(finishCallBack);
  }
  ResetLastPlayedCardStstusMP();
  Parts().view.ReturnToHand(*sent.playedCardData, sent.cardHolderIndex, kTakeBackSeconds,
                            std::move(finishCallBack));
  MORLAK_KIT::CardVisual& visual = sent.playedCardData->CardVisual();
  if (HidesCards()) visual.Flip(0);
  if (m_PlayerType != NO_BRAIN) visual.SetDisabled(Parts().locked);
}

}  // namespace kelvor::KelvorMatch3MP
