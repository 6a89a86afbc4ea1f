// StoreContent: one tile of the theme store.
#pragma once

#include "lobby/store/store_records.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

class StoreContent : public Component {
 public:
  // One of these three shows while it is locked, selected or coming soon.
  Ref<Node> m_RewardBG;
  Ref<Node> m_SelectedBorder;
  Ref<Node> m_CommingSoonBG;
  Ref<Text> m_CaptionText;
  Ref<Image> ContentVisual;
  Event<StoreContent&> OnContentClick;

  StoreContentState ContentState() const { return m_ContentState; }
  void SetContentState(StoreContentState state);
  const std::string& Caption() const { return m_Caption; }
  void SetCaption(std::string caption);
  void OnClick();

 private:
  void OnStart() override;

  std::string m_Caption = "Default";
  StoreContentState m_ContentState = StoreContentState::COMMING_SOON;
};

}  // namespace kelvor::KelvorExtras
