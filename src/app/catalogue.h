// Catalogue: the app template with its lobby and games. Reached as Use<Catalogue>().
#pragma once

#include "platform/engine/core/service.h"
#include "shell/game/app_template.h"

namespace kelvor {

struct Catalogue : AppState {
  Catalogue();
  Catalogue(const Catalogue&) = delete;

  DurvKit::GameManagementSystem::Lobby mainLobby;
  DurvKit::GameManagementSystem::Game singlePlayer;
  DurvKit::GameManagementSystem::Game online;
  DurvKit::GameManagementSystem::AppTemplate app;
};

}  // namespace kelvor
