/*
 * Plays one sequence on the vertical scale: half a second to unfold, three seconds open and half a
 * second to fold, so the callback comes after about four seconds.
 */
#include "match3/hints/msg.h"

#include "platform/tween/tween.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kFoldSeconds = 0.5f;
constexpr float kOpenSeconds = 3;

}  // namespace

void Msg::Show(Action finishCallBack) {
  node().SetActive(true);
  rt->SetScale({1, 0});
  Sequence(this)
      .Append(tween::ScaleY(this, rt, 1, kFoldSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kOpenSeconds)
      .Append(tween::ScaleY(this, rt, 0, kFoldSeconds).SetEase(Ease::InBack))
      .OnComplete([this, finishCallBack] {
        // Hidden before the callback, so whatever follows starts with the message gone.
        node().SetActive(false);
        CallIfSet(finishCallBack);
      });
}

}  // namespace kelvor::KelvorMatch3
