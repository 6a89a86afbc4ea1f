// KM3Cell: a cell that can also pulse for a hint and mark the last card played.
#pragma once

#include "table/board/cell.h"

namespace kelvor::KelvorMatch3 {

class KM3Cell : public table::Cell {
 public:
  Ref<Image> m_PingImage;
  Ref<Node> m_LastCardHighlight;

  // Every cell of a KM3Board is one.
  static KM3Cell& Of(const table::Cell& cell) { return cell.node().Require<KM3Cell>(); }

  Ref<Image> PingImage() const { return m_PingImage; }
  Ref<Node> LastCardHighLight() const { return m_LastCardHighlight; }

 private:
  void OnStart() override {
    Cell::OnStart();
    m_LastCardHighlight->SetActive(false);
    m_PingImage->node().SetActive(false);
  }
};

}  // namespace kelvor::KelvorMatch3
