/*
 * Rewrites the debug text on each update from the game manager's state, its game and its lobby,
 * either of which may be null. Without a manager the text keeps what it last showed.
 */
#include "shell/debug/game_manager_state_dubugger.h"

#include <fmt/core.h>

#include "shell/game/game_manager.h"

namespace kelvor::DurvKit::GameManagementSystem {

void GameManagerStateDubugger::OnUpdate() {
  const Ref<GameManager> manager = GameManager::instance();
  if (!manager) return;
  const Game* game = manager->CurrentGame();
  const Lobby* lobby = manager->CurrentLobby();
  m_Msg->SetText(fmt::format("{}\n{}\n{}\n", NameOf(manager->CurrentState()),
                             game ? game->DisplayName() : "Game NULL",
                             lobby ? lobby->LobbyScene().ScenePath() : "Lobby NULL"));
}

}  // namespace kelvor::DurvKit::GameManagementSystem
