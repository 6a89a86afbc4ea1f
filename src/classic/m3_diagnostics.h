// What the classic game tells its developers: log lines, lit frames, and hooks for analytics.
#pragma once

#include "classic/types.h"
#include "platform/engine/scene/component.h"
#include "shell/debug/console.h"

namespace kelvor::Match3 {

class M3Console : public Component, private Console<M3Console, true> {
 public:
  static bool& debugEnabled() { return enable(); }

  static void Out(const std::string& text) { Write("#M3: " + text); }
  static void Bingo() { Write("BINGO!"); }
  static void DebugM3_CARDS(const CardList& cards);
};

// Shows sets of cells by running the fill of their frames.
class M3Debugger : public Component, private Console<M3Debugger, true> {
 public:
  static bool& debugEnabled() { return enable(); }

  static void DebugHighPrirityCells(const CellList& cells);
  static void DebugCellsDirection(M3_CELLS mainCell, DIRECTION direction);
};

// The classic game sends no events.
class M3Analytics : public Component {
 public:
  static void MatchStart() {}
  static void MatchComplete() {}
  static void MatchWin() {}
  static void MatchLose() {}
};

}  // namespace kelvor::Match3
