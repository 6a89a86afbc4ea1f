/*
 * Lets the player choose a bid with a slider or by text, and keeps the two in step through SetBid.
 * The text is what GetBid reads, so it is the bid that counts. Init sets the range and draws the
 * scale below it.
 */
#include "cardkit/tricks/panels/bid_panel.h"

#include "platform/engine/values/number_text.h"
#include "platform/ui/effects/animator.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr float kHintScale = 1.5f;
constexpr float kHintHalfSeconds = 0.2f;

// Text that is no number counts as 0, which is also how Nil is read back.
int BidIn(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

}  // namespace

void BidPanel::Init(int min, int max) {
  m_BidSlider->SetRange(min, max);
  // The range must not be empty, as its length is the divisor. A holder 600 wide with bids 0 to 6
  // gives steps of 100 and seven ticks.
  const float step = m_BidbitsHolder->Size().x / (max - min);
  for (int i = 0; i <= max - min; ++i) {
    Node& tick = m_BidbitsHolder->Instantiate(m_Bidbits);
    // Moved left by half its width to centre it: a tick 20 wide for the third bid goes to 190, not
    // 200.
    tick.At(step * i - tick.Size().x * 0.5f, 0);
    Ref(tick.GetInChildren<Text>())->SetText(std::to_string(min + i));
    Bidbits.emplace_back(tick);
  }
  SetBid(min);
}

int BidPanel::GetBid() const { return BidIn(bidEditText->GetText()); }

void BidPanel::ApplyBidText(std::string_view str) { SetBid(BidIn(str)); }

void BidPanel::SetBid(int bid) {
  bidEditText->SetText(bid == 0 ? "Nil" : std::to_string(bid));
  m_BidSlider->SetValue(bid);
}

void BidPanel::ApplyHintBtn(Action action) {
  hintBtn->OnClick.Set(this, [this, action = std::move(action)] {
    // The action runs first, so a bid it sets is already shown when the pulse begins.
    CallIfSet(action);
    PulseBid();
  });
}

// The animator pauses meanwhile, as it may pose the text too.
void BidPanel::PulseBid() {
  const Ref<Animator> animator = node().GetInChildren<Animator>();
  animator->SetEnabled(false);
  Node& bid = bidEditText->node();
  Sequence(this)
      .Append(tween::Scale(this, bid, kHintScale, kHintHalfSeconds))
      .Append(tween::Scale(this, bid, 1, kHintHalfSeconds))
      .OnComplete([animator] { animator->SetEnabled(true); });
}

void BidPanel::ShowPanel() {
  hintBtn->SetInteractable(true);
  node().SetActive(true);
}

void BidPanel::HidePanel() { node().Require<Animator>().SetTrigger("hide"); }

}  // namespace kelvor::MORLAK_KIT
