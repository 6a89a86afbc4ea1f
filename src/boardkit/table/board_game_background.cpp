/*
 * Colours the gradient that it finds on its own object when it wakes, and on start picks random
 * colours if m_autoColorSet is on. Random and chosen pairs alike end in Apply, which does nothing
 * without a gradient or for an empty entry.
 */
#include "boardkit/table/board_game_background.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/values/random.h"

namespace kelvor::DurvUI {
namespace {

constexpr float kDownward = -90;

Color ColorBetween(float least, float most) {
  Random& random = Use<Random>();
  // Each channel is drawn on its own, so the range limits the brightness while the hue varies.
  return {random.Between(least, most), random.Between(least, most), random.Between(least, most)};
}

}  // namespace

void BoardGameBackground::OnWake() { _uiGradient = node().Get<Gradient>(); }

void BoardGameBackground::OnStart() {
  if (m_autoColorSet) RandomColor();
}

void BoardGameBackground::RandomColor() {
  if (!isRandomListColor) {
    // The two ranges do not meet: a bottom channel stays near 0.35 at most, and a top one starts
    // at 0.65.
    const Color bottom = ColorBetween(0.2f, 0.35f);
    Apply(BGColor{ColorBetween(0.65f, 0.85f), bottom});
  } else if (!m_bgColors.empty()) {
    Apply(Use<Random>().Pick(m_bgColors));
  }
}

void BoardGameBackground::SetColor(int colorIndex) {
  Log::Info("SetColor  :   {}", colorIndex);
  // With three entries 0 to 2 pass, while -1 and 3 are logged and leave the colours alone.
  if (colorIndex < 0 || colorIndex >= std::ssize(m_bgColors))
    return Log::Error("There is no background colour {}", colorIndex);
  Apply(m_bgColors[colorIndex]);
}

void BoardGameBackground::Apply(const std::optional<BGColor>& colors) {
  if (!colors || !_uiGradient) return;
  _uiGradient->from = colors->TopColor;
  _uiGradient->to = colors->BottomColor;
  _uiGradient->angle = kDownward;
}

}  // namespace kelvor::DurvUI
