// What stands behind a Tween handle, and the service that steps them all. Private to this folder.
#pragma once

#include <vector>

#include "platform/engine/core/service.h"
#include "platform/tween/tween.h"

namespace kelvor {

// A tween has `begin`; a sequence has `items`.
class Timeline {
 public:
  struct Item {
    float start;
    std::shared_ptr<Timeline> child;
    bool entered = false;
    bool finished = false;
  };

  bool IsLive() const { return !killed && owner && target; }
  // With its loops and without its delay. Infinite for an endless one.
  double Length() const;
  void Step(double seconds);
  // Shows the state at a time since its delay ended.
  void Seek(double time, bool withCallbacks);
  void Finish();
  // Lets go of what its functions captured, which may be a handle on itself.
  void Release();

  Owner owner;
  Owner target;
  std::function<tween::Apply()> begin;
  tween::Apply apply;
  std::vector<Item> items;
  Action onUpdate;
  Action onComplete;
  Action onRewind;
  std::string id;
  double position = 0;
  double waited = 0;
  float duration = 0;
  float delay = 0;
  float lastAppendedAt = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool playing = true;
  bool backwards = false;
  bool complete = false;
  bool autoKill = true;
  bool killed = false;
  bool nested = false;

 private:
  void SeekItems(double time, bool withCallbacks);
  void RewindItems(double time);

  double cursor_ = 0;
  long loop_ = 0;
};

class TweenRunner : public Service, public AppState {
 public:
  ~TweenRunner() override;

  std::shared_ptr<Timeline> Create(Owner owner, Owner target, float seconds);
  void KillIf(const std::function<bool(const Timeline&)>& test);

 private:
  void Animate() override;
  void OnFrameEnd() override { FinishInstantOnes(); }
  void FinishInstantOnes();

  std::vector<std::shared_ptr<Timeline>> timelines_;
  std::size_t stepped_ = 0;
};

}  // namespace kelvor
