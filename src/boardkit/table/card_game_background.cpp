/*
 * Dresses a card room with sprites and switches its parts on and off. On start it relays the two
 * buttons and then lets SetRandomImage fill the backdrop, the dealer and the table. Random and
 * explicit sprites take the same path through the setters into Dress, which gives both halves of a
 * backdrop or table the same sprite.
 */
#include "boardkit/table/card_game_background.h"

#include "boardkit/optional_parts.h"
#include "platform/engine/values/random.h"

namespace kelvor::DurvUI {
namespace {

void Dress(std::initializer_list<Ref<Image>> images, const Sprite& sprite, bool isActive) {
  for (const Ref<Image>& image : images) {
    // The sprite is set even when isActive is false, so a hidden image already carries it when it
    // is shown later.
    if (image) image->sprite = sprite;
    ShowIfSet(image, isActive);
  }
}

}  // namespace

void CardGameBackground::OnStart() {
  RelayClick(m_BackButton, this, m_BackButtonEvent, OnBackClicked);
  RelayClick(m_SettingButton, this, m_SettingButtonEvent, OnSettingClicked);
  SetRandomImage();
}

void CardGameBackground::SetRandomImage() {
  Random& random = Use<Random>();
  // The emptiness check comes before Pick, which needs an entry to choose. When the condition
  // fails, the images keep both their sprite and their visibility.
  if (m_RandomBackground && !m_BackgroundSprites.empty())
    SetBackground(random.Pick(m_BackgroundSprites), true);
  if (m_RandomDealer && !m_DealerSprites.empty()) SetDealer(random.Pick(m_DealerSprites), true);
  if (m_RandomTable && !m_TableSprites.empty()) SetTable(random.Pick(m_TableSprites), true);
}

void CardGameBackground::SetBackground(const Sprite& sprite, bool isActive) {
  Dress({m_BackgroundLeftImage, m_BackgroundRightImage}, sprite, isActive);
}

void CardGameBackground::SetDealer(const Sprite& sprite, bool isActive) {
  Dress({m_DealerImage}, sprite, isActive);
}

void CardGameBackground::SetTable(const Sprite& sprite, bool isActive) {
  Dress({m_TableLeftImage, m_TableRightImage}, sprite, isActive);
}

void CardGameBackground::GamePlaySetActive(bool isActive) { ShowIfSet(m_GamePlay, isActive); }
// This switches the m_Background node, whereas the flag of SetBackground acts on the objects of
// the two half images.
void CardGameBackground::BackgroundSetActive(bool isActive) { ShowIfSet(m_Background, isActive); }
void CardGameBackground::TopMenuSetActive(bool isActive) { ShowIfSet(m_TopMenu, isActive); }

}  // namespace kelvor::DurvUI
