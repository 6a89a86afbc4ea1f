/*
 * Builds the rules panel largely from data. AddRulesWindow lays out the introduction, one row for
 * each entry of kExamples and a worked combo bonus, with still cards from AddCardPicture. It then
 * adds the RulesPanel, whose HidePanel both buttons call, and answers references to the panel and
 * those buttons, so that the caller can rebind them.
 */
#include "app/scenes/cards/rules_window.h"

#include "app/scenes/cards/card_templates.h"
#include "app/theme/dialogs.h"
#include "platform/ui/layout.h"

namespace kelvor::scenes {
namespace {

using namespace MORLAK_KIT;
using namespace theme;
using enum CardType;

constexpr Vec2 kRowSize{860, 152};

struct Example {
  const char* name;
  const char* meaning;
  const char* points;
  std::pair<CardType, int> cards[3];
};

// Nothing checks these cards or points against the scoring, so a change of rules has to be
// repeated here. The two run rows also show that an ace may end a run (queen, king, ace) or begin
// one (ace, 2, 3).
constexpr Example kExamples[] = {
    {"TRIO", "Three of one rank", "100", {{SPADE, 7}, {HEART, 7}, {CLUB, 7}}},
    {"PURE RUN", "In sequence, one suit", "60", {{HEART, kQueen}, {HEART, kKing}, {HEART, kAce}}},
    {"RUN", "In sequence, any suits", "40", {{CLUB, kAce}, {DIAMOND, 2}, {SPADE, 3}}},
    {"COLOR", "Three of one suit", "20", {{CLUB, 4}, {CLUB, 9}, {CLUB, kJack}}},
    {"PAIR", "Two of one rank", "10", {{DIAMOND, 5}, {SPADE, 5}, {HEART, 10}}},
};

void AddExample(Node& list, const Example& example) {
  Node& row = AddRounded(list, "example", kRowSize, kRow).node();
  float x = 68;
  for (const auto& [suit, value] : example.cards) {
    // The exchange hands out the old x and steps it on, so the cards stand at 68, 168 and 268.
    AddCardPicture(row, suit, value).Anchored(Anchor::Left).At(std::exchange(x, x + 100), 0).SetScale(0.78f);
  }
  AddLabel(row, "class", example.name, Aligned(Sized(kHeading, 46), Anchor::Left), {340, 56})
      .node()
      .At(84, 26);
  AddLabel(row, "meaning", example.meaning, Aligned(kCaption, Anchor::Left), {340, 44}, kMist)
      .node()
      .At(84, -28);
  AddLabel(row, "points", example.points, Aligned(Sized(kTitle, 66), Anchor::Right), {140, 80}, kGold)
      .node()
      .At(330, 0);
}

// One card in the corner of two lines.
void AddBonusExample(Node& list) {
  Node& row = AddRounded(list, "bonus example", {kRowSize.x, 250}, kGold.WithAlpha(0.14f)).node();
  const auto add = [&](CardType suit, int value, float column, float line) -> Node& {
    return AddCardPicture(row, suit, value)
        .Anchored(Anchor::Left)
        .At(108 + 60 * column, 77 - 77 * line)
        .SetScale(0.46f);
  };
  add(SPADE, 8, 0, 0);
  add(CLUB, 2, 0, 1);
  // The eight of hearts completes the column 8, 2, 8, a pair for 10, and the row 8, 9, 10 in mixed
  // suits, a run for 40. Their sum of 50 times two lines is the bonus of 100 in the text below, so
  // cards and text must change together.
  AddOutline(add(HEART, 8, 0, 2), "played", kCardSize + Vec2{20, 20}, kGold, 60).sliceScale = 0.5f;
  add(CLUB, 9, 1, 2);
  add(DIAMOND, 10, 2, 2);

  AddLabel(row, "class", "COMBO BONUS", Aligned(Sized(kHeading, 46), Anchor::Left), {490, 56}, kGold)
      .node()
      .At(159, 76);
  TextStyle style = Aligned(Sized(kBody, 32), Anchor::TopLeft);
  style.markup = true;
  AddLabel(row, "meaning",
           "Several lines with one card? Add their sum times their number.\nPair + run: 50 + <b>2 × 50</b> = "
           "<b><color=#f6c453>150</color></b>",
           style, {490, 140})
      .node()
      .At(159, -34);
}

}  // namespace

RulesWindow AddRulesWindow(Node& root) {
  Node& layer = AddLayer(root, "rules panel", SortingLayer::Popup, 5).SetActive(false);
  AddScrim(layer);
  Node& window = AddPanel(AddSafeArea(layer), "rules window", {960, 1660}, "HOW TO PLAY");

  TextStyle intro = Sized(kBody, 36);
  intro.markup = true;
  AddLabel(window, "introduction",
           "Drag a card to an empty cell. Every <b>three in a line</b> it completes scores, across, down or "
           "diagonally, "
           "in any order. Most points when the board is full wins.",
           intro, {840, 160})
      .node()
      .Anchored(Anchor::Top)
      .At(0, -235);

  Node& list = window.AddChild("examples").At(0, -56);
  list.Add<Stack>(Stack::Axis::Column, 14);
  for (const Example& example : kExamples) AddExample(list, example);
  AddBonusExample(list);

  RulesPanel& panel = layer.Add<RulesPanel>();
  panel.anim = AddPopAnimation(layer, layer, window, [&panel] { panel.HandleEvent(); });
  const RulesWindow rules{panel, AddButton(window, "ok", "GOT IT", Tone::Gold, {440, 124}),
                          AddCloseButton(window)};
  rules.ok.node().Anchored(Anchor::Bottom).At(0, 122);
  for (Button* button : {&rules.ok, &rules.close})
    button->OnClick.Add(&panel, [&panel] { panel.HidePanel(); });
  return rules;
}

}  // namespace kelvor::scenes
