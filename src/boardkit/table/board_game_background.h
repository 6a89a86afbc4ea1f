// BoardGameBackground: colours the gradient on its own object, from top to bottom.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/effects/gradient.h"

namespace kelvor::DurvUI {

struct BGColor {
  Color TopColor;
  Color BottomColor;
};

class BoardGameBackground : public Component {
 public:
  // An empty entry, like an empty list, leaves the colours as they are.
  std::vector<std::optional<BGColor>> m_bgColors;
  bool isRandomListColor = false;
  bool m_autoColorSet = true;

  // A pair from the list, or else a light top over a dark bottom.
  void RandomColor();
  void SetColor(int colorIndex);

 private:
  void OnWake() override;
  void OnStart() override;
  void Apply(const std::optional<BGColor>& colors);

  Ref<Gradient> _uiGradient;
};

}  // namespace kelvor::DurvUI
