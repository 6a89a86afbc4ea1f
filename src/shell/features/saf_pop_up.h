// The hub's pop-up: a picture, a heading, a message and a link, for the update prompt and the
// cross-promotion.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"

namespace kelvor {

class Button;
class Image;
class Text;

class SAFPopUp : public Component {
 public:
  // Each may be left out.
  Ref<Image> m_Logo;
  Ref<Text> m_Title;
  Ref<Text> m_Message;
  Ref<Button> m_CancelableButton;
  Ref<Button> m_LinkButton;
  std::string appUrl;

  // The hub's banner leaves while the pop-up shows, and comes back at the top.
  virtual void Show(Sprite _logo, std::string _title, std::string _message, std::string _url,
                    bool _cancelable, Action _showCallBack = {}, Action _hideCallback = {});
  virtual void Hide(Action _callBack = {});
  void LinkButtonPress();

 private:
  // It shows while its object is active; the back key does what its close button does, if it has one.
  void OnWake() override;
};

}  // namespace kelvor
