/*
 * Emits, moves and paints short-lived particles. Play starts the emission, and OnUpdate moves the
 * living, drops the dead and then adds new ones. Particles already out go on after emission ends,
 * but disabling clears them.
 */
#include "platform/ui/effects/particles.h"

#include <algorithm>

#include "platform/engine/time/clock.h"
#include "platform/ui/painter.h"

namespace kelvor {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void Particles::Play() {
  emitting_ = true;
  age_ = 0;
  // The burst is owed and comes out in the next update, through the same loop as the steady rate.
  owed_ = static_cast<float>(burst);
}

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  particles_.clear();
}

void Particles::OnUpdate() {
  const float seconds = Use<Clock>().DeltaTime();
  for (Particle& particle : particles_) {
    particle.velocity.y -= gravity * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.lifeLeft -= seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.lifeLeft <= 0; });
  if (!emitting_) return;
  // Fractions carry over: a rate of 30 over 0.05 seconds owes 1.5, so one comes out now and two in
  // the next such frame.
  for (owed_ += rate * seconds; owed_ >= 1; --owed_) Emit();
  age_ += seconds;
  // A duration of 0 sets no time limit.
  if (duration > 0 && age_ >= duration) Stop();
}

void Particles::Emit() {
  const auto draw = [this](Span span) { return random_.Between(span.least, span.most); };
  const Vec2 place{draw({0, 1}), draw({0, 1})};
  const Vec2 heading = Direction(draw(direction));
  particles_.push_back({node().LocalRect().At(place), heading * draw(speed), draw({0, 360}), draw(spin),
                        draw(lifetime), random_.Pick(colors)});
}

void Particles::Paint(Painter& painter) const {
  if (particles_.empty()) return;
  painter.Begin(sprite, sprite ? size.x / sprite->Size().x : 1);
  for (const Particle& particle : particles_) {
    // Half the size, because the corners below run from -1 to 1.
    const Affine place = Affine::From(particle.position, particle.angle, size * 0.5f);
    // Full until the last 0.4 seconds, then fading: 0.1 left gives a quarter.
    const Color shade =
        particle.color * color * kWhite.WithAlpha(std::min(1.f, particle.lifeLeft / kFadeSeconds));
    painter.Quad({{{place.Apply({-1, -1}), {0, 1}, shade},
                   {place.Apply({1, -1}), {1, 1}, shade},
                   {place.Apply({1, 1}), {1, 0}, shade},
                   {place.Apply({-1, 1}), {0, 0}, shade}}});
  }
}

}  // namespace kelvor
