// HintController: an older, plainer hint. In the first three turns of a game it pulses the best card's anchor
// and its cell. No shipped scene holds it.
#pragma once

#include "match3/hints/hint_source.h"

namespace kelvor::KelvorMatch3 {

class HintController : public HintSource {
 public:
  Ref<Node> m_BoardHighLight;

 private:
  void OnTurn(KM3Player& seat) override;
  void ClearHighlights() override;
  Tween Pulse(Node& highlight);

  Tween tweener1;
  Tween tweener2;
};

}  // namespace kelvor::KelvorMatch3
