// TableUI: what the interfaces around a table have in common: floating notices, rules, settings, the way out
// and the result.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/node.h"
#include "platform/graphics/picture.h"
#include "rules/scoring.h"

namespace kelvor {
class RulesPanel;
}

namespace kelvor::table {

// Of one line, and of the multi-line bonus.
enum class NotifyType { SIMPLE, SPECIAL };

// How a seat finished.
struct Standing {
  Sprite picture;
  std::string name;
  int score = 0;
};

class TableUI : public Component {
 public:
  // Each makes an object with a canvas group, whose first child is the text.
  Template m_SimpleNotifyTemplate;
  Template m_SpecialNotifyTemplate;
  Ref<Node> m_TontifyParent;
  // What the game keeps between the felt and the notices, such as its switches, tips and buttons. A notice
  // rises no further than to the lowest of them that is active, so that it covers none.
  std::vector<Ref<Node>> m_NoticeNeighbours;
  // A card of the scene's own that stays hidden: the result is shown on the lobby's.
  Ref<Node> m_ScoreCard;
  Ref<RulesPanel> m_RulesPanel;
  // Where play again notes that a game was under way.
  std::string SavingKey = "KelvorMatch3";

  // SIMPLE names the class, SPECIAL shows the number. Calls back, if asked, when the notice has faded.
  void NotifyMatch(std::pair<rules::MatchBonus, int> bonus, NotifyType notifyType, Action finishCallback);

  void PlayUIButtonSound();
  void SettingsBtnClick();

 protected:
  // A score card does not outlast its game, which the back key can leave at any time.
  void OnDestroy() override;

  void BindRulesButton();
  void ConfirmExit(Action yes);
  void SaveWasInGame() const;

  enum class ResultCue { Played, Silent };
  // Settles the chips and shows the two best seats; closing the card leads to the lobby. Of seats with equal
  // scores the earlier ranks first.
  void ShowResult(const std::vector<Standing>& seats, int localSeat, ResultCue cue);

 private:
  Routine Float(Ref<Node> notice, float riseSeconds, Action finishCallback);
  // How far up the notice can go, up to one world unit, in its parent's units.
  float RoomAbove(const Node& notice) const;

  bool resultShows_ = false;
};

}  // namespace kelvor::table
