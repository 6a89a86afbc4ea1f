/*
 * Opens on GetEditedProfile, which rebuilds the strip, and ends in OnClickSubmit or OnClickCancel,
 * both through Close. The choice has no field of its own: OnClickPic writes it into the tiles by
 * switching their two looks, and GetSelectedPicIndex reads it back. Opening and closing animate
 * the same root and canvas group, so ShowAtRest stops the old tweens and restores the resting
 * state before either begins.
 */
#include "lobby/profile/profile_edit.h"

#include <cmath>

#include "platform/engine/core/log.h"
#include "platform/ui/back_key_route.h"
#include "platform/ui/image.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kScrollSeconds = 0.2f;
constexpr int kUnchosenLook = 0;
constexpr int kChosenLook = 1;

}  // namespace

void ProfileEdit::OnStart() {
  container->SetLocalPosition({});
  panel->SetActive(false);
  InitProfilePicBtnCallbacks();
  Use<BackKeyRoute>().Add(*this, {[this] { return IsOpen(); }, [this] { OnClickCancel(); }});
}

void ProfileEdit::GetEditedProfile(const std::vector<Sprite>& pictures, int defaultIndex,
                                   const std::string& defaultName, Submitted onSubmit) {
  ShowAtRest();
  if (editBtnTrans) Grow();
  panelCanvasGroup->interactable = true;
  panel->SetActive(true);
  RegenerateScrollView(pictures);
  // The tiles are new and have no handlers yet.
  InitProfilePicBtnCallbacks();
  SetDefaultName(defaultName);
  SetDefaultPic(defaultIndex);
  // Needs the choice made just above, which it reads from the tiles.
  ScrollToTheSelected();
  _onSubmitProfilInfo = std::move(onSubmit);
}

void ProfileEdit::OnClickSubmit() {
  // Runs once the window has closed, and reads the picture and name only then. The member is
  // emptied before the call, so one request gets at most one answer.
  Close([this] { std::exchange(_onSubmitProfilInfo, {})(GetSelectedPicIndex(), GetChoosedName()); });
}

void ProfileEdit::OnClickCancel() { Close({}); }

void ProfileEdit::ShowAtRest() {
  tween::KillByTarget(panelRoot);
  tween::KillByTarget(panelCanvasGroup);
  panelRoot->SetScale(1).SetLocalPosition({});
  panelCanvasGroup->alpha = 1;
}

void ProfileEdit::Grow() {
  panelRoot->SetScale(kShrunkScale).SetPosition(editBtnTrans->Position());
  panelCanvasGroup->alpha = 0;
  Zoom(1, 1);
  tween::MoveLocal(this, panelRoot, {}, panelTweenDuration).SetEase(panelTweenEase);
}

void ProfileEdit::Close(Action closed) {
  // A close during the growth jumps to full size and shrinks from there.
  ShowAtRest();
  // The answer is given: a stray tap on the shrinking window must not change it.
  panelCanvasGroup->interactable = false;
  const auto finish = [this, closed = std::move(closed)] {
    CallIfSet(closed);
    panel->SetActive(false);
  };
  if (!editBtnTrans) return finish();
  Zoom(kShrunkScale, 0);
  // Zoom runs for the same time as this move, so the end of the move can stand for all three
  // tweens.
  tween::Move(this, panelRoot, editBtnTrans->Position(), panelTweenDuration)
      .SetEase(panelTweenEase)
      .OnComplete(finish);
}

void ProfileEdit::Zoom(float scale, float alpha) {
  tween::Scale(this, panelRoot, scale, panelTweenDuration).SetEase(panelTweenEase);
  tween::Fade(this, panelCanvasGroup, alpha, panelTweenDuration).SetEase(panelTweenEase);
}

void ProfileEdit::RegenerateScrollView(const std::vector<Sprite>& pictures) {
  // Immediate, so that old tiles are not counted among the children when the new ones are looked
  // up by index.
  container->DestroyChildrenImmediate();
  const float step = picWidth + xSpacing;
  const float width = step * static_cast<float>(pictures.size());
  container->Sized(width, container->SizeDelta().y).SetLocalPosition({container->LocalPosition().x, 0});
  // With picWidth 150, xSpacing 10 and 4 pictures, step is 160 and width 640, so x runs -245, -85,
  // 75, 235.
  float x = (picWidth - width) / 2;
  for (const Sprite& picture : pictures) {
    Node& tile = container->Instantiate(profilePicPrefab).Sized(picWidth, picWidth).SetLocalPosition({x, 0});
    tile.Require<Image>().sprite = picture;
    x += step;
  }
}

void ProfileEdit::InitProfilePicBtnCallbacks() {
  for (int i = 0; i < container->ChildCount(); ++i) {
    if (Button* button = container->ChildAt(i).Get<Button>()) {
      button->OnClick.Set(this, [this, button] { OnClickPic(*button); });
    }
  }
}

void ProfileEdit::SetDefaultPic(int index) {
  if (index >= 0 && index < container->ChildCount()) OnClickPic(container->ChildAt(index).Require<Button>());
}

void ProfileEdit::OnClickPic(const Button& chosen) {
  for (int i = 0; i < container->ChildCount(); ++i) {
    const Node& tile = container->ChildAt(i);
    const Button* button = tile.Get<Button>();
    if (!button) continue;
    tile.ChildAt(kUnchosenLook).SetActive(button != &chosen);
    tile.ChildAt(kChosenLook).SetActive(button == &chosen);
  }
}

int ProfileEdit::GetSelectedPicIndex() const {
  for (int i = 0; i < container->ChildCount(); ++i) {
    const Node& tile = container->ChildAt(i);
    if (tile.Get<Button>() && !tile.ChildAt(kUnchosenLook).IsActive()) return i;
  }
  return -1;
}

void ProfileEdit::ScrollToTheSelected() {
  const int index = GetSelectedPicIndex();
  if (index < 0) return;
  const Rect& view = container->Parent()->LocalRect();
  const Vec2 tile = container->LocalPosition() + container->ChildAt(index).LocalPosition();
  // Tests a single point of the tile, so one that is cut off at the edge can still count as in
  // view.
  if (view.Contains(tile)) return Log::Info("The chosen picture is in view");

  Log::Info("The chosen picture lies to the {}", tile.x < 0 ? "left" : "right");
  // In a view 800 wide, with sizes 150 and 10, flush is 320 on the tile's side. A tile at 475
  // moves the strip by 320 - 475 = -155 and comes to rest at 320.
  const float flush = std::copysign((view.Width() - picWidth - xSpacing) / 2, tile.x);
  tween::MoveLocalX(this, container, container->LocalPosition().x + flush - tile.x, kScrollSeconds);
}

}  // namespace kelvor::KelvorExtras
