// CardGameBackground: a card room, with a backdrop and a table of two halves each, a dealer and a top menu.
#pragma once

#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace kelvor::DurvUI {

// Any part may be left out.
class CardGameBackground : public Component, public SingleInstance<CardGameBackground> {
 public:
  Ref<Node> m_GamePlay, m_TopMenu, m_Background;
  Ref<Image> m_BackgroundLeftImage, m_BackgroundRightImage;
  Ref<Image> m_TableLeftImage, m_TableRightImage;
  Ref<Image> m_DealerImage;
  Ref<Button> m_BackButton, m_SettingButton;
  bool m_RandomBackground = false;
  bool m_RandomDealer = false;
  bool m_RandomTable = false;
  std::vector<Sprite> m_BackgroundSprites, m_DealerSprites, m_TableSprites;

  // A click raises the scene's event, and then the one for code.
  Event<> m_BackButtonEvent, m_SettingButtonEvent;
  Event<> OnBackClicked, OnSettingClicked;

  // For each flag that is on and whose list is not empty.
  void SetRandomImage();
  void SetBackground(const Sprite& sprite, bool isActive);
  void SetDealer(const Sprite& sprite, bool isActive);
  void SetTable(const Sprite& sprite, bool isActive);

  void GamePlaySetActive(bool isActive);
  void BackgroundSetActive(bool isActive);
  void TopMenuSetActive(bool isActive);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
};

}  // namespace kelvor::DurvUI
