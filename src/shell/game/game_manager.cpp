/*
 * Turns requests to open, restart or leave a game into scene loads, and raises OnGameStateChanged
 * along the way. OpenGame sets currentGame_, the load methods work on it, and LeaveFor clears it.
 * The state that reports a scene as loaded is raised from the callback given to the scene loader,
 * so it belongs to the end of the load and not to the request.
 */
#include "shell/game/game_manager.h"

#include "platform/engine/core/log.h"
#include "shell/scenes/scene_loader.h"

namespace kelvor::DurvKit::GameManagementSystem {

using enum StateChangeCommand;

std::string_view NameOf(StateChangeCommand state) {
  // Indexed by the enumerator's value, so the order must match StateChangeCommand: GAME_QUIT is 8
  // and takes the ninth name. A state added there needs its name at the same position here.
  constexpr std::string_view kNames[] = {"PREREQUISITE",
                                         "IN_LOBBY",
                                         "GAME_OPENED",
                                         "GAME_LOADING_SCREEN_LOADED",
                                         "GAME_MODE_SELECTION_SCREEN_LOADED",
                                         "GAME_SCENE_LOADED",
                                         "GAME_SCENE_RELOADED_IMMIDIATE",
                                         "GAME_SCENE_RELOADED",
                                         "GAME_QUIT"};
  return kNames[static_cast<int>(state)];
}

void GameManager::OnStart() {
  // Raised before the template is checked, so listeners hear it even when the start stops at the
  // next line.
  ChangeGameState({nullptr, nullptr, PREREQUISITE});
  if (!MainLobby()) return Log::Error("The game manager needs an app template with a main lobby");

  std::vector<SceneReference> loading, modeSelection, levels, lobbies{MainLobby()->LobbyScene()};
  for (const Game* game : AllGames()) {
    // A game without a loading or mode selection scene still adds an empty reference, so these two
    // lists keep one entry per game, while levels is flattened across the games.
    loading.push_back(game->LoadingScene());
    modeSelection.push_back(game->ModeSelectionScene());
    levels.insert(levels.end(), game->GameScenes().begin(), game->GameScenes().end());
  }
  for (const Lobby* lobby : AllOtherLobbies()) lobbies.push_back(lobby->LobbyScene());
  // m_AppTemplate cannot be null here: without a template, MainLobby() is null and the method has
  // already returned.
  m_SceneLoader->Initialize(m_AppTemplate->PersistentScene(), loading, modeSelection, levels, lobbies);
}

void GameManager::ChangeGameState(const GameLifeCycleEventArgs& e) {
  Log::Info("CurrentState :  {}", NameOf(currentState_));
  // Stored before the event is raised, so a listener that asks CurrentState() gets the new state.
  currentState_ = e.StateChangeCommand;
  OnGameStateChanged.Raise(*this, e);
}

void GameManager::OpenGame(const Game* game) {
  if (!game) return Log::Error("Game to Start is null!");
  if (game->GameScenes().empty()) return Log::Error("{} has no level scenes specified!", game->DisplayName());
  // Must precede the loads below, which refuse to run without an open game. A rejected request
  // returns above and leaves the previous game in place.
  currentGame_ = game;
  if (game->LoadingScene()) {
    LoadGameLoadingScreen();
  } else if (game->ModeSelectionScene()) {
    LoadGameModeSelectionScreen();
  } else {
    LoadGameScene(0);
  }
  // Says that the game was chosen and its first load requested, not that a scene is up. Moving on
  // from the loading or mode selection scene is left to the callers.
  ChangeGameState({game, nullptr, GAME_OPENED});
}

void GameManager::LoadGameScene(int gameSceneIndex) {
  if (!HasOpenGame("LoadGameScene")) return;
  const auto& scenes = currentGame_->GameScenes();
  // std::ssize is signed, so an index of -1 compares as negative instead of turning into a huge
  // unsigned number.
  if (gameSceneIndex < 0 || gameSceneIndex >= std::ssize(scenes)) {
    return Log::Error("{} has no level scene {}", currentGame_->DisplayName(), gameSceneIndex);
  }
  LoadAndAnnounce(scenes[gameSceneIndex], currentGame_->GameSceneOrientation(), GAME_SCENE_LOADED);
}

void GameManager::LoadGameLoadingScreen() {
  if (!HasOpenGame("LoadGameLoadingScreen")) return;
  LoadAndAnnounce(currentGame_->LoadingScene(), currentGame_->LoadingSceneOrientation(),
                  GAME_LOADING_SCREEN_LOADED);
}

void GameManager::LoadGameModeSelectionScreen() {
  if (!HasOpenGame("LoadGameModeSelectionScreen")) return;
  LoadAndAnnounce(currentGame_->ModeSelectionScene(), currentGame_->ModeSelectionSceneOrientation(),
                  GAME_MODE_SELECTION_SCREEN_LOADED);
}

void GameManager::RestartCurrentGameLevel() {
  if (!HasOpenGame("RestartCurrentGameLevel")) return;
  Log::Info("RestartCurrentGameLevel");
  // Read before the event, because a listener may leave the game and so clear currentGame_.
  const ScreenOrientation orientation = currentGame_->GameSceneOrientation();
  ChangeGameState({currentGame_, nullptr, GAME_SCENE_RELOADED_IMMIDIATE});
  m_SceneLoader->ReloadGameScene(orientation, [self = Ref(this)] {
    Log::Info(" m_SceneLoader.ReloadGameScene ");
    self->ChangeGameState({self->currentGame_, nullptr, GAME_SCENE_RELOADED});
  });
}

void GameManager::CloseGame() {
  // Works without an open game too and then loads the main lobby. currentLobby_ stays as it was,
  // and the event carries no lobby.
  if (const Lobby* lobby = DefaultLobby()) LeaveFor(*lobby, false);
}

void GameManager::GoToLobby(const Lobby* lobby) {
  currentLobby_ = lobby ? lobby : DefaultLobby();
  if (!currentLobby_) return;
  if (currentGame_)
    Log::Info("Quiting game {} and going to lobby {}", currentGame_->DisplayName(), currentLobby_->name);
  LeaveFor(*currentLobby_, true);
}

void GameManager::LeaveFor(const Lobby& lobby, bool announceLobby) {
  const Game* left = currentGame_;
  // Raised while currentGame_ is still set, so listeners can still ask for the game being left.
  // With no open game there is no GAME_QUIT.
  if (left) ChangeGameState({left, nullptr, GAME_QUIT});
  // The callback takes the game from left, since currentGame_ is cleared right after the request.
  m_SceneLoader->LoadScene(lobby.LobbyScene(), lobby.Orientation(), [self = Ref(this), left, announceLobby] {
    self->ChangeGameState({left, announceLobby ? self->currentLobby_ : nullptr, IN_LOBBY});
  });
  currentGame_ = nullptr;
}

void GameManager::LoadAndAnnounce(const SceneReference& scene, ScreenOrientation orientation,
                                  StateChangeCommand state) {
  m_SceneLoader->LoadScene(scene, orientation, [self = Ref(this), state] {
    // currentGame_ is read when the load ends, so the event carries the game open at that moment,
    // or null if it was left meanwhile.
    self->ChangeGameState({self->currentGame_, nullptr, state});
  });
}

const AppTemplate& GameManager::Records() const {
  // Static because the accessors return references into it, which must outlive the call.
  static const AppTemplate kNone;
  return m_AppTemplate ? *m_AppTemplate : kNone;
}

const Lobby* GameManager::DefaultLobby() const {
  return currentGame_ && currentGame_->AssociatedLobby() ? currentGame_->AssociatedLobby() : MainLobby();
}

bool GameManager::HasOpenGame(std::string_view operation) const {
  if (!currentGame_) Log::Error("{} needs an open game", operation);
  return currentGame_ != nullptr;
}

}  // namespace kelvor::DurvKit::GameManagementSystem
