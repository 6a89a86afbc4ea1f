// The fixture of the classic game's journeys.
#pragma once

#include "app/scenes/scenes.h"
#include "platform/storage/files.h"
#include "support/journey/journey.h"
#include "support/table/table_player.h"

namespace kelvor::test {

class ClassicJourney : public Journey {
 protected:
  void LaunchToMenu() {
    LaunchToLobby();
    EnterAsGuest();
  }

  void OpenClassic() {
    app->TapWhenReady("classic");
    ArriveIn(scenes::kClassic);
    // A fresh TablePlayer for each opening, so that no points counted in an earlier game reach the
    // checks of this one.
    player.emplace(*app);
  }

  // As someone who has seen the rules.
  void LaunchToTable() {
    // Written before the launch, so that the game opens without the rules, which would otherwise
    // hold back the deal.
    ReplaceFile(recordFile, R"({"isHowToPlayShown":true,"highScore":0})");
    LaunchToMenu();
    OpenClassic();
  }

  void LeaveByBackKey() {
    app->Back();
    app->TapWhenReady("yes");
    ArriveIn(scenes::kLobby);
  }

  void ExpectScoresAsCounted() {
    EXPECT_EQ(player->ShownNumber("score"), player->myPoints);
    EXPECT_EQ(player->ShownNumber("opponent score"), player->theirPoints);
  }

  const std::string recordFile = data / "MATCH3.settings";
  // Empty until OpenClassic has run; read it only after that.
  std::optional<TablePlayer> player;
};

}  // namespace kelvor::test
