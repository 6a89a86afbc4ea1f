/*
 * Fills in the lobby, the two games and the app template that ties them together by pointers. The
 * online game starts as a copy of the single-player one, so the order of the steps matters.
 */
#include "app/catalogue.h"

#include "app/scenes/scenes.h"

namespace kelvor {

using DurvKit::GameManagementSystem::Game;

Catalogue::Catalogue() {
  mainLobby = {.name = "Main Lobby", .m_LobbyScene = scenes::kLobby, .m_AnalyticsPrefix = "lobby"};

  singlePlayer = {.m_Id = "1004",
                  .m_DisplayName = "Kelvor",
                  .m_Description = "Three in a line, against the computer",
                  .m_UniqueName = "kelvor",
                  .m_LoadingScene = scenes::kMatchmaking,
                  .m_GameScenes = {scenes::kSinglePlayer},
                  .m_AssociatedLobby = &mainLobby,
                  .m_Icon = Art("app_icon"),
                  .m_GameType = Game::Type::OFFLINE,
                  .m_GameCategory = Game::Category::CARD,
                  .m_AnalyticsPrefix = "kelvor",
                  .m_SaveFileName = "kelvor",
                  .m_MaxPlayerCount = 2};

  // Whatever is not overwritten below stays as in the single-player game: the lobby, the loading
  // scene, the icon, the category and the limit of two players.
  online = singlePlayer;
  online.m_Id = "1005";
  online.m_DisplayName = "Kelvor Online";
  online.m_Description = "Three in a line, against another player";
  online.m_UniqueName = online.m_AnalyticsPrefix = online.m_SaveFileName = "kelvor_online";
  online.m_GameScenes = {scenes::kOnline};
  online.m_GameType = Game::Type::ONLINE;
  online.m_MultiplayerPluginName = "KelvorMatch";

  // These pointers lead to members of this very object, so a copy of it would point into the
  // original.
  app = {.m_PersistentScene = scenes::kPersistent,
         .m_MainLobby = &mainLobby,
         .m_AllGames = {&singlePlayer, &online}};
}

}  // namespace kelvor
