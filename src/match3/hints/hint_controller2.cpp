/*
 * Shows a suggested move as a ghost card gliding to a pulsing cell. The turn event decides whether
 * a hint is due and counts it, a drag takes it away, and a drag that reaches no cell can bring it
 * back. The move comes from the tutorial's script or from the board's greedy choice. The turn loop
 * reads the hint count and isTutorialComplete to know when to close the tutorial.
 */
#include "match3/hints/hint_controller2.h"

#include "match3/game/km3_game_controller.h"
#include "table/cards/build_card.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kPingSeconds = 1;

}  // namespace

void HintController2::OnStart() {
  // The base class clears the highlights and subscribes to turns and placements; without this call
  // OnTurn would not be reached.
  HintSource::OnStart();
  tutTextObj->SetActive(false);
  AIAssistTglObj->SetActive(false);
  for (const Ref<KM3Player>& seat : m_AllPlayers) {
    if (!seat->IsClient()) continue;
    seat->OnPlayerDragCardObservers.Add(this, [this](KM3Player&) { RemoveHint(); });
    seat->OnPlayerDragCardEndObservers.Add(
        this, [this](KM3Player& dragger, bool, bool reached) { OnDragEnd(dragger, reached); });
  }
}

bool HintController2::AreHintsOn() const {
  return m_GameController->AiPredefienedMoves || m_GameController->AiAssistMode;
}

void HintController2::OnTurn(KM3Player& seat) {
  // Tested before the count goes up, so the turn that brings it to kTurns is still a taught one.
  const bool pastTutorial = hintCount >= tutorial::kTurns;
  const bool teaching = !pastTutorial && m_GameController->AiPredefienedMoves;
  tutTextObj->SetActive(teaching);
  AIAssistTglObj->SetActive(!teaching);
  if (pastTutorial) isTutorialComplete = true;

  // Also with hints off: the switch may have been turned off in a hinted turn that then ran out.
  RemoveHint();
  if (!teaching && !m_GameController->AiAssistMode) return;
  // The other seats' turns count too, though they show nothing.
  ++hintCount;
  if (seat.IsClient()) ShowHint(seat);
}

void HintController2::OnDragEnd(KM3Player& seat, bool IsDestinationCellReached) {
  // A card that reached its cell needs no further hint.
  if (IsDestinationCellReached || !AreHintsOn()) return;
  RemoveHint();
  if (!m_GameController->AiAssistMode && hintCount > tutorial::kTurns) return;
  ShowHint(seat);
}

// The script is asked through the first seat, whatever cards are passed in. An empty answer falls
// through to the greedy move.
Move HintController2::DecideFromAI(const std::vector<Ref<KM3CardData>>& cards, const KM3Board& board) const {
  if (m_GameController->AiPredefienedMoves) {
    if (const Move scripted = m_AllPlayers.front()->ScriptedMove(board)) return scripted;
  }
  return board.GreedyMove(cards);
}

// Call RemoveHint first: the ghost, cell and tween stored here are overwritten, and earlier ones
// would go on looping out of reach.
void HintController2::ShowHint(const KM3Player& seat) {
  const Move move = DecideFromAI(seat.GetCards(), *m_Board);
  if (!move) return;
  GlideGhost(*move.card, *seat.All4CardAnchorsHighlights().at(move.card->indexInPlayerCardHolder),
             move.cell->node());

  previousHintCell = KM3Cell::Of(*move.cell);
  Image& ping = *previousHintCell->PingImage();
  ping.node().SetActive(true);
  // The fade runs down to 0 from the present alpha, so it needs a full start.
  ping.color.a = 1;
  ping_ = tween::Fade(this, Ref<Graphic>(ping), 0, kPingSeconds).SetLoops(kForever);
}

// The ghost is a child of m_BoardHightParent and moves in local coordinates, so the cell's canvas
// position is converted into that parent's space.
void HintController2::GlideGhost(const KM3CardData& card, const Node& from, const Node& to) {
  hintCardData = table::BuildCard(card.Card(), *m_BoardHightParent);
  Node& ghost = hintCardData->node().SetName("hint").SetScale(m_StartScale).SetPosition(from.Position());
  // The face's first image is its shadow, and a ghost casts none.
  ghost.ChildAt(0).GetInChildren<Image>()->SetEnabled(false);
  ghost.Instantiate(m_HandHintTemplate).SetScale(1).SetLocalPosition({});

  // These two end with the ghost.
  const Vec2 target = m_BoardHightParent->ToCanvas().Unapply(to.CanvasPosition());
  tween::MoveLocal(this, ghost, target, m_Duration).SetEase(Ease::InOutSine).SetLoops(kForever);
  tween::Scale(this, ghost, m_EndScale, m_Duration).SetEase(Ease::InOutSine).SetLoops(kForever);
}

void HintController2::RemoveHint() {
  if (hintCardData) hintCardData->node().DestroyImmediate();
  // The pulsing image belongs to the cell and outlives the ghost, so its endless fade is stopped
  // separately.
  ping_.Kill();
  // Empty until the first hint. The cell is kept afterwards, so a repeated call just hides its
  // image again.
  if (!previousHintCell) return;
  previousHintCell->PingImage()->node().SetActive(false);
  previousHintCell->PingImage()->color.a = 1;
}

void HintController2::ClearHighlights() {
  RemoveHint();
  m_BoardHight->SetActive(false);
  HintSource::ClearHighlights();
}

}  // namespace kelvor::KelvorMatch3
