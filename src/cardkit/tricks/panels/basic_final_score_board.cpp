/*
 * Shows how the match ended and leads out of it. SetTitle picks the effects, sound and animation
 * for a win or a loss, reports the result to analytics, and keeps it in status. Both buttons go
 * through Leave, which uses that status to decide whether the rating popup comes before the exit.
 */
#include "cardkit/tricks/panels/basic_final_score_board.h"

#include <fmt/core.h>

#include "cardkit/feedback/card_game_audio_clips.h"
#include "cardkit/feedback/vibration_system.h"
#include "cardkit/scene/rate_us.h"
#include "shell/analytics/system_analytics_handler.h"

namespace kelvor::MORLAK_KIT {
namespace {

using Cues = CommonCardGameAudioClipDB;
using AppManager = DurvKit::GameManagementSystem::GameManager;
using DurvKit::Analytics::SystemAnalyticsHandler;

constexpr int kWon = 1;
constexpr int kNoLevel = -1;
// Five degrees in a quarter of a second turn the win glows at 20 degrees a second. The loss glow
// turns at 5.
constexpr float kGlowStep = 5;
constexpr float kWinStepSeconds = 0.25f;
constexpr float kLossStepSeconds = 1;

}  // namespace

void BasicFinalScoreBoard::SetTitle(int result) {
  status = result;
  const bool won = status != 0;
  winEffect->node().SetActive(true);
  if (won) {
    if (!winEffect->IsPlaying()) winEffect->Play();
    Cues::Play(&Cues::MATCH_WIN);
    Spin(win_glow1, kGlowStep, kWinStepSeconds);
    Spin(win_glow2, -kGlowStep, kWinStepSeconds);
  } else {
    winEffect->Stop();
    Cues::Play(&Cues::LOSE_MATCH);
    Spin(lose_glow, kGlowStep, kLossStepSeconds);
  }
  // A loss is reported as -1, not as the 0 that SetTitle takes.
  SystemAnalyticsHandler::OnGameComplete(won ? 1 : -1, SystemAnalyticsHandler::GameModes::GMODE_1P, kNoLevel);
  node().SetActive(true);
  anim->SetTrigger(won ? "Win" : "Lose");
  if (const auto vibration = VibrationSystem::instance())
    vibration->Vibrate(VibrationSystem::DurationType::MEDIUM);
}

void BasicFinalScoreBoard::Spin(const Ref<Node>& glow, float degrees, float seconds) {
  // Each loop starts at the angle where the last one ended, and linear easing keeps the speed even
  // across the joins. The loops never end by themselves; the shared id lets OnDisable stop them.
  tween::Rotate(this, glow, degrees, seconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Incremental)
      .SetId(TweenID);
}

void BasicFinalScoreBoard::SetScores(float cs, float ts, float ls, float rs) {
  // In the order of the text fields. The format drops trailing zeros, so 12 reads as 12 and not
  // 12.00000.
  const float values[] = {cs, ts, ls, rs};
  // Seven digits are all that a float is sure of: 1.1 + 2.1 must read 3.2.
  for (std::size_t i = 0; i < scores.size(); ++i) scores[i]->SetText(fmt::format("{:.7g}", values[i]));
}

void BasicFinalScoreBoard::LoadCurrentGameScene() {
  Leave([] { AppManager::instance()->RestartCurrentGameLevel(); });
}

void BasicFinalScoreBoard::LoadMainMenu() {
  Leave([] { AppManager::instance()->CloseGame(); });
}

void BasicFinalScoreBoard::Leave(Action go) {
  const Callback<> leave(this, [this, go = std::move(go)] {
    winEffect->Stop();
    go();
  });
  // After a win the popup is given the exit to call, so the scene is not left from here.
  if (status == kWon && RateUs::instance()) return RateUs::instance()->ShowRateUSPopup(leave);
  leave();
}

}  // namespace kelvor::MORLAK_KIT
