// For trying advertisements out: asks the kit's manager for a banner, then forces interstitials. No shipped
// scene holds it.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/services/ad_network.h"

namespace kelvor {

class TestAdInLobby final : public Component {
 public:
  // Shows a loaded interstitial, or else every one that loads from now on.
  void ShowInterstitial();
  // Runs on the network's thread, and leaves the showing to the main one.
  void ShowInterstitialAd(const AdEvent& event);

 private:
  void OnStart() override;
  void OnUpdate() override { shows_.RunPosted(); }
  void OnDestroy() override { listener_.EndCallbacks(); }

  ActionQueue shows_;
  SharedOwner listener_;
};

}  // namespace kelvor
