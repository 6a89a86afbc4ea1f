// Asks for a rating on every fourth distinct day of use. Up to three stars lead to the feedback form, more to
// the store. Its object needs a CanvasGroup.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/values/color.h"
#include "platform/tween/tween.h"

namespace kelvor {

class Button;
class CanvasGroup;
class Text;

class NewRateUs final : public Component, public SingleInstance<NewRateUs> {
 public:
  std::string rateMessage = "Love Kelvor? Tap on stars to Rate Us!";
  Ref<Text> RateMessageText;
  Ref<Button> CloseButton;
  Ref<Button> SubmitButton;
  Ref<Node> rateUsMenu;
  // The images on a star's children take its colour, except on the last child.
  std::vector<Ref<Button>> StarButtonList;
  Color starActiveColor;
  Color starDeactiveColor;
  std::string storeLink;
  std::string formLink;
  int dayLimit = 3;

  void Show();
  void Hide();
  void DayCheck();
  // Only the tapped star lights up.
  void StarButton(int starIndex);
  void StarActive(int buttonIndex, bool isActive);
  void RateSubmit();
  void RateClose() { Hide(); }

 private:
  static constexpr int kNoStar = -1;

  void OnWake() override;
  void OnStart() override;
  void SetShown(bool shown);

  int starCount = kNoStar;
  int newRateDayCount = 0;
  Ref<CanvasGroup> canvasGroup;
  Tween opening_;
};

}  // namespace kelvor
