/*
 * Floats match notices, opens the settings, rules and exit dialogs, and settles a finished match.
 * Each notice runs as its own routine, which removes the notice before calling back. ShowResult
 * books the outcome and then borrows the lobby's shared score card; resultShows_ records that this
 * table has it open, so that OnDestroy hides it only in that case.
 */
#include "table/ui/table_ui.h"

#include <algorithm>
#include <numeric>

#include "cardkit/dialogs/confirmation_panel.h"
#include "cardkit/dialogs/rules_panel.h"
#include "lobby/analytics/km3_analytics.h"
#include "lobby/chips/chip_system.h"
#include "lobby/score/score_card_panel.h"
#include "platform/engine/host/screen.h"
#include "shell/game/game_manager.h"
#include "shell/settings/player_settings.h"
#include "shell/ui/settings_popup.h"
#include "table/ui/cues.h"
#include "table/ui/game_save_data.h"

namespace kelvor::table {
namespace {

using DurvKit::UI::SettingsPopup;
using namespace KelvorExtras;

constexpr int kPrize = 400;
constexpr int kPenalty = 200;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kLineRiseSeconds = 1.4f;
constexpr float kBonusRiseSeconds = 1.9f;
constexpr float kFadeOutSeconds = 0.4f;
// Between a risen notice and what lies above it, in canvas units.
constexpr float kNoticeClearance = 6;

const char* LineText(rules::MatchBonus bonus) {
  using enum rules::MatchBonus;
  switch (bonus) {
    case ZERO:
      return "ZERO +0";
    case PAIR:
      return "PAIR +10";
    case COLOR:
      return "COLOR +20";
    case RUN:
      return "RUN +40";
    case PURE_RUN:
      return "PURE RUN +60";
    case TRIO:
      return "TRIO +100";
  }
  return "";
}

}  // namespace

void TableUI::NotifyMatch(std::pair<rules::MatchBonus, int> bonus, NotifyType notifyType,
                          Action finishCallback) {
  const bool simple = notifyType == NotifyType::SIMPLE;
  Node& notice = m_TontifyParent->Instantiate(simple ? m_SimpleNotifyTemplate : m_SpecialNotifyTemplate);
  notice.ChildAt(0).Require<Text>().SetText(simple ? LineText(bonus.first)
                                                   : "TOTAL " + std::to_string(bonus.second));
  StartRoutine(Float(notice, simple ? kLineRiseSeconds : kBonusRiseSeconds, std::move(finishCallback)));
}

Routine TableUI::Float(Ref<Node> notice, float riseSeconds, Action finishCallback) {
  const Ref<CanvasGroup> group = notice->Require<CanvasGroup>();
  group->alpha = 0;
  co_await tween::Fade(this, group, 1, kFadeInSeconds);
  // The room is measured after the fade-in, so a neighbour that has appeared by then counts, while
  // one that appears during the rise does not.
  co_await tween::MoveLocalY(this, notice, notice->LocalPosition().y + RoomAbove(*notice), riseSeconds);
  co_await tween::Fade(this, group, 0, kFadeOutSeconds);
  notice->Destroy();
  CallIfSet(finishCallback);
}

float TableUI::RoomAbove(const Node& notice) const {
  // Canvas units per unit of the parent. Bounds are compared in canvas units, but the move needs
  // the parent's.
  const float scale = notice.Parent() ? notice.Parent()->ToCanvas().yAxis.y : 1;
  float room = kCanvasUnitsPerWorldUnit * scale;
  const float top = notice.CanvasBounds().max.y;
  for (const Ref<Node>& neighbour : m_NoticeNeighbours) {
    if (neighbour && neighbour->IsActiveInHierarchy()) {
      // With a neighbour's lower edge at 300 and the notice's top at 250, 300 - 6 - 250 leaves 44
      // canvas units, which at a scale of 2 is a rise of 22.
      room = std::min(room, neighbour->CanvasBounds().min.y - kNoticeClearance - top);
    }
  }
  // A neighbour already overlapped gives a negative room, which becomes 0 so that the notice never
  // sinks. The scale test keeps a collapsed parent from causing a division by zero.
  return scale > 0 ? std::max(room, 0.f) / scale : 0;
}

void TableUI::PlayUIButtonSound() { Cues::PlayButtonClick(); }

void TableUI::SettingsBtnClick() {
  if (const auto popup = SettingsPopup::instance())
    popup->Show(DurvKit::UI::SettingsGroupID::GAME_WITH_RULE_NO_RESTART);
}

void TableUI::BindRulesButton() {
  if (const auto popup = SettingsPopup::instance())
    popup->AssignRules({this, [this] { m_RulesPanel->ShowPanel(); }});
}

void TableUI::ConfirmExit(Action yes) {
  Cues::PlayButtonClick();
  ConfirmationPanel::instance()->ShowConfirmationPanel(
      ConfirmationPanel::DEFAULT_QUIT_MESSAGE, {this, std::move(yes)},
      {this, [] { ConfirmationPanel::instance()->HideConfirmationPanel(); }});
}

void TableUI::SaveWasInGame() const { MORLAK_KIT::PlayerSettings::Save(SavingKey, GameSaveData{true}); }

void TableUI::ShowResult(const std::vector<Standing>& seats, int localSeat, ResultCue cue) {
  std::vector<int> ranking(seats.size());
  std::iota(ranking.begin(), ranking.end(), 0);
  // Sorts seat indices, not the standings. Scores of 50, 80 and 80 give 1, 2, 0, so a local seat 2
  // counts as having lost despite its equal score.
  std::ranges::stable_sort(ranking, std::greater{}, [&](int seat) { return seats[seat].score; });

  // at() throws on an empty list, before chips or analytics are touched.
  const bool won = ranking.at(0) == localSeat;
  won ? KM3Analytics::MatchWin() : KM3Analytics::MatchLose();
  ChipSystem::instance()->AddChips(won ? kPrize : -kPenalty);
  if (cue == ResultCue::Played) won ? Cues::PlayWin() : Cues::PlayLost();

  const Ref<ScoreCardPanel> card = ScoreCardPanel::instance();
  // The chips are settled by now, card or no card. The card needs a second seat for its lower row.
  if (!card || seats.size() < 2) return;
  const auto row = [&](int rank) {
    const Standing& seat = seats[ranking[rank]];
    return ScoreCardData{seat.picture, seat.name, seat.score};
  };
  card->Show(row(0), row(1), won);
  resultShows_ = true;
  card->OnScoreCardCloseObservers.Add(this, [this, card] {
    // Cleared before leaving, so that OnDestroy does not hide a card that is already closed.
    resultShows_ = false;
    card->OnScoreCardCloseObservers.Remove(this);
    DurvKit::GameManagementSystem::GameManager::instance()->GoToLobby();
  });
}

void TableUI::OnDestroy() {
  if (resultShows_ && ScoreCardPanel::instance()) ScoreCardPanel::instance()->Hide();
}

}  // namespace kelvor::table
