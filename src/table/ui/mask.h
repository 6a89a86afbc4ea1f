// Mask: dims the board behind a counted line. It sits on the object of its image.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/ui/image.h"

namespace kelvor::table {

class Mask : public Component, public SingleInstance<Mask> {
 public:
  // Each takes over from a fade that is under way.
  void Show(bool noAnimation);
  void Hide(bool noAnimation);
  Ref<kelvor::Canvas> Canvas() const { return node().Get<kelvor::Canvas>(); }

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { Hide(true); }
  void FadeTo(float alpha, bool noAnimation, Action done);

  Tween fade_;
};

}  // namespace kelvor::table
