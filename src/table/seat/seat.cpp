/*
 * Keeps what the scene shows of a seat in step with its name, picture, score, turn ring and hand.
 * A card's place in m_AllCards and its indexInPlayerCardHolder change together: dealing and
 * returning set both, and TakeFromHand undoes both. The drag handlers in seat_drag.cpp walk the
 * same list.
 */
#include "table/seat/seat.h"

#include <fmt/core.h>

#include "platform/ui/text/utf8.h"
#include "table/cards/build_card.h"

namespace kelvor::table {
namespace {

constexpr float kDealSeconds = 0.4f;
constexpr float kScorePunchSeconds = 0.45f;
constexpr Vec2 kScorePunch{0.3f, 0.3f};

}  // namespace

std::string ShortName(std::string_view name) { return std::string(utf8::LeadingWord(name)); }

void Seat::OnWake() { m_LoadingPic->fillAmount = 0; }

void Seat::SetName(std::string name) {
  m_Name = std::move(name);
  m_NameText->SetText(m_Name);
}

void Seat::SetProfileSprite(Sprite sprite) {
  // The scene's own picture is noted just while no other is set, so a second picture in a row does
  // not become the placeholder.
  if (!m_profileSprite) placeholder_ = m_ProfilePic->sprite;
  m_profileSprite = std::move(sprite);
  m_ProfilePic->sprite = m_profileSprite ? m_profileSprite : placeholder_;
}

void Seat::SetScore(int score) {
  if (score > m_Score) {
    // A punch still under way is finished before the next starts, so that two never work on the
    // text's scale at once.
    scorePunch_.Complete();
    scorePunch_ = tween::PunchScale(this, m_ScoreText->node(), kScorePunch, kScorePunchSeconds, 4, 0.2f);
  }
  m_Score = score;
  m_ScoreText->SetText(fmt::format("Score: {}", score));
}

void Seat::SetCardHolderAlignment(table::CardHolderAlignment alignment) {
  using enum table::CardHolderAlignment;
  m_CardHolderAlignment = alignment;
  switch (alignment) {
    case LEFT:
      m_CardHolderTrans->SetLocalPosition({-kHolderSideOffset, 0});
      // Mirrors from where the background stands now: x 40 becomes -40, and a second LEFT would
      // bring back 40.
      if (m_BgRT) m_BgRT->SetLocalPosition(m_BgRT->LocalPosition() * Vec2{-1, 1});
      break;
    case RIGHT:
      m_CardHolderTrans->SetLocalPosition({kHolderSideOffset, 0});
      break;
    case TOP:
      m_CardHolderTrans->SetLocalPosition({0, kHolderStackOffset});
      break;
    case BOTTOM:
      m_CardHolderTrans->SetLocalPosition({0, -kHolderStackOffset});
      break;
    case NULL_ALIGNMENT:
      m_CardHolderTrans->SetLocalPosition({});
      break;
  }
}

void Seat::StartTurnRing(Action expired, Ease ease) {
  const auto tint = [this] {
    if (m_LoadingGradient.stops.empty()) return;
    m_LoadingPic->color = m_LoadingGradient.Evaluate(loadingPicTweener.ElapsedFraction());
  };
  loadingPicTweener.Kill();
  m_LoadingPic->fillAmount = 1;
  loadingPicTweener = tween::Fill(this, m_LoadingPic, 0, kTurnSeconds)
                          .SetEase(ease)
                          .OnUpdate(tint)
                          .OnComplete(std::move(expired));
  // Colours the ring at once, or it would keep the last turn's colour until the first update.
  tint();
}

void Seat::StopTurnRing() {
  std::exchange(loadingPicTweener, {}).Kill();
  m_LoadingPic->fillAmount = 0;
}

Ref<CardData> Seat::GetCardByHolderIndex(int index) const {
  for (const Ref<CardData>& card : m_AllCards) {
    if (card->indexInPlayerCardHolder == index) return card;
  }
  return nullptr;
}

CardData& Seat::DealCard(int anchorIndex, rules::Card card, bool faceDown) {
  CardData& dealt = BuildCard(card, *m_All4CardAnchors.at(anchorIndex));
  GrowIn(dealt, kDealSeconds);
  if (faceDown) dealt.CardVisual().Flip(0, {});
  dealt.indexInPlayerCardHolder = anchorIndex;
  m_AllCards.push_back(dealt);
  return dealt;
}

int Seat::TakeFromHand(CardData& card) {
  // Must come before the erase: it walks m_AllCards, so a card already taken out would keep its
  // drag listeners.
  ClearHandListeners();
  std::erase(m_AllCards, &card);
  return std::exchange(card.indexInPlayerCardHolder, CardData::kNotInHand);
}

void Seat::ReturnToHand(CardData& card, int anchorIndex, float seconds, Action arrived) {
  card.node().SetParent(*m_All4CardAnchors.at(anchorIndex));
  card.indexInPlayerCardHolder = anchorIndex;
  // The card joins at the end, whatever its anchor, so list position and anchor index can differ.
  // It takes no drags until AwaitDrop runs again.
  m_AllCards.push_back(card);
  card.GlideHome(seconds, std::move(arrived));
}

void Seat::ToggleOverlay(bool enable) {
  for (const Ref<CardData>& card : m_AllCards) card->CardVisual().SetDisabled(enable, {});
}

}  // namespace kelvor::table
