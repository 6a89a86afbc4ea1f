// Match3Journey: the steps that the single-player game's journeys share.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/scenes/scenes.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/journey/journey.h"
#include "support/table/table_player.h"

namespace kelvor::test {

class Match3Journey : public Journey {
 protected:
  static void SkipTutorial() { Use<Preferences>().SetInt("sic_mundus_creatus_est", 69); }

  // From a launch to the table, before the deal.
  void LaunchToTable(const Action& prepare = SkipTutorial) {
    LaunchToLobby(prepare);
    EnterAsGuest();
    OpenTable();
  }

  void LaunchToFirstTurn(const Action& prepare = SkipTutorial) {
    LaunchToTable(prepare);
    ASSERT_TRUE(player->AwaitTurn());
  }

  void OpenTable() {
    app->TapWhenReady("play");
    ArriveIn(scenes::kSinglePlayer);
    app->Until("board");
    player.emplace(*app);
  }

  // Picks a card up and keeps it over a target.
  void HoldOver(std::string_view card, std::string_view target) {
    const Vec2 end = app->CentreOf(target);
    app->PressAt(app->CentreOf(card));
    app->MoveTo(end);
  }

  int Chips() { return player->ShownNumber("chips"); }

  void ExpectScoresAsCounted() {
    EXPECT_EQ(player->ShownNumber("player score"), player->myPoints);
    EXPECT_EQ(player->ShownNumber("opponent score"), player->theirPoints);
  }

  template <class T>
  T& InScene() {
    return *Ref<T>(Use<Scenes>().FindRoot(scenes::kSinglePlayer)->GetInChildren<T>());
  }

  std::optional<TablePlayer> player;
};

}  // namespace kelvor::test
