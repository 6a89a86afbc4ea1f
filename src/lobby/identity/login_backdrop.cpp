/*
 * Fills the cells behind the login panel with game icons, and moves an icon upward in a loop.
 */
#include "lobby/identity/login_backdrop.h"

#include "platform/engine/time/clock.h"
#include "platform/ui/image.h"
#include "shell/game/game_manager.h"

namespace kelvor::IdentityAndSocial {

void FBLogInBackground::SetupGameIcon() {
  const auto& games = DurvKit::GameManagementSystem::GameManager::instance()->AllGames();
  auto game = games.begin();
  for (int row = 0; row < node().ChildCount(); ++row) {
    const Node& cells = node().ChildAt(row);
    // The iterator carries on from row to row: with 5 games and rows of 3 cells, the second row
    // gets the last two and keeps its third picture.
    for (int cell = 0; cell < cells.ChildCount() && game != games.end(); ++cell, ++game) {
      cells.ChildAt(cell).Require<Image>().sprite = (*game)->m_Icon;
    }
  }
}

void FBLogInIcon::OnUpdate() {
  const auto [x, y] = node().LocalPosition();
  // At the top limit the icon jumps to exactly the bottom one. With the default values it rises
  // 2405 units at 80 a second, about 30 seconds a round.
  node().SetLocalPosition(
      {x, y < m_TopPosLimit ? y + m_MoveSpeed * Use<Clock>().DeltaTime() : m_DownPosLimit});
}

}  // namespace kelvor::IdentityAndSocial
