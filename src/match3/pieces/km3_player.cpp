/*
 * Runs one seat: it fills the hand from the deck, passes each turn to the base seat and lays the
 * guided game's script over it. PlayCard advances the turn counter, and GuidedStep turns that
 * counter into the step that then limits the client's drops and hand or picks the computer's move.
 * Once a seat's steps are used up, the same calls fall through to ordinary play.
 */
#include "match3/pieces/km3_player.h"

#include "match3/km3_console.h"
#include "match3/km3_utility.h"
#include "match3/pieces/km3_deck.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr const char* kTag = "KM3Player";
constexpr float kGuidedRingSeconds = 5;
// The turn loop enables the whole hand just after the turn has begun; the restriction must come later.
constexpr float kRestrictHandDelay = 0.05f;

}  // namespace

void KM3Player::OnStart() {
  TurnTakingSeat::OnStart();
  HideAnchorHighlights();
}

void KM3Player::HideAnchorHighlights() {
  for (const Ref<Node>& highlight : m_All4CardAnchorsHighlights) highlight->SetActive(false);
}

void KM3Player::AddProfilePhoto(Sprite sprite) {
  KM3Console::Out(kTag, "AddProfilePhoto()");
  SetProfileSprite(std::move(sprite));
}

void KM3Player::AddPlayerName(std::string name) {
  KM3Console::Out(kTag, "AddPlayerName()");
  SetName(std::move(name));
}

void KM3Player::Add4Cards(KM3Deck& deck) {
  KM3Console::Out(kTag, "Add4Cards()");
  // Refill is given only an anchor, so the deck of the first deal is kept here. Add4Cards must
  // therefore run before any refill.
  if (!m_Deck) m_Deck = deck;
  for (int anchor = 0; anchor < std::ssize(m_All4CardAnchors); ++anchor) AddCard(anchor, deck);
}

void KM3Player::AddCard(int anchorIndex, KM3Deck& deck) {
  KM3Console::Out(kTag, "AddCard()");
  DealForControl(anchorIndex, deck.GetARandomCard().Card());
}

void KM3Player::Refill(int anchorIndex) { AddCard(anchorIndex, *m_Deck); }

void KM3Player::PlayCard(table::Board& board, Action finishCallback) {
  // Counted before the turn starts, because StepAt counts from 1 and the turn may ask for its step
  // at once. The client's first turn reads step 1: holder 0 to cell {4, 3}.
  if (FirstTime) ++FirstTimePlayerTurnCounter;
  TakeTurn(board, std::move(finishCallback));

  const auto step = GuidedStep();
  if (!step || !IsClient()) return;
  Delay(kGuidedRingSeconds, [this] { TutModeTweenPause(); });
  // The step is captured by value, since this call has returned by the time the delay ends.
  KM3Utility::DelayCall(
      *this, [this, step] { DisableInputExcept(step->holderIndex); }, kRestrictHandDelay);
}

KM3Player::Control KM3Player::ControlledBy() const {
  if (IsClient()) return Control::Player;
  return m_PlayerType == KelvorMatch3::PlayerType::AI ? Control::Computer : Control::Nobody;
}

// Empty once the counter passes the seat's list, after three turns for the client and two for
// another seat, even though FirstTime stays set.
std::optional<tutorial::Step> KM3Player::GuidedStep() const {
  if (!FirstTime) return std::nullopt;
  if (IsClient()) return tutorial::StepAt(tutorial::kPlayerSteps, FirstTimePlayerTurnCounter);
  return tutorial::StepAt(tutorial::kComputerSteps, FirstTimePlayerTurnCounter);
}

Move KM3Player::ScriptedMove(const table::Board& board) const {
  const auto step = GuidedStep();
  return step ? Move{GetCardByHolderIndex(step->holderIndex), board.CellAt(step->cell)} : Move{};
}

Move KM3Player::FromAI(const table::Board& board) const {
  return GuidedStep() ? ScriptedMove(board) : TurnTakingSeat::FromAI(board);
}

bool KM3Player::AcceptsDrop(const table::Cell& cell) const {
  const auto step = GuidedStep();
  // In a guided turn a single cell takes the card; otherwise the script adds no limit.
  return !step || step->cell == cell.Place();
}

void KM3Player::OnDragEnded(bool isInsideBoard, bool accepted) {
  OnPlayerDragCardEndObservers.Raise(*this, isInsideBoard, accepted);
}

void KM3Player::DisableInputExcept(int holderIdx) {
  for (const Ref<KM3CardData>& card : m_AllCards) {
    if (card->indexInPlayerCardHolder == holderIdx) continue;
    card->CardVisual().SetDisabled(true, {});
    card->ClearListeners();
    card->SendHome();
  }
}

}  // namespace kelvor::KelvorMatch3
