/*
 * Fills the pop-up's optional parts, wires its buttons and swaps the hub's banner out and back.
 * The close button and the back key both reach Hide through the button's click event. The link
 * button opens the stored address and leaves the pop-up up.
 */
#include "shell/features/saf_pop_up.h"

#include "platform/services/device.h"
#include "platform/ui/back_key_route.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/features/saf_manager.h"

namespace kelvor {

using StandaloneFeatrues::SAFManager;

void SAFPopUp::OnWake() {
  Use<BackKeyRoute>().Add(*this, {[] { return true; },
                                  [this] {
                                    // After a Show with _cancelable false the close button is
                                    // inactive, so the key press has no effect here.
                                    if (m_CancelableButton && m_CancelableButton->node().IsActive())
                                      m_CancelableButton->OnClick.Raise();
                                  }});
}

void SAFPopUp::Show(Sprite _logo, std::string _title, std::string _message, std::string _url,
                    bool _cancelable, Action _showCallBack, Action _hideCallback) {
  node().SetActive(true);
  if (m_Title) m_Title->SetText(std::move(_title));
  if (m_Message) m_Message->SetText(std::move(_message));
  if (m_Logo) m_Logo->sprite = std::move(_logo);
  if (m_CancelableButton) {
    m_CancelableButton->node().SetActive(_cancelable);
    // Captured by value, since the click comes after Show has returned. A direct call to Hide runs
    // only the callback it is given, not this one.
    m_CancelableButton->OnClick.Set(this, [this, _hideCallback] { Hide(_hideCallback); });
  }
  if (m_LinkButton) m_LinkButton->OnClick.Set(this, [this] { LinkButtonPress(); });
  appUrl = std::move(_url);
  SAFManager::instance()->AdManager->HideBannerAd();
  CallIfSet(_showCallBack);
}

void SAFPopUp::Hide(Action _callBack) {
  node().SetActive(false);
  SAFManager::instance()->AdManager->LoadAndShowBannerAd(true);
  CallIfSet(_callBack);
}

void SAFPopUp::LinkButtonPress() { Use<Device>().OpenUrl(appUrl); }

}  // namespace kelvor
