// Animator: named animations that a scene gives an object, one playing at a time.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/scene/component.h"

namespace kelvor {

// It stands still while disabled, and forgets what it was playing when its object goes inactive.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float seconds = 0;
    // Shows the animation at a fraction of its length. It may use anything that lives as long as the
    // animator.
    std::function<void(float)> pose;
    // The event at its end.
    Action onEnd;
    bool loop = false;
  };

  void AddState(State state) { states_.push_back(std::move(state)); }
  // The state that plays whenever the animator is enabled with nothing else to play.
  std::string entryState;

  // Starts a state from its beginning, in place of the playing one, whose end event then never comes.
  void Play(std::string_view name);
  // A trigger leads to the state of the same name.
  void SetTrigger(std::string_view name) { Play(name); }
  // Empty while nothing plays.
  std::string_view Playing() const { return playing_ ? std::string_view(playing_->name) : ""; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  std::deque<State> states_;
  const State* playing_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace kelvor
