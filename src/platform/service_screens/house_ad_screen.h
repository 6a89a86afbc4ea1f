// Where the local advertising network shows its advertisements: one banner strip and one full screen. The
// persistent scene builds the look and sets the fields.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"
#include "platform/services/ad_network.h"

namespace kelvor {

class Button;
class Image;
class Text;

class HouseAdScreen final : public Component, public SingleInstance<HouseAdScreen> {
 public:
  static constexpr float kBannerHeight = 130;
  static constexpr double kRewardSeconds = 5;

  struct Campaign {
    Sprite picture;
    std::string headline;
    std::string line;
  };
  // An object that starts inactive, and where in it a campaign goes.
  struct Placement {
    Ref<Node> root;
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> line;
  };
  struct Showing {
    bool isRewarded = false;
    Action onOpened;
    std::function<void(bool watchedToTheEnd)> onClosed;
  };

  // Shown in turn.
  std::vector<Campaign> campaigns;
  Placement banner;
  Placement fullScreen;
  Ref<Button> closeButton;
  // Active for a rewarded advertisement only. The bar fills while the text counts down.
  Ref<Node> countdown;
  Ref<Text> countdownText;
  Ref<Image> countdownBar;

  // The safe area gives way to the strip.
  void ShowBanner(AdPosition position);
  void HideBanner();

  // One that comes while another is on the screen waits for its turn.
  void Present(Showing showing);
  bool IsPresenting() const { return !showings_.empty(); }
  void Close();

 private:
  void OnWake() override;
  void OnUpdate() override;
  void Fill(const Placement& placement, std::size_t turn);
  void OpenNext();
  double SecondsLeft() const;

  std::deque<Showing> showings_;
  double openedAt_ = 0;
  std::size_t bannerTurn_ = 0;
  std::size_t fullScreenTurn_ = 0;
};

}  // namespace kelvor
