// BasicFinalScoreBoard: the end of a four-seat match. It celebrates a win or marks a loss, and offers a
// replay and the main menu.
#pragma once

#include <array>

#include "platform/ui/effects/animator.h"
#include "platform/ui/effects/particles.h"
#include "platform/ui/text.h"

namespace kelvor::MORLAK_KIT {

class BasicFinalScoreBoard : public Component {
 public:
  // Client, top, left, right.
  std::array<Ref<Text>, 4> scores;
  Ref<Node> win_glow1, win_glow2, lose_glow;
  Ref<Particles> winEffect;
  // With the states "Win" and "Lose".
  Ref<Animator> anim;
  std::string TweenID = "GlowRotationID";

  // Shows the board: 1 for a win, 0 for a loss.
  void SetTitle(int result);
  void SetScores(float cs, float ts, float ls, float rs);

  // The replay and main menu buttons.
  void LoadCurrentGameScene();
  void LoadMainMenu();

 private:
  void OnDisable() override { tween::KillById(TweenID); }

  void Spin(const Ref<Node>& glow, float degrees, float seconds);
  void Leave(Action go);

  int status = -1;
};

}  // namespace kelvor::MORLAK_KIT
