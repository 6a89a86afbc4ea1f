// The records that describe the app to the game manager: its lobbies and its games. They never change at run
// time, and they outlive every scene, so they are passed around as plain pointers.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/host/screen.h"
#include "platform/graphics/picture.h"
#include "shell/game/scene_reference.h"

namespace kelvor::DurvKit::GameManagementSystem {

// A lobby's scene goes to the scene loader together with its orientation, so the two must describe
// the same screen. GameManager refers to lobbies by address and does not copy them.
struct Lobby {
  std::string name;
  SceneReference m_LobbyScene;
  // The braces zero the value; without them a record that sets no orientation would hold an
  // indeterminate one.
  ScreenOrientation m_Orientation{};
  std::string m_AnalyticsPrefix;

  const SceneReference& LobbyScene() const { return m_LobbyScene; }
  ScreenOrientation Orientation() const { return m_Orientation; }
  const std::string& AnalyticsPrefix() const { return m_AnalyticsPrefix; }
};

// GameManager keeps the open game as a pointer to this record. Empty loading or mode selection
// scenes are allowed and make OpenGame skip that step, but the list of game scenes must not be
// empty.
struct Game {
  enum class Type { OFFLINE, ONLINE, LIVE, OTHER };
  enum class Category { ACTION, BOARD, CARD, TRIVIA, CASUAL, WORD, OTHER };
  enum class ButtonStyle { BLUE, GREEN, PURPLE, RED };
  enum class BannerAdPosition { NONE, TOP, BOTTOM };
  enum class InteristitialFireState { NONE, GAME_END, ROUND_END };

  std::string m_Id;
  std::string m_DisplayName = "New Game";
  std::string m_Description;
  std::string m_UniqueName;
  std::vector<std::string> m_Keywords;
  // If set, this is the scene OpenGame loads, whatever the mode selection scene holds.
  SceneReference m_LoadingScene;
  ScreenOrientation m_LoadingSceneOrientation{};
  // OpenGame goes here only when there is no loading scene. With neither, it loads game scene 0.
  SceneReference m_ModeSelectionSceneXXXXXXX;
  ScreenOrientation m_ModeSelectionSceneOrientation{};
  // LoadGameScene takes an index into this list, so the order matters: with three scenes, 0 to 2
  // are valid and 0 is the one that OpenGame may start with.
  std::vector<SceneReference> m_GameScenes;
  // One orientation serves every entry of m_GameScenes, on a restart as well.
  ScreenOrientation m_GameSceneOrientation{};
  // Where leaving the game leads when no lobby is named. Null means the main lobby.
  const Lobby* m_AssociatedLobby = nullptr;
  Sprite m_Icon;
  ButtonStyle m_Style{};
  Sprite m_Banner;
  Type m_GameType{};
  Category m_GameCategory{};
  std::string m_AnalyticsPrefix;
  std::string m_SaveFileName;
  std::string m_LeaderBoardHeader;
  int m_MaxPlayerCount = 0;
  std::string m_MultiplayerPluginName;
  // NONE is the first enumerator, so a record that sets nothing here holds NONE.
  BannerAdPosition m_BannerAdPosition{};
  InteristitialFireState m_InteristitialState{};
  int m_InteristitialCounter = 0;

  const std::string& Id() const { return m_Id; }
  const std::string& DisplayName() const { return m_DisplayName; }
  const std::string& Description() const { return m_Description; }
  const std::string& UniqueName() const { return m_UniqueName; }
  const std::vector<std::string>& Keywords() const { return m_Keywords; }
  const SceneReference& LoadingScene() const { return m_LoadingScene; }
  ScreenOrientation LoadingSceneOrientation() const { return m_LoadingSceneOrientation; }
  const SceneReference& ModeSelectionScene() const { return m_ModeSelectionSceneXXXXXXX; }
  ScreenOrientation ModeSelectionSceneOrientation() const { return m_ModeSelectionSceneOrientation; }
  const std::vector<SceneReference>& GameScenes() const { return m_GameScenes; }
  ScreenOrientation GameSceneOrientation() const { return m_GameSceneOrientation; }
  const Lobby* AssociatedLobby() const { return m_AssociatedLobby; }
  const Sprite& Icon() const { return m_Icon; }
  ButtonStyle Style() const { return m_Style; }
  const Sprite& Banner() const { return m_Banner; }
  Type GameType() const { return m_GameType; }
  Category GameCategory() const { return m_GameCategory; }
  const std::string& AnalyticsPrefix() const { return m_AnalyticsPrefix; }
  const std::string& SaveFileName() const { return m_SaveFileName; }
  const std::string& LeaderBoardHeader() const { return m_LeaderBoardHeader; }
  int MaxPlayerCount() const { return m_MaxPlayerCount; }
  const std::string& MultiplayerPluginName() const { return m_MultiplayerPluginName; }
  BannerAdPosition BannerAdPos() const { return m_BannerAdPosition; }
  InteristitialFireState InteristitialState() const { return m_InteristitialState; }
  int InteristitialCounter() const { return m_InteristitialCounter; }
};

// Holds plain pointers and owns none of the records behind them. GameManager::OnStart follows each
// pointer in both lists without a check, so neither list may contain null.
struct AppTemplate {
  SceneReference m_PersistentScene;
  // Required: without it GameManager::OnStart logs an error and leaves the scene loader
  // uninitialized.
  const Lobby* m_MainLobby = nullptr;
  std::vector<const Game*> m_AllGames;
  // The main lobby does not belong here, because OnStart already puts it at the head of the
  // loader's lobby list and would pass its scene twice.
  std::vector<const Lobby*> m_OtherLobbies;

  const SceneReference& PersistentScene() const { return m_PersistentScene; }
  const Lobby* MainLobby() const { return m_MainLobby; }
  const std::vector<const Game*>& AllGames() const { return m_AllGames; }
  const std::vector<const Lobby*>& AllOtherLobbies() const { return m_OtherLobbies; }
};

}  // namespace kelvor::DurvKit::GameManagementSystem
