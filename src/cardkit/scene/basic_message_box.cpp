/*
 * Runs a message strip from one tween sequence: showing builds and plays it, and hiding plays that
 * same sequence in reverse. The node is active from the start of a show until the rewind ends,
 * when the sequence is killed too.
 */
#include "cardkit/scene/basic_message_box.h"

#include "platform/engine/core/log.h"

namespace kelvor {
namespace {

constexpr float kSliverWidth = 0.2f;
constexpr float kStretchSeconds = 0.2f;
constexpr float kTextFadeSeconds = 0.25f;

}  // namespace

void BasicMessageBox::SetMessage(std::string txt) {
  if (!txt.empty()) Message->SetText(std::move(txt));
}

void BasicMessageBox::ShowMessage() {
  node().SetScale(0);
  Message->color.a = 0;
  KillThyTween();
  node().SetActive(true);
  // Auto-kill is off because HideMessage still needs the finished sequence.
  MySequence = Sequence(this)
                   .Append(tween::ScaleX(this, node(), kSliverWidth, 0))
                   .Append(tween::ScaleY(this, node(), 1, kStretchSeconds))
                   .Append(tween::ScaleX(this, node(), 1, kStretchSeconds))
                   .Append(tween::Fade(this, Message, 1, kTextFadeSeconds))
                   .SetAutoKill(false);
}

void BasicMessageBox::HideMessage() {
  // A hide that comes mid-show is put off: this method runs again on completion.
  if (MySequence.IsPlaying()) {
    MySequence.OnComplete([this] { HideMessage(); });
    return;
  }
  MySequence.OnRewind([this] {
    Log::Info("Completed");
    node().SetActive(false);
    KillThyTween();
  });
  MySequence.PlayBackwards();
}

}  // namespace kelvor
