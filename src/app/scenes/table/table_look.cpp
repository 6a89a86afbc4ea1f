#include "app/scenes/table/table_look.h"

#include "app/scenes/cards/card_templates.h"
#include "app/scenes/cards/rules_window.h"
#include "app/theme/widgets.h"
#include "platform/ui/effects/shine.h"
#include "table/cards/card_visual_extended.h"
#include "table/ui/mask.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

constexpr Vec2 kFeltSize{1064, 1258};
constexpr Vec2 kBoardSize{1000, 790};
constexpr Vec2 kFrameSize{138, 178};
constexpr Vec2 kLineFrameSize{146, 186};
// A notice rises in the room between the felt and the bottom of the safe area, where it hides no seat and no
// card, up to one world unit and no further than the game's own things there.
constexpr Vec2 kLineNoticeSize{560, 100};
constexpr Vec2 kBonusNoticeSize{600, 108};
constexpr float kNoticeGap = 5;
constexpr float kBelowTableGap = 28;

// Gives a card the store's back as it wakes, by when the kit's template has made its back side.
class SkinnedCard : public table::CardVisualExtended {
  void OnWake() override {
    m_BackImages_Ext = m_BackImages;
    m_SimpleBGImage_Ext = m_Back->AddChild("back skin").Stretched().SetActive(false).Add<Image>();
  }
};

// The text is the first child, and so is drawn first: the plate goes behind it by its sorting order.
Template Notice(Vec2 size, float textSize, Color plate, Color edge, Color ink) {
  return [=](Node& notice) {
    notice.SetName("notice").SetSizeDelta(size).Add<CanvasGroup>();
    Text& text = AddLabel(notice, "notice text", "", Sized(kTitle, textSize), size - Vec2{60, 0}, ink);
    text.node().Add<Canvas>(SortingLayer::Notice, 1);
    AddShadow(notice, 0.6f);
    AddRounded(notice, "plate", size, plate, 40);
    AddOutline(notice, "edge", size, edge, 40);
  };
}

}  // namespace

Node& BelowTable(Node& node, float x) {
  return node.Anchored(Anchor::Top).At(x, -kTableBottom - kBelowTableGap - node.Size().y / 2);
}

void AddTableCards(Node& root) {
  AddCardBuilder(root, [](Node& card) -> MORLAK_KIT::CardVisual& {
    card.Add<table::CardData>();
    return card.Add<SkinnedCard>();
  });
}

Image& AddCardFrame(Node& parent, std::string name, Color color) {
  return parent.AddChild(std::move(name)).SetSizeDelta(kFrameSize).Add<Image>(Art("table/frame"), color);
}

void AddCellLook(Node& object, table::Cell& cell) {
  object.SetSizeDelta(kCellLook).Add<Image>(Art("table/cell"));
  object.Add<Shine>().SetEnabled(false);

  cell.m_Highlight =
      AddRounded(object, "drop target", kCellLook, kGold.WithAlpha(0.4f), 14).node().SetActive(false);
  AddCardFrame(*cell.m_Highlight, "edge", kGold);

  // The card hides all but its rim.
  cell.m_LoadingImage =
      object.AddChild("line frame").SetSizeDelta(kLineFrameSize).Add<Image>(Art("cards/face"), kMint);
  cell.m_LoadingImage->fillMethod = FillMethod::Clockwise;
  cell.m_LoadingImage->fillAmount = 0;

  cell.DebugText = AddLabel(object, "cell label", "", kCaption, kCellLook);
  cell.DebugText->node().SetActive(false);
}

TableLook AddTable(Node& area, table::Board& board) {
  Node& table = area.AddChild("table").Anchored(Anchor::Top).At(0, kFeltSize.y / 2 - kTableBottom);
  Node& felt = table.AddChild("felt").SetSizeDelta(kFeltSize);
  AddShadow(felt, 0.7f);
  AddSliced(felt, "cloth", "table/felt", 64, {}).node().Stretched();

  board.m_BoardBGRectTransform = felt;
  board.m_BoardRectTransform = table.AddChild("board").SetSizeDelta(kBoardSize);
  board.m_ManualCellScale = kBoardScale;
  Node& seats = table.AddChild("seats");
  board.CardParentTrans = table.AddChild("board cards");

  // Only the board is dimmed, so that the score can be seen to grow.
  Node& mask = AddRounded(table, "mask", kBoardSize + Vec2{16, 16}, Color::Hex(0x04140d, 0), 20).node();
  mask.Add<Canvas>(SortingLayer::KelvorMatch3_Overlay, -1);
  mask.Add<table::Mask>();

  Node& notices =
      area.AddChild("notices").Anchored(Anchor::Bottom).At(0, kNoticeGap + kBonusNoticeSize.y / 2);
  notices.Add<Canvas>(SortingLayer::Notice);
  return {table, seats, notices};
}

RulesWindow AddTableUI(Node& root, const TableLook& look, table::TableUI& ui) {
  ui.m_TontifyParent = look.notices;
  ui.m_SimpleNotifyTemplate = Notice(kLineNoticeSize, 56, kDeepNight, kMint, kWhite);
  ui.m_SpecialNotifyTemplate = Notice(kBonusNoticeSize, 72, kGold, kWhite, kBronze);
  ui.m_ScoreCard = root.AddChild("scene score card");
  const RulesWindow rules = AddRulesWindow(root);
  ui.m_RulesPanel = rules.panel;
  return rules;
}

}  // namespace kelvor::scenes
