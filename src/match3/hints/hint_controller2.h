// HintController2: suggests a move, in the tutorial and while the assist switch is on. A ghost of the card
// glides from the hand to a pulsing cell, over and over.
#pragma once

#include "match3/hints/hint_source.h"

namespace kelvor::KelvorMatch3 {

class KM3GameController;

class HintController2 : public HintSource {
 public:
  Ref<KM3GameController> m_GameController;
  // The ghost's parent.
  Ref<Node> m_BoardHightParent;
  Ref<Node> m_BoardHight;
  Template m_HandHintTemplate;
  Vec2 m_StartScale{1, 1};
  Vec2 m_EndScale{1, 1};
  float m_Duration = 3;
  // The tutorial's text gives way to the assist switch.
  Ref<Node> tutTextObj;
  Ref<Node> AIAssistTglObj;

  // Set by the first turn after the tutorial's last.
  bool isTutorialComplete = false;

  // The script's move in a guided turn, otherwise what the computer would play.
  Move DecideFromAI(const std::vector<Ref<KM3CardData>>& cards, const KM3Board& board) const;

 private:
  void OnStart() override;
  void OnTurn(KM3Player& seat) override;
  void ClearHighlights() override;
  void OnDragEnd(KM3Player& seat, bool IsDestinationCellReached);
  bool AreHintsOn() const;
  void ShowHint(const KM3Player& seat);
  void GlideGhost(const KM3CardData& card, const Node& from, const Node& to);
  void RemoveHint();

  Ref<KM3Cell> previousHintCell;
  Ref<KM3CardData> hintCardData;
  Tween ping_;
};

}  // namespace kelvor::KelvorMatch3
