/*
 * Fills the score table and opens it. Each call of SetScoreinUI adds a row from the template and
 * scrolls down to it, while the totals, avatars and names are written into fixed places.
 * ScoreBtnCallback shows the board from the top and sets what its button does next.
 */
#include "cardkit/tricks/panels/basic_score_board.h"

#include "platform/ui/layout.h"

namespace kelvor::MORLAK_KIT {

void BasicScoreHandler::SetScores(std::string cs, std::string ts, std::string ls, std::string rs) const {
  ClientScore->SetText(std::move(cs));
  TopScore->SetText(std::move(ts));
  LeftScore->SetText(std::move(ls));
  RightScore->SetText(std::move(rs));
}

void BasicScoreBoard::SetScoreinUI(std::string cs, std::string ts, std::string ls, std::string rs) {
  Node& row = Content->Instantiate(ScorePrefab).SetScale(1);
  row.Require<BasicScoreHandler>().SetScores(std::move(cs), std::move(ts), std::move(ls), std::move(rs));
  Content->SetLocalPosition({});
  ScrollTo(0);
}

void BasicScoreBoard::ScrollTo(float height) {
  // The content must have grown by its newest row before its bottom is looked for.
  if (Stack* rows = Content->Get<Stack>()) rows->Arrange();
  // Only the height changes; the sideways position is passed back as it was.
  m_ScrollRect->SetNormalizedPosition({m_ScrollRect->NormalizedPosition().x, height});
}

void BasicScoreBoard::SetTotalScores(std::string cs, std::string ts, std::string ls, std::string rs) {
  // Ordered like TotalScores, so the index alone matches each text to its field.
  std::string totals[] = {std::move(cs), std::move(ts), std::move(ls), std::move(rs)};
  for (std::size_t i = 0; i < TotalScores.size(); ++i) TotalScores[i]->SetText(std::move(totals[i]));
}

// All four parameters have the same type, so a call in the order of the scores would compile and
// put the top seat's picture on the right.
void BasicScoreBoard::SetPlayerAvatars(const Ref<Image>& cImg, const Ref<Image>& rImg, const Ref<Image>& tImg,
                                       const Ref<Image>& lImg) {
  ScorerTextzHolder->SetActive(false);
  ScorerAvatarHolder->SetActive(true);
  // Without a client image the sprite already in place stays. The other three images are required.
  if (cImg) ClientAvatar->AvatarImage->sprite = cImg->sprite;
  RightPlayerAvatar->AvatarImage->sprite = rImg->sprite;
  TopPlayerAvatar->AvatarImage->sprite = tImg->sprite;
  LeftPlayerAvatar->AvatarImage->sprite = lImg->sprite;
}

void BasicScoreBoard::SetPlayerNames(const Ref<Text>& cName, const Ref<Text>& rName, const Ref<Text>& tName,
                                     const Ref<Text>& lName) {
  // The client's name may be missing and then reads You; the other seats must bring theirs.
  ClientAvatar->AvatarName->SetText(cName ? cName->GetText() : "You");
  RightPlayerAvatar->AvatarName->SetText(rName->GetText());
  TopPlayerAvatar->AvatarName->SetText(tName->GetText());
  LeftPlayerAvatar->AvatarName->SetText(lName->GetText());
}

void BasicScoreBoard::ScoreBtnCallback(Action callback) {
  node().SetActive(true);
  // The listeners go first, so that a callback which shows the board again keeps its new one.
  ScoreBtn->OnClick.Set(this, [this, callback = std::move(callback)] {
    ScoreBtn->OnClick.RemoveAll();
    CallIfSet(callback);
  });
  // Opens at the first row, whereas a newly added row scrolls to the bottom.
  ScrollTo(1);
  anim->SetTrigger("Forward");
}

}  // namespace kelvor::MORLAK_KIT
