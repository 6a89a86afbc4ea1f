// LobbyJourney: the steps that the lobby's journeys share.
#pragma once

#include "platform/storage/preferences.h"
#include "platform/ui/visual.h"
#include "support/journey/journey.h"

namespace kelvor::test {

// The opacity of the canvas groups on the object and above it.
inline float GroupOpacity(const Node& node) {
  float opacity = 1;
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto* group = at->Get<CanvasGroup>()) opacity *= group->alpha;
  }
  return opacity;
}

class LobbyJourney : public Journey {
 protected:
  int Chips() { return std::stoi(app->TextOf("chips")); }

  void LaunchLoggedIn(const Action& prepare = {}) {
    LaunchToLobby(prepare);
    LogIn("Maya");
  }

  // Taps what starts a rewarded advertisement, and closes that after so many seconds.
  void WatchAd(std::string_view button, double seconds = 6) {
    app->TapWhenReady(button);
    app->Until("close ad");
    app->Wait(seconds);
    app->TapWhenReady("close ad");
    app->Wait(0.6);
  }

  void CloseWindow(std::string_view window) {
    app->TapWhenReady("close");
    app->UntilGone(window);
  }

  void SpinAndCollect() {
    app->TapWhenReady("spin");
    CollectReward();
    app->Until("reward wheel");
  }

  // The portraits are counted from the left of the strip.
  void EditProfile(int portrait, const std::string& name) {
    app->TapWhenReady("profile");
    app->TapWhenReady("profile name");
    while (!app->Shows("Your name")) app->Send({InputEvent::Kind::Backspace});
    app->Type(name);
    app->PressAt(app->Find("strip")->ChildAt(portrait).CanvasPosition());
    app->Release();
    app->TapWhenReady("save");
    app->Wait(0.5);
  }
};

}  // namespace kelvor::test
