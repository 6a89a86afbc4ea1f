// M3InputManager: the person's drag and drop, from the hand onto the board.
#pragma once

#include "classic/m3_globals.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::Match3 {

class M3InputManager : public Component, public SingleInstance<M3InputManager> {
  using View = MORLAK_KIT::CardVisual;
  using Hand = const Ref<M3PlayerPool>&;

 public:
  // Each does nothing without a hand.
  void UpdateCardClick(View& view, Hand hand);
  void InitDrag(View& view, Hand hand);
  void UpdateDrag(View& view, Hand hand);
  void InitDragEnd(View& view, Hand hand);
  void ResetPrevCellGlow() { SetGlow(false); }

  // What the cards' events call.
  void OnPointerClickEvent(View& view, Hand hand) { UpdateCardClick(view, hand); }
  void OnBeginDragEvent(View& view, Hand hand) { InitDrag(view, hand); }
  void OnDragEvent(View& view, Hand hand) { UpdateDrag(view, hand); }
  void OnEndDragEvent(View& view, Hand hand) { InitDragEnd(view, hand); }

 private:
  void OnWake() override { BecomeInstance(); }
  void SetGlow(bool lit);

  Vec2 cardDragOffSet;
  // The cell that glowed last; off the board at first.
  M3_CELLS prev_row_column{-1, -1};
};

}  // namespace kelvor::Match3
