/*
 * Builds the table when the scene starts and then listens to the app's state changes. An immediate
 * reload of the scene switches saving off and removes the match file; other changes are only
 * logged.
 */
#include "cardkit/tricks/match/game_manager.h"

#include "cardkit/tricks/flow/player_pool.h"
#include "cardkit/tricks/match/game_controller.h"
#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/values/random.h"

namespace kelvor::MORLAK_KIT {

namespace App = DurvKit::GameManagementSystem;

void GameManager::OnWake() {
  BecomeInstance();
  Log::Info("GameManager has awaken :D");
}

void GameManager::OnStart() {
  // The order matters: the controller takes over the finished list of seats and throws if it is
  // empty.
  m_Deck->Init();
  m_PlayerPool->InitAllPlayers();
  m_GameController->Init(m_PlayerPool->GetPlayers(), m_Deck);

  // Whole seconds with a three-digit random number straight behind them: 12.7 seconds and 150 give
  // 12150.
  RandomID = fmt::format("{}{}", static_cast<long>(Use<Clock>().RealTime()), Use<Random>().Range(100, 200));
  Log::Info("{} >>>>", RandomID);
  if (const auto app = App::GameManager::instance()) {
    app->OnGameStateChanged.Add(this, [this](App::GameManager&, const App::GameLifeCycleEventArgs& e) {
      OnGameStateChanged(e.StateChangeCommand);
    });
  }
}

void GameManager::OnDestroy() { Log::Info("GameManager Destroy :D"); }

void GameManager::OnGameStateChanged(App::StateChangeCommand state) {
  Log::Info("OnGameStateChanged  :   {}", NameOf(state));
  if (state != App::StateChangeCommand::GAME_SCENE_RELOADED_IMMIDIATE) {
    return Log::Info("else  GAME_SCENE_RELOADED_IMMIDIATE");
  }
  Log::Info("GAME_SCENE_RELOADED_IMMIDIATE");
  if (!m_GameController) return;
  // Play goes on while the loading screen fades in, and a hand played then would write the file again.
  m_GameController->shouldSaveGameData = false;
  m_GameController->RemoveSavedGameData();
}

}  // namespace kelvor::MORLAK_KIT
