/*
 * Builds the node tree of a playing card and ties its parts to a CardVisual. BuildLook makes both
 * sides from a FaceLayout, whose boxes are measured from the card's centre, and stores the parts
 * in the view's fields. AddCardBuilder wraps this in one template per layout, with gestures passed
 * to the view, while AddCardPicture builds a single still card at once. Both take their art from
 * Pictures.
 */
#include "app/scenes/cards/card_templates.h"

#include "app/theme/widgets.h"
#include "platform/ui/controls/event_trigger.h"

namespace kelvor::scenes {
namespace {

using namespace MORLAK_KIT;
using namespace theme;

constexpr int kCardBacks = 6;

// Where a face has its parts.
struct FaceLayout {
  float rankSize;
  Rect rank;
  Rect icon;
  Rect middle;
  Rect pips;
  float pipSize;
  bool repeatsCorner;
};

// One large index across the top, to be read at the size of a board cell.
constexpr FaceLayout kBoldFace{
    58,   {{-53, 18}, {13, 80}}, {{13, 29}, {53, 69}}, {{-46, -73}, {46, 19}}, {{-30, -61}, {30, 7}}, 25,
    false};
// Small indexes in two corners, as on a paper card.
constexpr FaceLayout kPaperFace{
    32,  {{-57, 43}, {-23, 77}}, {{-51, 23}, {-29, 45}}, {{-35, -35}, {35, 35}}, {{-14, -34}, {14, 34}}, 20,
    true};

// A Rect holds two opposite corners. For the bold rank, (-53, 18) and (13, 80) become centre (-20,
// 49) and size 66 by 62.
Node& Place(Node& node, const Rect& box) {
  return node.SetAnchoredPosition(box.Centre()).SetSizeDelta(box.Size());
}

Image& AddSuit(Node& parent, std::string name, const Rect& box) {
  Image& image = Place(parent.AddChild(std::move(name)), box).Add<Image>();
  image.fit = ImageFit::Contain;
  return image;
}

void AddCorner(Node& corner, const FaceLayout& layout, Ref<Text>& rank, Ref<Image>& icon) {
  const TextStyle style{.size = layout.rankSize,
                        .weight = FontWeight::Black,
                        .align = layout.repeatsCorner ? Anchor::Centre : Anchor::Left};
  rank = AddLabel(corner, "rank", "", style, {});
  Place(rank->node(), layout.rank);
  icon = AddSuit(corner, "suit", layout.icon);
}

// Adds one pip for each entry of kPlaces, and m_PatternChildren keeps that order, so moving an
// entry changes which pip an index means. Places are fractions of the layout's pips box: on the
// paper face {0.5, 0.5} is the middle of (-14, -34) to (14, 34), thus (0, 0).
void AddPips(Node& front, const FaceLayout& layout, CardVisual& view) {
  constexpr float kThird = 1.f / 3;
  constexpr Vec2 kPlaces[CardVisual::kPipPlaces] = {
      {0, 1}, {0, 2 * kThird}, {0, kThird}, {0, 0}, {0.5f, 0.83f}, {0.5f, 0.5f}, {0.5f, 0.17f},
      {1, 1}, {1, 2 * kThird}, {1, kThird}, {1, 0}, {0, 0.5f},     {1, 0.5f}};
  view.m_PatternParent = front.AddChild("pips").Stretched();
  const Vec2 half{layout.pipSize / 2, layout.pipSize / 2};
  for (const Vec2 place : kPlaces) {
    const Vec2 centre = layout.pips.At(place);
    view.m_PatternChildren.emplace_back(
        AddSuit(*view.m_PatternParent, "pip", {centre - half, centre + half}));
  }
}

Node& AddSide(Node& card, std::string name) {
  Node& side = card.AddChild(std::move(name)).Stretched();
  // The shadow is 14 larger than the card each way, or 7 at each edge. Moved down by 3, it shows
  // 10 below and 4 above.
  Image& shadow =
      AddSliced(side, "shadow", "ui/shadow", 88, kCardSize + Vec2{14, 14}, kWhite.WithAlpha(0.45f));
  shadow.sliceScale = 0.25f;
  shadow.node().At(0, -3);
  return side;
}

void BuildLook(Node& card, CardVisual& view, const FaceLayout& layout) {
  card.SetName("card").SetSizeDelta(kCardSize);
  view.m_Red = kRed;
  view.m_Black = kInk;

  Node& front = *(view.m_Front = AddSide(card, "front"));
  AddPicture(front, "paper", "cards/face", kCardSize);
  view.m_MiddleImage = AddSuit(front, "middle", layout.middle);
  view.m_MiddleImageScale0 = {1.04f, 1.04f};
  view.m_MiddleImageScale1 = {0.86f, 0.86f};
  AddPips(front, layout, view);
  AddCorner(front, layout, view.m_Text0, view.m_Icon0);
  // Turning the stretched parent by 180 degrees lets both corners share one layout: the paper rank
  // centred at (-40, 60) lands at (40, -60). The bold face builds this corner too, but inactive,
  // so m_Text1 and m_Icon1 are set for either face.
  AddCorner(front.AddChild("lower corner").Stretched().SetRotation(180).SetActive(layout.repeatsCorner),
            layout, view.m_Text1, view.m_Icon1);

  // The back starts with zero width, so the front is what shows until the x scale is raised.
  view.m_Back = AddSide(card, "back side").SetScale({0, 1});
  view.m_BackImages = {view.m_Back->AddChild("back picture").Stretched().Add<Image>()};
  view.m_DisabledOverlay = AddPicture(card, "disabled", "cards/face", kCardSize, kDeepNight.WithAlpha(0.25f))
                               .node()
                               .SetActive(false);
}

// The closures hold the view by reference, so it must live as long as the trigger can call them.
void PassGesturesOn(Node& card, CardVisual& view) {
  EventTrigger& trigger = card.Add<EventTrigger>();
  trigger.OnPointerClick.Bind(&view, [&view] { view.OnPointerClick(); });
  trigger.OnPointerUp.Bind(&view, [&view] { view.OnPointerUp(); });
  trigger.OnBeginDrag.Bind(&view, [&view] { view.OnBeginDrag(); });
  trigger.OnDrag.Bind(&view, [&view] { view.OnDrag(); });
  trigger.OnEndDrag.Bind(&view, [&view] { view.OnEndDrag(); });
}

CardPictures Pictures() {
  return {.m_Icon_Club = Art("cards/club"),
          .m_Icon_Diamond = Art("cards/diamond"),
          .m_Icon_Heart = Art("cards/heart"),
          .m_Icon_Spade = Art("cards/spade"),
          .m_Image_King = Art("cards/king_red"),
          .m_Image_Queen = Art("cards/queen_red"),
          .m_Image_Jack = Art("cards/jack_red"),
          .m_Image_Jocker = Art("cards/joker"),
          .blackKing = Art("cards/king_black"),
          .blackQueen = Art("cards/queen_black"),
          .blackJack = Art("cards/jack_black")};
}

}  // namespace

CardBuilder& AddCardBuilder(Node& parent, const AddCardView& addView) {
  CardBuilder& builder = parent.AddChild("card builder").Sized(0, 0).Add<CardBuilder>();
  static_cast<CardPictures&>(builder) = Pictures();
  for (const FaceLayout* layout : {&kBoldFace, &kPaperFace}) {
    // The template outlives this call, so it copies addView; the layout pointer stays good because
    // both layouts are constants at namespace scope. The bold face becomes prefab 0 and the paper
    // face prefab 1.
    builder.m_CardPrefabs.emplace_back([addView, layout](Node& card) {
      CardVisual& view = addView ? addView(card) : card.Add<CardVisual>();
      BuildLook(card, view, *layout);
      PassGesturesOn(card, view);
    });
  }
  for (int i = 0; i < kCardBacks; ++i)
    builder.m_CardBackImages.push_back(Art("cards/back_" + std::to_string(i)));
  return builder;
}

Node& AddCardPicture(Node& parent, CardType suit, int value) {
  Node& card = parent.AddChild("");
  CardVisual& view = card.Add<CardVisual>();
  BuildLook(card, view, kBoldFace);
  Pictures().SetupCard(view, PlainCard(suit, value), Art("cards/back_0"));
  view.SetCardStyle(CardStyle::SIMPLE);
  // BuildLook names the node "card", so the final name has to be set after it.
  return card.SetName("example card");
}

}  // namespace kelvor::scenes
