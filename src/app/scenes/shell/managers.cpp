/*
 * Adds the managers that the rest of the app relies on to one zero-sized node: prerequisites,
 * analytics, game manager, scene loader, sound, vibration and the connection check. The order of
 * the calls matters, since components wake in the order in which they are added.
 */
#include "app/catalogue.h"
#include "app/configuration.h"
#include "app/scenes/shell/shell.h"
#include "cardkit/feedback/card_game_audio_clips.h"
#include "cardkit/feedback/vibration_system.h"
#include "platform/engine/scene/node.h"
#include "shell/analytics/system_analytics_handler.h"
#include "shell/debug/durv_prerequisite.h"
#include "shell/game/game_manager.h"
#include "shell/network/internet_checker.h"
#include "shell/scenes/scene_loader.h"
#include "shell/sound/clip_tables.h"

namespace kelvor::scenes {

namespace {

void AddSound(Node& managers) {
  managers.Add<AudioManager>();
  managers.Add<CommonUIAudioClips>().BUTTON_CLICK = {Sound("button_click")};
  auto& cues = managers.Add<CommonCardGameAudioClipDB>();
  cues.TRUMP_BREAK = {Sound("trump_break")};
  cues.LOSE_MATCH = {Sound("lose_match")};
  cues.CLIENT_TURN = {Sound("client_turn")};
  cues.MATCH_WIN = {Sound("match_win")};
  cues.CARD_DEAL = {Sound("card_deal")};
  cues.CARD_SORT = {Sound("card_sort")};
  // The same clip as in the common UI table, but with a setting of its own here, so a change to
  // one table does not reach the other.
  cues.BUTTON_CLICK = {Sound("button_click"), 0.5f};
  cues.CARD_DEALONEBYONE = {Sound("card_deal_one_by_one")};
}

}  // namespace

void AddShellManagers(Node& root) {
  Node& managers = root.AddChild("managers").Sized(0, 0);
  managers.Add<DurvKit::Utility::DurvPrerequisite>();
  // Before the game manager, to hear its first announcement.
  managers.Add<DurvKit::Analytics::SystemAnalyticsHandler>();

  auto& gameManager = managers.Add<DurvKit::GameManagementSystem::GameManager>();
  // A pointer into the catalogue, which must therefore outlive the game manager.
  gameManager.m_AppTemplate = &Use<Catalogue>().app;
  // The loader joins the node after the game manager, which gets its reference in the same step.
  gameManager.m_SceneLoader = managers.Add<DurvKit::SceneManagementSystem::SceneLoader>();

  AddSound(managers);
  managers.AddChild("vibrator").Sized(0, 0).Add<VibrationSystem>();

  const Configuration& configuration = Use<Configuration>();
  managers.Add<InternetChecker>().probeAddress = configuration.Resolve(configuration.internetProbeUrl);
}

}  // namespace kelvor::scenes
