#include "app/scenes/classic/classic.h"
#include "app/theme/widgets.h"
#include "cardkit/cards/card_visual.h"
#include "classic/game/m3_game_manager.h"
#include "classic/seats/m3_player.h"
#include "classic/seats/m3_player_builder.h"
#include "classic/seats/m3_player_pool.h"

namespace kelvor::scenes {
namespace {

using namespace Match3;
using namespace theme;

constexpr Vec2 kPlaqueSize{260, 244};
constexpr float kRingSize = 140;
constexpr float kPortraitY = 42;
// A card and the room that its slot takes, in the units of the hand.
constexpr Vec2 kHandCard = MORLAK_KIT::kCardSize * M3Globals::CARD_SIZE;
constexpr Vec2 kSlot = kHandCard * 1.06f;

struct SeatLayout {
  // Begins the names of its objects.
  const char* owner;
  // In canvas units.
  float y, plaqueX, handX, cardWidth;
  int slotsInRow;
  // Where the game puts the hand within its parent, and at what scale. The parent undoes both.
  Vec2 handShift;
  float handScale;
  // Above 0, a dragged card passes over those on the board.
  int handOrder;
};

constexpr SeatLayout kNear{
    .owner = "",
    .y = -614,
    .plaqueX = -358,
    .handX = 140,
    .cardWidth = 166,
    .slotsInRow = 4,
    .handShift = M3Globals::LOCAL_PLAYER_POOL_LOC_RIGHT + M3Globals::MAIN_PLAYER_POOL_TRANS,
    .handScale = M3Globals::MAIN_PLAYER_POOL_SCL,
    .handOrder = 1};
// The score messages rise between its plaque and its hand, so the hand keeps to the corner.
constexpr SeatLayout kFar{.owner = "opponent ",
                          .y = 620,
                          .plaqueX = 358,
                          .handX = -358,
                          .cardWidth = 78,
                          .slotsInRow = 2,
                          .handShift = M3Globals::LOCAL_PLAYER_POOL_LOC_LEFT,
                          .handScale = M3Globals::LOCAL_PLAYER_POOL_SCL_LEFT_RIGHT,
                          .handOrder = 0};

// One template serves both seats, and asks the anchor above it which of them it is building.
struct SeatAnchor : Component {
  explicit SeatAnchor(const SeatLayout& layout) : layout(layout) {}
  const SeatLayout& layout;
};

const SeatLayout& LayoutAt(const Node& object) { return object.GetInParents<SeatAnchor>()->layout; }

void AddPlaque(M3Player& seat, const SeatLayout& layout) {
  const std::string owner = layout.owner;
  Node& plaque = seat.node().AddChild(owner + "plaque").At(layout.plaqueX, 0);
  AddRounded(plaque, "face", kPlaqueSize, kDeepClaret.WithAlpha(0.6f), 30);
  AddOutline(plaque, "edge", kPlaqueSize, kGold, 30);

  Node& portrait = plaque.AddChild("portrait").At(0, kPortraitY);
  AddPicture(portrait, "ring track", "ui/circle", {kRingSize, kRingSize}, kBlack.WithAlpha(0.35f));
  seat.playerLoader = AddPicture(portrait, owner + "turn ring", "ui/circle", {kRingSize, kRingSize}, kMint);
  seat.playerLoader->fillMethod = FillMethod::Anticlockwise;
  seat.playerLoader->fillAmount = 0;
  seat.playerAvater = AddAvatar(portrait, "avatar", kRingSize * 0.82f);

  // The name and the score stay bright.
  seat.overlay = AddRounded(plaque, owner + "waiting", kPlaqueSize, kDeepClaret.WithAlpha(0.5f), 30).node();
  const Vec2 line{kPlaqueSize.x - 28, 46};
  seat.nameText = AddLabel(plaque, owner + "name", "", Sized(kHeading, 36), line);
  seat.nameText->node().At(0, -48);
  seat.scoreText = AddLabel(plaque, owner + "score", "", Sized(kHeading, 38), line, kGold);
  seat.scoreText->node().At(0, -90);
}

void BuildSeat(Node& object) {
  const SeatLayout& layout = LayoutAt(object);
  auto& seat = object.SetName("seat").Add<M3Player>();
  AddPlaque(seat, layout);

  const float zoom = layout.cardWidth / (kHandCard.x * layout.handScale);
  Node& fitting = object.AddChild("hand fitting").SetScale(zoom);
  fitting.SetAnchoredPosition(Vec2{layout.handX, 0} - layout.handShift * zoom);
  fitting.Add<Canvas>(SortingLayer::Default, layout.handOrder);
  seat.playerPoolLoc = fitting.AddChild("holder");
}

void BuildHand(Node& object) {
  const SeatLayout& layout = LayoutAt(object);
  const std::string name = std::string(layout.owner) + "hand";
  const Vec2 middle = Vec2(layout.slotsInRow - 1, rules::kHandSize / layout.slotsInRow - 1) / 2;
  auto& hand = object.SetName(name).Add<M3PlayerPool>();
  const auto addSlot = [&](int index) -> Node& {
    const Vec2 place = (Vec2(index % layout.slotsInRow, index / layout.slotsInRow) - middle) * kSlot;
    Node& slot = object.AddChild(name + " " + std::to_string(index)).SetAnchoredPosition(place);
    return slot.SetSizeDelta(kSlot).Add<Image>(Art("table/classic_cell")).node();
  };
  hand.pos1 = addSlot(0);
  hand.pos2 = addSlot(1);
  hand.pos3 = addSlot(2);
  hand.pos4 = addSlot(3);
}

// A tray under the computer's hand, and the four suits printed on the cloth beside it.
void DecorateFarSide(Node& seats) {
  constexpr float kSuitPitch = 84;
  Node& side = seats.AddChild("far side").At(0, kFar.y);
  Node& tray =
      AddRounded(side, "tray", kPlaqueSize, kDeepClaret.WithAlpha(0.8f), 30).node().At(kFar.handX, 0);
  AddOutline(tray, "edge", kPlaqueSize, kBrass.WithAlpha(0.5f), 30);
  float x = -1.5f * kSuitPitch;
  for (const char* suit : {"cards/spade", "cards/heart", "cards/club", "cards/diamond"}) {
    AddPicture(side, "printed suit", suit, {64, 64}, kDeepClaret.WithAlpha(0.35f)).node().At(x, 0);
    x += kSuitPitch;
  }
}

Node& AddAnchor(Node& seats, const SeatLayout& layout) {
  return seats.AddChild(std::string(layout.owner) + "place").At(0, layout.y).Add<SeatAnchor>(layout).node();
}

}  // namespace

void AddClassicSeats(Node& seats, M3gameManager& manager) {
  DecorateFarSide(seats);
  manager.player1Loc = AddAnchor(seats, kNear);
  manager.player2Loc = AddAnchor(seats, kFar);
  seats.Add<M3PlayerPoolBuilder>().PlayerPoolFab = BuildHand;
  auto& builder = seats.Add<M3PlayerBuilder>();
  builder.PlayerFab = BuildSeat;
  builder.avaterSprites = {Art("avatars/default"), Art("avatars/computer")};
}

}  // namespace kelvor::scenes
