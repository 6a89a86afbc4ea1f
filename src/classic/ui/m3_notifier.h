// The score messages that rise over the table, and what spawns them.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/values/color.h"

namespace kelvor::Match3 {

// One message. Its object carries a background Image and a CanvasGroup; the first child carries the text.
class M3Notify : public Component {
 public:
  // Runs when the message is gone.
  Action _finishcallback;
  Color color;

  void SetMSG(std::string _msg, bool _whiteColor);

 private:
  void OnStart() override;
};

class M3Notifier : public Component, public SingleInstance<M3Notifier> {
 public:
  // Carries an M3Notify.
  Template NotifyTemplate;

  // Messages do not wait for each other. `_zero_alpha` hides the background.
  void Notify(std::string _msg, Action _finishCallback, bool _zero_alpha, bool _whiteColor);

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor::Match3
