// The strip at the top of the lobby and of every game.
#pragma once

#include "lobby/menu/upper_bar_handler.h"
#include "platform/ui/controls/button.h"

namespace kelvor::scenes {

// It takes this much of the top of the safe area, and its controls are centred this far below that top.
inline constexpr float kTopBarHeight = 170;
inline constexpr float kTopBarCentre = 95;
// From the safe area's top right corner to the lobby's chip counter, and from there to the counter's chip.
inline constexpr Vec2 kLobbyCounterPlace{-325, -kTopBarCentre};
inline constexpr Vec2 kCounterChipOffset{-125, 0};

// A chip and the balance in a capsule, which follows every change. It returns the text, "chips"; the whole is
// that one's node().Parent().
Text& AddChipCounter(Node& parent);
// "settings", in the top right corner of `area`.
Button& AddSettingsButton(Node& area);

struct TopBar {
  KelvorExtras::UpperBarHandler& handler;
  // Both call the handler; a game with ways of its own replaces that through OnClick.Set.
  Button& back;
  Button& settings;
  Text& chips;
};

// A game's bar: "back", the chip counter and "settings". `area` is the scene's safe area.
TopBar AddTopBar(Node& area);

}  // namespace kelvor::scenes
