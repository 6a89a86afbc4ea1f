// BidPanel: where the player chooses a call. Only the slider changes the bid by itself; the buttons run the
// game's actions, which read GetBid and answer through ApplyBidText.
#pragma once

#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace kelvor::MORLAK_KIT {

// Its object carries an animator with the state "hide".
class BidPanel : public Component {
 public:
  Ref<Button> plusBtn, minusBtn, hintBtn, confirmBtn;
  Ref<Slider> m_BidSlider;
  Ref<Text> bidEditText;
  // A tick of the slider's scale, with a text below it in the tree. It is anchored at the holder's left.
  Template m_Bidbits;
  Ref<Node> m_BidbitsHolder;
  Event<> OnSliderPointerUpEvent;

  // Once for a panel. Throws std::invalid_argument unless `max` is above `min`.
  void Init(int min, int max);
  int GetBid() const;
  // A text that is no number counts as 0.
  void ApplyBidText(std::string_view str);

  // Each replaces the earlier action.
  void ApplyPlusBtn(Action action) { plusBtn->OnClick.Set(this, std::move(action)); }
  void ApplyMinusBtn(Action action) { minusBtn->OnClick.Set(this, std::move(action)); }
  void ApplyConfirmBtn(Action action) { confirmBtn->OnClick.Set(this, std::move(action)); }
  void ApplySliderChange(Action action) { OnSliderPointerUpEvent.Set(this, std::move(action)); }
  void ApplyHintBtn(Action action);

  void ShowPanel();
  void HidePanel();

  // The scene binds these to the end of "hide", to the slider's change and to its release.
  void disableGameobject() { node().SetActive(false); }
  void OnSliderUpdated() { SetBid(static_cast<int>(m_BidSlider->Value())); }
  void OnSliderPointerUp() const { OnSliderPointerUpEvent.Raise(); }

 private:
  void SetBid(int bid);
  void PulseBid();

  std::vector<Ref<Node>> Bidbits;
};

}  // namespace kelvor::MORLAK_KIT
