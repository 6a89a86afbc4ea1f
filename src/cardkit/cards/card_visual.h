// CardVisual: a card on the screen. It shows a face or a back, turns over, and passes gestures on to the
// game.
#pragma once

#include <vector>

#include "cardkit/cards/card.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::MORLAK_KIT {

// Every card object is this big at scale 1.
inline constexpr Vec2 kCardSize{120, 160};

class CardVisual : public Component {
 public:
  static constexpr int kPipPlaces = 13;

  Ref<Image> m_Icon0, m_Icon1;
  Ref<Text> m_Text0, m_Text1;
  Color m_Red{1, 0, 0};
  Color m_Black{0, 0, 0};
  Ref<Image> m_MiddleImage;
  // For a picture of the card's own, and for the suit standing in.
  Vec2 m_MiddleImageScale0{1, 1};
  Vec2 m_MiddleImageScale1{1, 1};
  Ref<Node> m_Front, m_Back;
  Ref<Node> m_PatternParent;
  // 0 to 3 down the left, 4 to 6 down the middle, 7 to 10 down the right, 11 and 12 halfway down the sides.
  std::vector<Ref<Image>> m_PatternChildren;
  Ease m_FlipPhase0Ease = Ease::InExpo;
  Ease m_FlipPhase1Ease = Ease::OutExpo;
  std::vector<Ref<Image>> m_BackImages;
  Ref<Node> m_DisabledOverlay;

  // Silent while the card is disabled.
  Event<> OnPointerClickEvent, OnPointerUpEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

  // Throws std::invalid_argument for a value that is no card's. `middleImage` may be none.
  void Init(int value, CardType type, const Sprite& icon, const Sprite& middleImage, const Sprite& backImage);
  void SetCardStyle(CardStyle style);
  void Flip(float duration, Action completeCallback = {});
  // While disabled, an overlay takes the taps and runs `clickCallback`.
  void SetDisabled(bool toggle, Action clickCallback = {});

  // True from the moment it starts turning to its back.
  bool Flipped() const { return flipped; }
  bool Disabled() const { return disabled; }

  // The template's event trigger calls these.
  void OnPointerClick();
  void OnPointerUp() { RaiseIfEnabled(OnPointerUpEvent); }
  void OnBeginDrag() { RaiseIfEnabled(OnBeginDragEvent); }
  void OnDrag();
  void OnEndDrag();

 private:
  bool HasPips() const { return cardValue >= 2 && cardValue <= 10; }
  void RaiseIfEnabled(const Event<>& event) const;

  int cardValue = kJoker;
  bool flipped = false;
  bool disabled = false;
  bool isDragging = false;
};

}  // namespace kelvor::MORLAK_KIT
