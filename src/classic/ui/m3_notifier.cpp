/*
 * Spawns score messages that rise, fade and remove themselves. Notify fills in the callback and
 * the text right after creating the object, and OnStart then runs the movement and the fade side
 * by side.
 */
#include "classic/ui/m3_notifier.h"

#include "classic/m3_globals.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::Match3 {
namespace {

// In world units.
constexpr Vec2 kFrom{0, 2};
constexpr Vec2 kTo{0, 3};
constexpr float kSeconds = M3Globals::SCORE_NOTIFIER_TIME;

}  // namespace

void M3Notify::SetMSG(std::string _msg, bool _whiteColor) {
  Text& text = node().ChildAt(0).Require<Text>();
  text.SetText(std::move(_msg));
  if (_whiteColor) text.color = kWhite;
}

void M3Notify::OnStart() {
  // The movement decides how long the message lives: when it ends, the object is destroyed and the
  // callback runs.
  tween::Move(this, node().SetPosition(kFrom), kTo, kSeconds).OnComplete([this] {
    node().Destroy();
    CallIfSet(_finishcallback);
  });
  const Ref<CanvasGroup> group = node().Require<CanvasGroup>();
  // The two fades take 2/3 and 1/3 of the time, so the message is fully transparent just as the
  // movement ends.
  Sequence(this)
      .Append(tween::Fade(this, group, 1, kSeconds * 2 / 3))
      .Append(tween::Fade(this, group, 0, kSeconds / 3));
}

void M3Notifier::Notify(std::string _msg, Action _finishCallback, bool _zero_alpha, bool _whiteColor) {
  // It may be drawn once before it starts.
  Node& object = node().Instantiate(NotifyTemplate).SetScale(1).SetPosition(kFrom);
  M3Notify& message = object.Require<M3Notify>();
  message._finishcallback = std::move(_finishCallback);
  message.SetMSG(std::move(_msg), _whiteColor);
  M3Globals::AddMask(object, M3Globals::NOTIFY_SORT_INDEX);
  // Clears only the background; the text has its own colour.
  if (_zero_alpha) object.Require<Image>().color = kWhite.WithAlpha(0);
}

}  // namespace kelvor::Match3
