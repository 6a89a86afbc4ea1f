/*
 * Checks the avatar pool, the two backgrounds and the logo, each in a small scene built for one
 * test. Random choices are tested by what must hold for any draw: membership in a list, a range of
 * brightness, or the absence of repeats. Starting values such as a white gradient, a logo picture
 * or an old shadow text make it visible whether a component has changed them.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/theme/widgets.h"
#include "boardkit/table/avatar_manager.h"
#include "boardkit/table/board_game_background.h"
#include "boardkit/table/card_game_background.h"
#include "boardkit/table/custom_logo.h"
#include "boardkit/test_records.h"
#include "support/bench/bench.h"

namespace kelvor::DurvUI {
namespace {

using namespace theme;
using BoardKitTable = test::Bench;

TEST_F(BoardKitTable, ThePoolRepeatsNothingAndAnEmptyListCostsNothing) {
  AvatarManager& pool = Open([](Node& root) { root.Add<AvatarManager>(); }).Require<AvatarManager>();
  pool.UIAvatarList = {
      {Art("avatars/male_1"), true}, {Art("avatars/male_2"), true}, {Art("avatars/female_1")}};
  pool.maleNames = {"Max", "Moe"};
  pool.femaleNames = {"Fay", "Flo"};
  // A picture asked for alone is not used up: all three still come out of the loop below.
  EXPECT_TRUE(pool.GetAvatarSprite());

  std::set<std::string> names;
  std::set<Sprite> pictures;
  while (const auto profile = pool.GetAvatarProfile()) {
    // Names and pictures must agree in kind: the entry without the flag is the one that draws on
    // the F names.
    EXPECT_EQ(profile->Name.starts_with('F'), profile->Pic == Art("avatars/female_1"));
    names.insert(profile->Name);
    pictures.insert(profile->Pic);
  }
  // Two flagged pictures use up both M names, and the third takes one of the two F names.
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(pictures.size(), 3u);
  EXPECT_FALSE(pool.GetAvatarSprite());

  pool.UIAvatarList = {{Art("avatars/male_3"), true}};
  // No M name is left, so no profile comes, and the picture must stay in the list.
  EXPECT_FALSE(pool.GetAvatarProfile());
  EXPECT_EQ(pool.UIAvatarList.size(), 1u);
  // One F name remains from the loop, so the first call succeeds and the second finds none.
  EXPECT_TRUE(pool.GetAvatarName(false));
  EXPECT_FALSE(pool.GetAvatarName(false));
}

TEST_F(BoardKitTable, TheGradientIsLightOverDarkOrAPairOfTheList) {
  Node& root = Open([](Node& root) {
    root.Add<Gradient>(kWhite, kWhite, 0);
    root.Add<BoardGameBackground>();
    // Has no gradient beside it, and opening the scene must cope with that.
    root.AddChild("without a gradient").Add<BoardGameBackground>();
  });
  const auto at = [&](Vec2 corner) {
    return root.Require<Gradient>().At(root.LocalRect(), root.LocalRect().At(corner));
  };
  const Color top = at(Anchor::TopLeft), bottom = at(Anchor::BottomLeft);
  // Accepts 0.65 to 0.85 at the top and, below, 0.2 to 0.35 at the bottom, so any random draw must
  // be light over dark.
  for (const float channel : {top.r, top.g, top.b}) EXPECT_NEAR(channel, 0.75f, 0.1f);
  for (const float channel : {bottom.r, bottom.g, bottom.b}) EXPECT_NEAR(channel, 0.275f, 0.075f);

  BoardGameBackground& background = root.Require<BoardGameBackground>();
  // An empty list, an index beyond it and an entry without colours must each leave the gradient as
  // it was.
  background.isRandomListColor = true;
  background.RandomColor();
  background.SetColor(0);
  background.m_bgColors = {std::nullopt};
  background.RandomColor();
  EXPECT_EQ(at(Anchor::TopLeft), top);

  background.m_bgColors.push_back(BGColor{kGold, kRed});
  background.SetColor(1);
  EXPECT_NEAR(at(Anchor::TopRight).g, kGold.g, 0.001f);
  EXPECT_NEAR(at(Anchor::BottomRight).g, kRed.g, 0.001f);
}

TEST_F(BoardKitTable, TheCardRoomDrawsOnlyWhatIsFlaggedAndRelaysItsButtons) {
  Open([](Node& root) {
    auto& room = root.Add<CardGameBackground>();
    const auto picture = [&](std::string name) { return Ref(AddPicture(root, name, "logo", {200, 200})); };
    room.m_BackgroundLeftImage = picture("backdrop");
    room.m_DealerImage = picture("dealer");
    room.m_TableLeftImage = picture("left");
    room.m_TableRightImage = picture("right");
    // Starts hidden, so its showing later proves that the room switched it on.
    room.m_TableRightImage->node().SetActive(false);
    room.m_BackgroundSprites = {Art("backgrounds/night")};
    room.m_TableSprites = {Art("table/felt"), Art("table/classic")};
    room.m_RandomTable = room.m_RandomDealer = true;
    room.m_TopMenu = root.AddChild("menu");
    room.m_BackButton = AddIconButton(*room.m_TopMenu, "back", "back");
  });
  CardGameBackground& room = *CardGameBackground::instance();
  // The backdrop has a sprite on offer but no flag, the dealer a flag but no sprites; both keep
  // their picture.
  EXPECT_EQ(room.m_BackgroundLeftImage->sprite, Art("logo"));
  EXPECT_EQ(room.m_DealerImage->sprite, Art("logo"));
  EXPECT_THAT(room.m_TableSprites, testing::Contains(room.m_TableLeftImage->sprite));
  // The table's picture is drawn at random, but both halves must share the one draw.
  EXPECT_EQ(room.m_TableRightImage->sprite, room.m_TableLeftImage->sprite);
  EXPECT_TRUE(app.Shows("right"));

  std::string heard;
  room.OnBackClicked.Add(lifetime, [&] { heard += "code "; });
  room.m_BackButtonEvent.Bind(lifetime, [&] { heard += "scene "; });
  app.Tap("back");
  // Here the scene's event comes first, although the code's listener was added before it.
  EXPECT_EQ(heard, "scene code ");

  room.SetBackground(Art("backgrounds/night"), false);
  room.TopMenuSetActive(false);
  room.GamePlaySetActive(false);
  EXPECT_FALSE(app.Shows("backdrop") || app.Shows("back"));
}

TEST_F(BoardKitTable, TheLogoSizesItsLinesAndSkipsEmptyOnes) {
  CustomLogo& logo = Open([](Node& root) {
                       auto& logo = root.Add<CustomLogo>();
                       logo.ActualTextShadow = AddLabel(root, "shadow", "old", kLabel, {900, 900});
                       logo.ActualText = AddLabel(root, "logo", "", kLabel, {900, 900});
                       logo.FirstLine = "THE";
                       logo.OtherLines = {"BIG", "", "board", "GAME"};
                       // Sizes pair with OtherLines by index. 0 and a missing entry mean LineSize,
                       // and the 90 goes unused with its empty line.
                       logo.OtherLineSize = {0, 90, 40};
                       logo.LineSize = 100;
                     }).Require<CustomLogo>();
  EXPECT_EQ(logo.ActualText->GetText(), "THE\nBIG\n<size=40>board</size>\nGAME");
  // The lines measure 100 + 100 + 40 + 100 = 340 before the line height is applied.
  EXPECT_NEAR(logo.ActualText->ShownSize().y, 340 * TextRun::kLineHeight, 1);
  EXPECT_EQ(logo.ActualTextShadow->GetText(), "");

  logo.ShowShadow = true;
  logo.ApplyChanges();
  EXPECT_EQ(logo.ActualTextShadow->ShownSize(), logo.ActualText->ShownSize());
}

}  // namespace
}  // namespace kelvor::DurvUI
