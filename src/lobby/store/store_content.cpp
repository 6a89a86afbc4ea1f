/*
 * Shows a tile's state and caption and passes its clicks on. What a click does is left to the
 * listeners.
 */
#include "lobby/store/store_content.h"

#include "lobby/effects/km3mp_console.h"

namespace kelvor::KelvorExtras {

// Placeholders until StoreShelf::SyncTiles fills the tile.
void StoreContent::OnStart() {
  SetContentState(StoreContentState::LOCKED);
  SetCaption("Caption!");
}

// NOT_SELECTED turns all three markers off. A number without a name is stored, but the markers
// stay as they were.
void StoreContent::SetContentState(StoreContentState state) {
  m_ContentState = state;
  if (NameOf(state).empty()) return;
  m_RewardBG->SetActive(state == StoreContentState::LOCKED);
  m_SelectedBorder->SetActive(state == StoreContentState::SELECTED);
  m_CommingSoonBG->SetActive(state == StoreContentState::COMMING_SOON);
}

void StoreContent::SetCaption(std::string caption) {
  m_Caption = std::move(caption);
  m_CaptionText->SetText(m_Caption);
}

void StoreContent::OnClick() {
  Utils::KM3MPConsole::Out(m_Caption + " Clicked! XD");
  OnContentClick.Raise(*this);
}

}  // namespace kelvor::KelvorExtras
