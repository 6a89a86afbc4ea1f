/*
 * Tests lobby parts singly, without launching the whole game: the chip balance, the reading of a
 * social identity, the wheel's sectors, the moving effects and the coloured console. Parts that
 * need a scene are put on a node opened by the bench, and time then passes only as the test waits.
 * The identity tests call a plain function and need no bench.
 */
#include <gmock/gmock.h>

#include <climits>

#include "lobby/chips/chip_system.h"
#include "lobby/effects/always_spin.h"
#include "lobby/effects/color_swing.h"
#include "lobby/effects/km3mp_console.h"
#include "lobby/identity/login_backdrop.h"
#include "lobby/identity/login_info.h"
#include "lobby/wheel/spin_system.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using namespace KelvorExtras;
using IdentityAndSocial::ReadGraphIdentity;
using LobbyParts = Bench;

TEST_F(LobbyParts, TheBalanceStopsAtBothEnds) {
  // As an edited preferences file may hold; the start writes the balance back.
  Use<Preferences>().SetInt("KelvorGold_Chips", -50);
  ChipSystem& chips = Open([](Node& root) { root.Add<ChipSystem>(); }).Require<ChipSystem>();
  EXPECT_EQ(Use<Preferences>().GetInt("KelvorGold_Chips", 3000), 0);
  chips.SetChips(3000);
  std::vector<int> announced;
  chips.OnSyncUI.Add(lifetime, [&](int balance) { announced.push_back(balance); });
  // From 3000: less 2850 is 150; less 200 stops at 0; plus INT_MAX - 1 fits exactly; 400 more
  // stops at INT_MAX; adding INT_MIN would give -1 and stops at 0. The listener joined after
  // SetChips, so 3000 is not in the list.
  for (const int amount : {-2850, -200, INT_MAX - 1, 400, INT_MIN}) chips.AddChips(amount);
  EXPECT_THAT(announced, testing::ElementsAre(150, 0, INT_MAX - 1, INT_MAX, 0));
}

TEST(GraphIdentity, ANameIsCutToWholeCharactersWithin24Units) {
  // The 22 letters leave two UTF-16 units. An emoji takes both, so after a "b" it no longer fits
  // and goes entirely, leaving 23. In the last case "b" and "e" would fit, but the accent
  // belonging to the "e" would be the 25th unit, so the "e" goes with it.
  const std::string a22(22, 'a');
  const std::pair<std::string, std::string> cases[] = {{a22 + "bcdefghi", a22 + "bc"},
                                                       {a22 + "李雷李", a22 + "李雷"},
                                                       {a22 + "🙂b", a22 + "🙂"},
                                                       {a22 + "b🙂", a22 + "b"},
                                                       {a22 + "be\u0301", a22 + "b"}};
  for (const auto& [name, kept] : cases)
    EXPECT_EQ(ReadGraphIdentity({R"({"name":")" + name + "\"}"})->name, kept);
}

TEST(GraphIdentity, AnUnusablePictureCostsOnlyThePicture) {
  for (const std::string picture : {"null", "3", "{}", R"({"data":[]})", R"({"data":{"url":1}})"}) {
    const auto identity = ReadGraphIdentity({R"({"id":"7","name":"Ada","picture":)" + picture + "}"});
    ASSERT_TRUE(identity) << picture;
    // Joined together, the three fields give "7Ada" only if the picture's address is empty.
    EXPECT_EQ(identity->ID + identity->name + identity->profilePicUrl, "7Ada");
  }
  // Text that is not JSON gives no identity at all, unlike a bad picture.
  EXPECT_FALSE(ReadGraphIdentity({"<html>"}));
}

TEST_F(LobbyParts, SectorsAreCountedEitherWayRound) {
  SpinSystem wheel;
  wheel.spinningWheel = Open([](Node&) {}).AddChild("disc");
  wheel.chartValues = {0, 1, 2, 3, 4, 5, 6, 7};
  // Eight sectors of 45 degrees each. At 90 degrees the disc has moved on by two, so clockwise 5
  // becomes 7; at 150 by three whole sectors, and 8 wraps round to 0; at 359 by seven, and 12
  // wraps to 4. The anticlockwise number is 8 less the clockwise one, with 8 again counted as 0.
  for (const auto& [angle, clockwise, anticlockwise] :
       {std::tuple{0.f, 5, 3}, {90, 7, 1}, {150, 0, 0}, {359, 4, 4}}) {
    wheel.spinningWheel->SetRotation(angle);
    wheel.clockWiseCount = true;
    EXPECT_EQ(wheel.GetPieChartValue(), clockwise) << angle;
    wheel.clockWiseCount = false;
    EXPECT_EQ(wheel.GetPieChartValue(), anticlockwise) << angle;
  }
}

TEST_F(LobbyParts, EffectsKeepGoing) {
  Node& root = Open([](Node& root) {
    root.Add<Utils::AlwaysSpin>();
    auto& swing = root.Add<Utils::ColorSwing>();
    swing.colorA = kBlack;
    swing.Duration = 2;
  });
  // After one Duration the colour is back at black; a second later it is half way through the next
  // swing, at the other end. The rotation of 135 after three seconds is 45 degrees a second.
  app.Wait(2);
  EXPECT_NEAR(root.Require<Image>().color.r, 0, 0.1);
  app.Wait(1);
  EXPECT_NEAR(root.Require<Image>().color.r, 1, 0.1);
  EXPECT_NEAR(root.Rotation(), 135, 2);
}

TEST_F(LobbyParts, EachConsoleHasItsOwnSwitch) {
  // The true switches this console on for its own type alone, so the line sent through the other
  // one must not appear in the log.
  struct Loud : RichConsole<Loud, true> {};
  log.Clear();
  Utils::KM3MPConsole::Out("unheard");
  Loud::Out("KelvorMatch3.KM3Deck", "deal", 4);
  EXPECT_THAT(log.Lines(),
              testing::ElementsAre("<size=25><color=#db0000>KM3Con:</color> <color=#4400ff>.KM3Deck</color> "
                                   "<color=#008bdb>deal</color> <color=#008c83>4</color></size>\n\n"));
}

TEST_F(LobbyParts, ABackdropIconRisesAndStartsAgainFromBelow) {
  Node& icon = Open([](Node&) {}).AddChild("icon").At(40, 820);
  icon.Add<IdentityAndSocial::FBLogInIcon>();
  app.Wait(1.5);
  EXPECT_EQ(icon.LocalPosition().x, 40);
  // The icon has left at the top, started again at -1545 and risen 80 since; its sideways place
  // stays as it was.
  EXPECT_NEAR(icon.LocalPosition().y, -1545 + 80, 4);
}

}  // namespace
}  // namespace kelvor::test
