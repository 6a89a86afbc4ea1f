// The rows of icons that rise behind the login panel.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor::IdentityAndSocial {

// Its children are rows, and theirs are cells with an image each.
class FBLogInBackground : public Component {
 public:
  // The first cells get the games' icons; the others keep their pictures.
  void SetupGameIcon();

 private:
  void OnStart() override { SetupGameIcon(); }
};

// Rises to the top limit and starts again from the bottom one.
class FBLogInIcon : public Component {
 public:
  float m_MoveSpeed = 80;
  float m_TopPosLimit = 860;
  float m_DownPosLimit = -1545;

 private:
  void OnUpdate() override;
};

}  // namespace kelvor::IdentityAndSocial
