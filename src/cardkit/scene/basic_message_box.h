// BasicMessageBox: a strip that stretches open around a message, and plays the same backwards to go.
#pragma once

#include <string>

#include "platform/ui/text.h"

namespace kelvor {

class BasicMessageBox : public Component {
 public:
  Ref<Text> Message;

  // An empty text changes nothing.
  void SetMessage(std::string txt);
  void ShowMessage();
  // Lets a running show end first.
  void HideMessage();
  void KillThyTween() { MySequence.Kill(); }

 private:
  Tween MySequence;
};

}  // namespace kelvor
