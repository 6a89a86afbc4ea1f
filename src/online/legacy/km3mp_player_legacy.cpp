/*
 * Deals a seat's cards from a deck on this device and describes the seat to the two bases that run
 * its turns. Add4Cards fills the anchors through AddCard, and Refill later draws single cards by
 * the same path. Parts lends the server-driven base this seat's own lock and event.
 */
#include "online/legacy/km3mp_player_legacy.h"

namespace kelvor::KelvorMatch3MP {
namespace {
constexpr const char* kTag = "KM3Player";
}

// This seat has no background to mirror, and its ring keeps one colour.
void KM3MPPlayerLegacy::OnWake() {
  TurnTakingSeat::OnWake();
  m_BgRT = nullptr;
  m_LoadingGradient = {};
}

void KM3MPPlayerLegacy::AddProfilePhoto(Sprite profilePic) {
  KM3MPConsole::Out(kTag, "AddProfilePhoto()");
  SetProfileSprite(std::move(profilePic));
}

void KM3MPPlayerLegacy::AddPlayerName(std::string name) {
  KM3MPConsole::Out(kTag, "AddPlayerName()");
  SetName(IsLocalPlayer() ? "You" : std::move(name));
}

void KM3MPPlayerLegacy::Add4Cards(KM3MPDeck& deck) {
  KM3MPConsole::Out(kTag, "Add4Cards()");
  // Refill dereferences this deck, so Add4Cards must come before any turn that refills. The first
  // deck stays: a later call deals from its argument, but refills still use the first.
  if (!m_Deck) m_Deck = deck;
  for (int anchor = 0; anchor < rules::kHandSize; ++anchor) AddCard(anchor, deck);
}

void KM3MPPlayerLegacy::AddCard(int anchorIndex, KM3MPDeck& deck) {
  KM3MPConsole::Out(kTag, "AddCard()");
  OnCardDealt(DealForControl(anchorIndex, deck.GetARandomCard().Card()));
}

KM3MPPlayerLegacy::Control KM3MPPlayerLegacy::ControlledBy() const {
  if (IsLocalPlayer()) return Control::Player;
  return PlayerType() == KelvorMatch3MP::PlayerType::VIRTUAL_PLAYER ? Control::Computer : Control::Nobody;
}

KM3MPPlayerLegacy::SeatParts KM3MPPlayerLegacy::Parts() {
  // locked and moveDone are references, so the base writes isLocked directly.
  return {.view = *this,
          .locked = isLocked,
          .ui = uIManager,
          .seatIndex = globalPlayerpoolIndex,
          .moveDone = OnPlayerAnimationDoneObservers,
          .timerEase = kTimerEase,
          .showsHiddenCards = PlayerCardDebugging,
          .withholdsMoves = timeoutResolveDebugging};
}

// Its cards keep the default back, whatever the store says.
void KM3MPPlayerLegacy::OnCardDealt(KM3MPCardData& card) {
  card.node().Require<CardVisualExtended>().UpdateBackImage(nullptr, CardVisualBackState_Ext::DEFAULT);
}

}  // namespace kelvor::KelvorMatch3MP
