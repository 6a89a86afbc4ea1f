/*
 * Builds the look of one seat at the table: the portrait with its turn ring, the name and score,
 * and the places for a hand of cards. AddSeatLook works from measures of the near seat and
 * multiplies positions by a mirror factor of 1 or -1, so both seats share one path. It stores what
 * it creates in the fields of the given table::Seat.
 */
#include "app/scenes/table/table_look.h"
#include "app/theme/widgets.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// Measures of the near seat; the far one is its mirror image.
constexpr float kSeatY = -503;
constexpr float kAvatarX = -410;
constexpr float kAvatarSize = 136;
constexpr float kRingSize = 168;
constexpr float kTextX = -312;
constexpr float kTextWidth = 280;
constexpr float kHandX = 246;
constexpr float kAnchorPitch = 128;

// The pivot is the text's outer edge, so a name grows towards the middle: the near text spans -312
// to -32, the far one 32 to 312.
Text& AddSeatText(Node& seat, std::string name, float size, Color color, float mirror, float y) {
  const Vec2 side = mirror > 0 ? Anchor::Left : Anchor::Right;
  Text& text =
      AddLabel(seat, std::move(name), "", Aligned(Sized(kHeading, size), side), {kTextWidth, 56}, color);
  text.shadowColor = kBlack.WithAlpha(0.35f);
  text.node().SetPivot(side).At(kTextX * mirror, y);
  return text;
}

}  // namespace

void AddSeatLook(table::Seat& seat, SeatSide side) {
  const bool near = side == SeatSide::Near;
  const float mirror = near ? 1 : -1;
  // Node names depend on the seat: "hand 0" and "player score" for the near one, "opponent hand 0"
  // and "opponent score" for the far one.
  const std::string owner = near ? "" : "opponent ";
  const std::string whose = near ? "player " : owner;
  Node& object = seat.node().At(0, kSeatY * mirror);

  Node& portrait = object.AddChild(owner + "portrait").At(kAvatarX * mirror, 0);
  seat.m_BgRT =
      AddPicture(portrait, "ring track", "ui/circle", {kRingSize, kRingSize}, kBlack.WithAlpha(0.28f)).node();
  // The avatar, added later, covers the middle of the ring, which leaves (168 - 136) / 2 = 16
  // units showing around it.
  seat.m_LoadingPic = AddPicture(portrait, owner + "turn ring", "ui/circle", {kRingSize, kRingSize}, kMint);
  seat.m_LoadingPic->fillMethod = FillMethod::Anticlockwise;
  seat.m_LoadingGradient = {{{0, kMint}, {0.45f, kMint}, {0.65f, kGold}, {0.85f, kRed}}};
  seat.m_ProfilePic = AddAvatar(portrait, "avatar", kAvatarSize);

  seat.m_NameText = AddSeatText(object, whose + "name", 44, kWhite, mirror, 28);
  seat.m_ScoreText = AddSeatText(object, whose + "score", 42, kGold, mirror, -28);

  // The alignment puts the holder at its parent's origin, so the parent is what is placed.
  seat.m_CardHolderTrans = object.AddChild(owner + "hand").At(kHandX * mirror, 0).AddChild("holder");
  const auto addPlaces = [&](const std::string& name) {
    std::vector<Ref<Node>> places;
    for (int i = 0; i < rules::kHandSize; ++i) {
      Node& place = seat.m_CardHolderTrans->AddChild(name + std::to_string(i));
      // With four places the offsets are -192, -64, 64 and 192. They are not mirrored, so index 0
      // is the leftmost at both seats.
      places.emplace_back(place.At((i - 1.5f) * kAnchorPitch, 0).SetSizeDelta(MORLAK_KIT::kCardSize));
    }
    return places;
  };
  // The wells go in before the anchors so that they are drawn behind them.
  for (const Ref<Node>& well : addPlaces("well ")) well->Add<Image>(Art("table/cell"));
  seat.m_All4CardAnchors = addPlaces(owner + "hand ");
}

}  // namespace kelvor::scenes
