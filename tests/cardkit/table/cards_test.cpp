/*
 * Checks how cards are built, drawn, flipped and shuffled, and how seats and bots get their names
 * and pictures. The card tests store a style in the preferences, open a scene with a card builder
 * and then inspect what is shown, in one case pixel by pixel on a rendered sheet. The shuffle test
 * needs no scene, and the profile tests open scenes with loaders of their own.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "app/configuration.h"
#include "app/scenes/cards/card_templates.h"
#include "app/scenes/cards/seat_identities.h"
#include "app/scenes/table/table_look.h"
#include "app/theme/palette.h"
#include "cardkit/cards/deck.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using namespace MORLAK_KIT;

class Cards : public Bench {
 protected:
  // Opens a scene only if no builder exists yet. A test that changes the stored style between
  // cards has to open a scene itself, or the builder already there would be used again.
  CardVisual& Build(CardType suit, int value) {
    if (!CardBuilder::instance()) Open([](Node& root) { scenes::AddCardBuilder(root); });
    return CardBuilder::instance()->BuildCard(PlainCard(suit, value)).Require<CardVisual>();
  }
  // Counts over everything on show, not over one card.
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
      // The 10 shows ten pips; the jack and everything above it, the ace included, show none.
      EXPECT_EQ(ShownPips(), value <= 10 ? value : 0);
      EXPECT_EQ(card.m_MiddleImage->sprite == Art("cards/spade"), value <= 10 || value == kAce);
      // Besides testing the simple style, this takes the card's pips out of the count. If a 2 kept
      // its pips on show, the 3 after it would be counted as 5.
      card.SetCardStyle(CardStyle::SIMPLE);
      EXPECT_EQ(ShownPips(), 0);
    }
  }
  EXPECT_EQ(Build(CardType::HEART, kQueen).node().Name(), "card QH");
  EXPECT_EQ(app.TextOf("card 10S"), "10");
  // The ace is kAce, at the top of the range, so 1 is no card value.
  EXPECT_THROW(Build(CardType::HEART, 1), std::out_of_range);
  EXPECT_THROW(Build(CardType::NONE, kJoker).Init(15, CardType::CLUB, {}, {}, {}), std::invalid_argument);
}

TEST_F(Cards, AStoredStyleOutsideItsListFallsBackToTheFirst) {
  Use<Preferences>().SetInt("CardFrontStyleIndex", -1);
  Use<Preferences>().SetInt("CardBackStyleIndex", 99);
  EXPECT_EQ(Build(CardType::CLUB, 2).m_BackImages[0]->sprite, Art("cards/back_0"));
  // One error for each of the two bad indices, -1 and 99.
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

// The sheets stay beside the test program for a person to look at: deck_0.png and deck_1.png, one for each
// front template.
TEST_F(Cards, TheWholeDeckReadsAtTheSizeOfABoardCell) {
  constexpr int kColumns = 8;
  // A little more than a board's cell, and whole pixels apart, so that like cards would draw alike.
  constexpr Vec2 kPitch{128, 166};
  for (const int style : {0, 1}) {
    Use<Preferences>().SetInt("CardFrontStyleIndex", style);
    std::vector<PlainCard> deck{PlainCard(CardType::NONE, kJoker)};
    for (const CardType suit : {CardType::CLUB, CardType::DIAMOND, CardType::HEART, CardType::SPADE}) {
      for (int value = 2; value <= kAce; ++value) deck.emplace_back(suit, value);
    }
    std::vector<Ref<Node>> cards;
    Node& root = Open([](Node& root) {
      root.AddChild("felt").Stretched().Add<Image>().color = theme::kFelt;
      scenes::AddCardBuilder(root);
    });
    for (int i = 0; i < std::ssize(deck); ++i) {
      // Centres the grid: columns run from 0 to 7 and rows from 0 to 6, so the middle is (3.5, 3).
      // Card 0 gives (-448, -498), and negating y below puts it at the top left.
      const Vec2 place = (Vec2(i % kColumns, i / kColumns) - Vec2(kColumns - 1, 6) * 0.5f) * kPitch;
      Node& card = CardBuilder::instance()->BuildCard(deck[i], root.AddChild("cell").At(place.x, -place.y));
      cards.push_back(card.SetScale(scenes::kBoardScale));
    }
    app.Step();
    // Taken from the running program's own path, so the working directory does not matter.
    const std::string file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / fmt::format("deck_{}.png", style);
    app.Shot(file);
    const Sprite sheet = Use<PictureCodec>().Decode(ReadFile(file).value());
    // Fatal, because the pixel arithmetic below holds only for a sheet of this size.
    ASSERT_EQ(sheet->Size(), Vec2(540, 960));

    // No two cards may look nearly alike, as they would where a rank or a suit could not be told. Canvas
    // bounds are about the centre with y up; the sheet has half as many pixels, from the top.
    std::vector<std::vector<std::uint8_t>> looks;
    for (const Ref<Node>& card : cards) {
      const Rect bounds = card->CanvasBounds();
      EXPECT_NEAR(bounds.Width(), kCardSize.x * scenes::kBoardScale, 1);
      // Moves the origin from the centre to the left edge and halves the scale: x = -448 becomes
      // pixel 46. Rows do the same from the top, so y = 498 becomes pixel 231.
      const int left = static_cast<int>(bounds.min.x + 540) / 2, width = static_cast<int>(bounds.Width()) / 2;
      std::vector<std::uint8_t>& look = looks.emplace_back();
      for (int y = static_cast<int>(960 - bounds.max.y) / 2; y < static_cast<int>(960 - bounds.min.y) / 2;
           ++y) {
        // Four bytes a pixel, hence the factor on both the offset and the width.
        const auto row = sheet->rgba.begin() + (y * sheet->width + left) * 4;
        look.insert(look.end(), row, row + width * 4);
      }
    }
    // Pixels that differ plainly: a club and a spade of one rank differ in a few dozen.
    const auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
      int count = 0;
      // Walks both pictures by the length of the first, so they must be equally large; the common
      // card size and the pitch of 64 by 83 whole sheet pixels provide for that. Alpha is ignored.
      // A pixel counts when its three channel differences add up to more than 96: 33 in each is
      // enough, 32 is not.
      for (std::size_t at = 0; at < a.size(); at += 4) {
        count +=
            std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]) > 96;
      }
      return count;
    };
    for (std::size_t a = 0; a < looks.size(); ++a) {
      for (std::size_t b = a + 1; b < looks.size(); ++b) {
        EXPECT_GE(differing(looks[a], looks[b]), 20) << CardName(deck[a]) << " and " << CardName(deck[b]);
      }
    }
  }
}

TEST_F(Cards, FlipInTwoHalvesAndKeepGesturesFromTheGameWhileDisabled) {
  CardVisual& card = Build(CardType::CLUB, 2);
  int flips = 0, clicks = 0, drags = 0, refusals = 0;
  card.Flip(1, [&] { ++flips; });
  // The state changes at once, while the picture turns over only around half time: at 0.45 the
  // front is still on show, at 1.0 the back is.
  EXPECT_TRUE(card.Flipped());
  app.Wait(0.45);
  EXPECT_TRUE(app.Shows("front") && !app.Shows("back side"));
  app.Wait(0.55);
  EXPECT_TRUE(!app.Shows("front") && app.Shows("back side"));
  EXPECT_EQ(flips, 1);

  card.OnPointerClickEvent.Add(&lifetime, [&] { ++clicks; });
  card.OnEndDragEvent.Add(&lifetime, [&] { ++drags; });
  // The enabled pass yields the one click and the one drag. The disabled pass adds neither, and
  // its tap and drag together make a single refusal.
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
      // Each card's value is its starting position, so the shuffled deck can be read as a
      // permutation.
      for (int i = 0; i < 52; ++i) list.push_back(std::make_shared<PlainCard>(CardType::NONE, i));
      return list;
    }
  } deck;
  deck.Init();
  deck.ShuffleCards();
  int steps = 1;
  // Follows the values as positions until it is back at 0. An order of 1, 2, 0 would give 3 steps;
  // 52 steps mean that no card stayed in place and no shorter loop exists.
  for (int at = deck.Cards()[0]->Value(); at != 0; at = deck.Cards()[at]->Value()) ++steps;
  EXPECT_EQ(steps, 52);
}

TEST_F(Cards, SeatsGetNamesOfTheirAvatarsGenderAndScoresAddUp) {
  Open([](Node& root) { scenes::AddProfileLoader(root, 20).ProfileSlots[0].slotPosition->SetActive(true); });
  const auto seats = ProfileLoader::instance();
  for (int seat = 0; seat < 20; ++seat) {
    const auto name = std::ranges::find(seats->AllNames, seats->GetNameByIndex(seat), &UINameSlot::name);
    // The prefix includes the folder, so a female picture does not match even though "female"
    // contains "male".
    EXPECT_EQ(name->isMale, seats->GetProfilePicByIndex(seat)->name.starts_with("avatars/male"));
  }
  EXPECT_THROW(seats->GetNameByIndex(20), std::out_of_range);
  // The score text is not a number yet, so this logs an error. After UpdateScore sets 5, the same
  // call gives 15.
  seats->AddToScore(0, 10);
  EXPECT_EQ(log.Count("Cannot convert score from ui."), 1);
  seats->UpdateScore(0, 5);
  seats->AddToScore(0, 10);
  EXPECT_EQ(app.TextOf("score"), "15");
}

TEST_F(Cards, BotsDifferUntilTheNamesRunOutAndOnlyOneIsFemale) {
  Provide<Configuration>().server = "host:1";
  Open([](Node& root) { scenes::AddBotProfiles(root); });
  std::set<std::string> names, pictures;
  int females = 0;
  for (int i = 1; i <= 200; ++i) {
    const auto [name, picture] = BotProfileMP::instance()->GetRandomProfileMP();
    names.insert(name);
    pictures.insert(picture);
    // Counted by draw and not by distinct picture, so the total of 1 also means that this picture
    // does not come back in later draws.
    females += picture.starts_with("http://host:1/bots/female/female_image_");
    // The first 16 names and the first 82 pictures must all differ; after that, repeats are
    // allowed.
    ASSERT_TRUE(i > 16 || std::ssize(names) == i);
    ASSERT_TRUE(i > 82 || std::ssize(pictures) == i);
  }
  EXPECT_EQ(females, 1);
}

}  // namespace
}  // namespace kelvor::test
