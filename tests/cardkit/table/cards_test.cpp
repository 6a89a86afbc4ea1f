#include <algorithm>
#include <set>

#include "app/configuration.h"
#include "app/scenes/cards/card_templates.h"
#include "app/scenes/cards/seat_identities.h"
#include "cardkit/cards/deck.h"
#include "platform/storage/preferences.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using namespace MORLAK_KIT;

class Cards : public Bench {
 protected:
  CardVisual& Build(CardType suit, int value) {
    if (!CardBuilder::instance()) Open([](Node& root) { scenes::AddCardBuilder(root); });
    return CardBuilder::instance()->BuildCard(PlainCard(suit, value)).Require<CardVisual>();
  }
  int ShownPips() {
    return static_cast<int>(
        std::ranges::count(app.ShownObjects(), "pip", [](const Ref<Node>& node) { return node->Name(); }));
  }
};

TEST_F(Cards, EveryValueShowsItsRankAndAsManyPipsInBothTemplates) {
  for (const int style : {0, 1}) {
    Use<Preferences>().SetInt("CardFrontStyleIndex", style);
    Open([](Node& root) { scenes::AddCardBuilder(root); });
    for (int value = 2; value <= kAce; ++value) {
      CardVisual& card = Build(CardType::SPADE, value);
      EXPECT_EQ(ShownPips(), value <= 10 ? value : 0);
      EXPECT_EQ(card.m_MiddleImage->sprite == Art("cards/spade"), value <= 10 || value == kAce);
      card.SetCardStyle(CardStyle::SIMPLE);
      EXPECT_EQ(ShownPips(), 0);
    }
  }
  EXPECT_EQ(Build(CardType::HEART, kQueen).node().Name(), "card QH");
  EXPECT_EQ(app.TextOf("card 10S"), "10");
  EXPECT_THROW(Build(CardType::HEART, 1), std::out_of_range);
  EXPECT_THROW(Build(CardType::NONE, kJoker).Init(15, CardType::CLUB, {}, {}, {}), std::invalid_argument);
}

TEST_F(Cards, AStoredStyleOutsideItsListFallsBackToTheFirst) {
  Use<Preferences>().SetInt("CardFrontStyleIndex", -1);
  Use<Preferences>().SetInt("CardBackStyleIndex", 99);
  EXPECT_EQ(Build(CardType::CLUB, 2).m_BackImages[0]->sprite, Art("cards/back_0"));
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

TEST_F(Cards, FlipInTwoHalvesAndKeepGesturesFromTheGameWhileDisabled) {
  CardVisual& card = Build(CardType::CLUB, 2);
  int flips = 0, clicks = 0, drags = 0, refusals = 0;
  card.Flip(1, [&] { ++flips; });
  EXPECT_TRUE(card.Flipped());
  app.Wait(0.45);
  EXPECT_TRUE(app.Shows("front") && !app.Shows("back side"));
  app.Wait(0.55);
  EXPECT_TRUE(!app.Shows("front") && app.Shows("back side"));
  EXPECT_EQ(flips, 1);

  card.OnPointerClickEvent.Add(&lifetime, [&] { ++clicks; });
  card.OnEndDragEvent.Add(&lifetime, [&] { ++drags; });
  for (const bool disabled : {false, true}) {
    card.SetDisabled(disabled, [&] { ++refusals; });
    app.Tap("card 2C");
    app.PressAt({0, 0});
    app.MoveTo({40, 0});
    app.Release();
  }
  EXPECT_EQ(std::tuple(clicks, drags, refusals), std::tuple(1, 1, 1));
}

TEST_F(Cards, TheBaseShuffleIsOneCycleThroughTheDeck) {
  struct Numbered : Deck {
    CardList Build() override {
      CardList list;
      for (int i = 0; i < 52; ++i) list.push_back(std::make_shared<PlainCard>(CardType::NONE, i));
      return list;
    }
  } deck;
  deck.Init();
  deck.ShuffleCards();
  int steps = 1;
  for (int at = deck.Cards()[0]->Value(); at != 0; at = deck.Cards()[at]->Value()) ++steps;
  EXPECT_EQ(steps, 52);
}

TEST_F(Cards, SeatsGetNamesOfTheirAvatarsGenderAndScoresAddUp) {
  Open([](Node& root) { scenes::AddProfileLoader(root, 20).ProfileSlots[0].slotPosition->SetActive(true); });
  const auto seats = ProfileLoader::instance();
  for (int seat = 0; seat < 20; ++seat) {
    const auto name = std::ranges::find(seats->AllNames, seats->GetNameByIndex(seat), &UINameSlot::name);
    EXPECT_EQ(name->isMale, seats->GetProfilePicByIndex(seat)->name.starts_with("avatars/male"));
  }
  EXPECT_THROW(seats->GetNameByIndex(20), std::out_of_range);
  seats->AddToScore(0, 10);
  EXPECT_EQ(log.Count("Cannot convert score from ui."), 1);
  seats->UpdateScore(0, 5);
  seats->AddToScore(0, 10);
  EXPECT_EQ(app.TextOf("score"), "15");
}

TEST_F(Cards, BotsDifferUntilTheNamesRunOutAndOnlyOneIsFemale) {
  Use<Configuration>().server = "host:1";
  Open([](Node& root) { scenes::AddBotProfiles(root); });
  std::set<std::string> names, pictures;
  int females = 0;
  for (int i = 1; i <= 200; ++i) {
    const auto [name, picture] = BotProfileMP::instance()->GetRandomProfileMP();
    names.insert(name);
    pictures.insert(picture);
    females += picture.starts_with("http://host:1/bots/female/female_image_");
    ASSERT_TRUE(i > 16 || std::ssize(names) == i);
    ASSERT_TRUE(i > 82 || std::ssize(pictures) == i);
  }
  EXPECT_EQ(females, 1);
}

}  // namespace
}  // namespace kelvor::test
