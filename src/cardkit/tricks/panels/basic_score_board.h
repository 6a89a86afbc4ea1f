// BasicScoreBoard: the running scores of a four-seat table, a row at a time, and their totals. Seats are
// named as the local player, the client, sees them.
#pragma once

#include <array>

#include "cardkit/profiles/avatar_ui.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/effects/animator.h"

namespace kelvor::MORLAK_KIT {

// One row.
class BasicScoreHandler : public Component {
 public:
  Ref<Text> ClientScore, TopScore, LeftScore, RightScore;

  void SetScores(std::string cs, std::string ts, std::string ls, std::string rs) const;
};

class BasicScoreBoard : public Component {
 public:
  Ref<Node> Content;
  // Carries a BasicScoreHandler.
  Template ScorePrefab;
  Ref<Button> ScoreBtn;
  // Client, top, left, right.
  std::array<Ref<Text>, 4> TotalScores;
  Ref<Animator> anim;
  Ref<ScrollView> m_ScrollRect;
  // The heading is either captions or avatars.
  Ref<Node> ScorerTextzHolder, ScorerAvatarHolder;
  Ref<AvatarUI> ClientAvatar, TopPlayerAvatar, RightPlayerAvatar, LeftPlayerAvatar;

  // Adds a row and scrolls to it.
  void SetScoreinUI(std::string cs, std::string ts, std::string ls, std::string rs);
  void SetTotalScores(std::string cs, std::string ts, std::string ls, std::string rs);
  void ClearScoreItems() { Content->DestroyChildrenImmediate(); }
  // These two go round the table, unlike the scores. The client's may be none.
  void SetPlayerAvatars(const Ref<Image>& cImg, const Ref<Image>& rImg, const Ref<Image>& tImg,
                        const Ref<Image>& lImg);
  void SetPlayerNames(const Ref<Text>& cName, const Ref<Text>& rName, const Ref<Text>& tName,
                      const Ref<Text>& lName);

  // Shows the board. The first press of its button runs `callback`.
  void ScoreBtnCallback(Action callback);
  void HidePanel() { anim->SetTrigger("Backward"); }
  // The end of the closing animation.
  void HandleEvent() { node().SetActive(false); }

 private:
  void OnStart() override { Content->SetLocalPosition({}); }

  // 0 is the bottom and 1 the top.
  void ScrollTo(float height);
};

}  // namespace kelvor::MORLAK_KIT
