// The game's colours and type sizes.
#pragma once

#include "platform/engine/scene/node.h"
#include "platform/engine/values/color.h"
#include "platform/ui/text/text_layout.h"

namespace kelvor::theme {

inline constexpr Color kNight = Color::Hex(0x26357a);
inline constexpr Color kDeepNight = Color::Hex(0x0c1130);
inline constexpr Color kFelt = Color::Hex(0x1f9460);
inline constexpr Color kGold = Color::Hex(0xf6c453);
inline constexpr Color kRed = Color::Hex(0xd6334a);
inline constexpr Color kInk = Color::Hex(0x1d2433);
inline constexpr Color kMint = Color::Hex(0x5fe08f);
inline constexpr Color kSky = Color::Hex(0x4a8cf0);
// Secondary text on night blue, and text on gold.
inline constexpr Color kMist = Color::Hex(0xb9c2ea);
inline constexpr Color kBronze = Color::Hex(0x4a2c06);
// A raised row on a panel, and what dims the screen behind one.
inline constexpr Color kRow = kWhite.WithAlpha(0.08f);
inline constexpr Color kScrim = Color::Hex(0x05071a, 0.8f);

inline constexpr TextStyle kTitle{.size = 72, .weight = FontWeight::Black};
inline constexpr TextStyle kHeading{.size = 54, .weight = FontWeight::Black};
inline constexpr TextStyle kLabel{.size = 44};
inline constexpr TextStyle kBody{
    .size = 42, .weight = FontWeight::Regular, .wrap = true, .lineSpacing = 1.08f};
inline constexpr TextStyle kCaption{.size = 32};

// Aligned(kLabel, Anchor::Left), Sized(kTitle, 96)
constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
  style.align = align;
  return style;
}
constexpr TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}

}  // namespace kelvor::theme
