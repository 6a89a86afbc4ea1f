// Particles: confetti and sparkles, born anywhere in the object's rectangle.
#pragma once

#include <vector>

#include "platform/engine/values/random.h"
#include "platform/graphics/picture.h"
#include "platform/ui/visual.h"

namespace kelvor {

class Particles : public Graphic {
 public:
  struct Span {
    float least;
    float most;
  };

  Sprite sprite;
  std::vector<Color> colors{kWhite};
  Vec2 size{16, 16};
  Span direction{0, 360};
  Span speed{100, 300};
  Span spin{-360, 360};
  Span lifetime{1, 2};
  float gravity = 0;
  // So many at once when it starts, then `rate` a second for `duration` seconds, or for ever if that is 0.
  int burst = 0;
  float rate = 30;
  float duration = 0;
  bool playOnEnable = true;

  void Play();
  // Those in the air live their time out.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_; }

  void Paint(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float lifeLeft;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Emit();

  std::vector<Particle> particles_;
  // Its own, so that decoration never changes the game's draws.
  Random random_{7};
  float age_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace kelvor
