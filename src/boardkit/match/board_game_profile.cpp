/*
 * Passes a player's picture, name, score and colours on to the widget's parts, skipping those that
 * are not set. On waking it relays the profile button and lays itself out for the side in
 * m_IsLeftSide. IsLeftSide can be called again later to change sides.
 */
#include "boardkit/match/board_game_profile.h"

#include <cmath>

#include "boardkit/optional_parts.h"
#include "platform/engine/core/log.h"

namespace kelvor::DurvUI {
namespace {

// A missing part gives a null holder, which ShowIfSet and IsLeftSide both pass over.
Ref<Node> HolderOf(const Ref<Component>& part) { return part ? part->node().Parent() : nullptr; }

void MoveToInnerSide(Node& node, bool isLeft) {
  const auto [x, y] = node.LocalPosition();
  // Only the sign of x changes, so repeated calls do no harm: an x of -40 becomes 40 on the left
  // and -40 on the right.
  node.SetLocalPosition({isLeft ? std::abs(x) : -std::abs(x), y});
}

}  // namespace

void BoardGameProfile::OnWake() {
  if (m_ProffileButton) m_ProffileButton->OnClick.Add(this, [this] { OnProffileButtonClicked.Raise(); });
  IsLeftSide(m_IsLeftSide);
}

void BoardGameProfile::SetProfile(const Sprite& sprite, bool isDefault) {
  // The flag wins over the sprite, so a caller that wants the default may pass a null one.
  if (m_ProfileImage) m_ProfileImage->sprite = isDefault ? _defaultProfileSprite : sprite;
}

void BoardGameProfile::SetName(const std::string& name) {
  Log::Info("SetName  :  {}", name);
  if (m_NameText) m_NameText->SetText(name);
}

void BoardGameProfile::SetScore(const std::string& score) {
  if (m_ScoreText) m_ScoreText->SetText(score);
}

void BoardGameProfile::ScoreSetActive(bool isActive) { ShowIfSet(HolderOf(m_ScoreText), isActive); }

void BoardGameProfile::IndicatorSetActive(bool isAcive) { ShowIfSet(HolderOf(m_IndicatorImage), isAcive); }

void BoardGameProfile::SetBorderColor(Color color) {
  if (m_BorderImage) m_BorderImage->color = color;
}

void BoardGameProfile::SetIndicatorColor(Color color, bool) {
  if (m_IndicatorImage) m_IndicatorImage->color = color;
}

void BoardGameProfile::IsLeftSide(bool isLeft) {
  if (m_NameText) {
    m_NameText->style.align = isLeft ? Anchor::Left : Anchor::Right;
    MoveToInnerSide(m_NameText->node(), isLeft);
  }
  // The holder moves rather than the image, which keeps its place inside it.
  if (const Ref<Node> indicator = HolderOf(m_IndicatorImage)) MoveToInnerSide(*indicator, isLeft);
}

}  // namespace kelvor::DurvUI
