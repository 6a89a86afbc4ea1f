// The chat, the panels, the wallet and the sound player.
#include <gmock/gmock.h>

#include <climits>

#include "cardkit/tricks/chat/chat_manager.h"
#include "cardkit/tricks/extras/basic_audio_manager.h"
#include "cardkit/tricks/extras/coin_system.h"
#include "cardkit/tricks/sample/sample_game.h"
#include "platform/storage/preferences.h"
#include "shell/settings/global_settings.h"
#include "support/bench/bench.h"

namespace kelvor::test::sample {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Fixture for one trick-taking table whose plain seats can be chosen per test. Sit must run before
// table and chat are used, since both stay empty until then.
class TrickTable : public Bench {
 protected:
  // Play stands still at the local player's call.
  void Sit(std::vector<int> plainSeats = {}) {
    // Thirteen cards each is what later gives the bid panel its fourteen ticks, 0 to 13.
    Open([&](Node& root) {
      table = BuildTable(root, {.cardsEach = 13, .byPointer = true, .plainSeats = plainSeats});
    });
    // The chat instance is fetched once the bid panel shows, when the table has finished opening
    // and waits for the local player.
    app.Until("bid panel");
    chat = ChatManager::instance();
  }
  Ref<Player> Seat(int index) { return table->node().Require<PlayerPool>().GetPlayers()[index]; }
  // What is said until the table is quiet again.
  std::vector<std::string> Heard() {
    // The wait covers a message and its answer. The exchange then empties the record, so the next
    // call reports just what was said after this one.
    app.Wait(2.7);
    return std::exchange(table->chat, {});
  }

  Ref<Table> table;
  Ref<ChatManager> chat;
};

// Heard lines start with the seat number: 0 is the local player, 2 the top seat, 3 the left one.
// The left seat is refused because the top seat's exchange is still open, while the local player
// gets through at that same moment and is answered by the seat addressed.
TEST_F(TrickTable, OnlyTheLocalPlayerMayInterruptAndIsAlwaysAnswered) {
  Sit();
  chat->m_ReactionChance = 1;
  EXPECT_TRUE(chat->TrytoBroadcastMessage(kTop, "no emoji"));
  EXPECT_FALSE(chat->TrytoBroadcastMessage(kLeft, "Cry"));
  EXPECT_TRUE(chat->TrytoBroadcastMessage(kClient, "Cry", Seat(kLeft)));
  EXPECT_THAT(Heard(), ElementsAre("2 no emoji", "0 Cry", "3 Laugh"));

  chat->m_ReactionChance = 0;
  // Neither the local player nor the sender itself can be made to answer. Another seat steps in,
  // and as both 1 and 3 qualify, either is accepted. An answer comes even with the chance at 0.
  for (const Place unfit : {kClient, kTop}) {
    EXPECT_TRUE(chat->TrytoBroadcastMessage(kTop, "Angry", Seat(unfit)));
    EXPECT_THAT(Heard(), ElementsAre("2 Angry", AnyOf("1 Wink", "3 Wink")));
  }
}

// With right and left plain, the seats remaining are the sender and the local player, so no answer
// can follow. The last call returns true just because the first exchange was closed; one left open
// would have blocked the table's chat.
TEST_F(TrickTable, WithNobodyToAnswerTheExchangeEnds) {
  Sit({kRight, kLeft});
  chat->m_ReactionChance = 0;
  chat->TrytoBroadcastMessage(kTop, "Cry");
  EXPECT_THAT(Heard(), ElementsAre("2 Cry"));
  EXPECT_TRUE(chat->TrytoBroadcastMessage(kTop, "Cry"));
}

TEST_F(TrickTable, TheEmojiButtonTogglesItsPanelHoweverFastItIsPressed) {
  Sit();
  // Three presses without a wait between them end in the opposite state, hidden to shown and then
  // shown to hidden. An even number would end where it began and prove nothing.
  for (const bool shown : {true, false}) {
    for (int press = 0; press < 3; ++press) app.Tap("emoji");
    app.Wait(0.3);
    EXPECT_EQ(app.Shows("emoji panel"), shown);
  }
}

TEST_F(TrickTable, TheBidFollowsTheSliderAndItsTextAlike) {
  Sit();
  BidPanel& panel = *table->bidPanel;
  const Node& ticks = *panel.m_BidbitsHolder;
  // Bids 0 to 13 make 14 ticks spread over a width of 780, so tick n lies at 60 * n - 25: the
  // first at -25, the last at 755.
  ASSERT_EQ(ticks.ChildCount(), 14);
  EXPECT_EQ(ticks.ChildAt(0).AnchoredPosition(), Vec2(-25, 0));
  EXPECT_EQ(ticks.ChildAt(13).AnchoredPosition(), Vec2(780 - 25, 0));
  EXPECT_EQ(ticks.ChildAt(13).GetInChildren<Text>()->GetText(), "13");

  std::vector<int> released;
  // The bid is read inside the callback, so the panel must have taken over the new value before it
  // calls. One tap must give exactly one call.
  panel.ApplySliderChange([&] { released.push_back(panel.GetBid()); });
  app.Tap("bid slider");
  EXPECT_THAT(released, ElementsAre(6));
  EXPECT_EQ(panel.m_BidSlider->Value(), 6);

  // Text that is not wholly a number counts as 0: "3x" gives Nil and not 3. After each text the
  // label, the bid and the slider must agree.
  for (const auto& [text, shown, bid] :
       {std::tuple{"0", "Nil", 0}, {"13", "13", 13}, {"3x", "Nil", 0}, {"", "Nil", 0}}) {
    panel.ApplyBidText(text);
    EXPECT_EQ(app.TextOf("bid"), shown);
    EXPECT_EQ(panel.GetBid(), bid);
    EXPECT_EQ(panel.m_BidSlider->Value(), bid);
  }

  // The hint's pulse holds the panel's animator, but does not lose the closing.
  app.Tap("hint");
  app.Tap("call");
  app.UntilGone("bid panel", 1);
}

TEST_F(TrickTable, TheScoreBoardScrollsToANewRowAndItsButtonActsOnce) {
  Sit();
  BasicScoreBoard& board = *table->scoreBoard;
  int presses = 0;
  board.ScoreBtnCallback([&] { ++presses; });
  app.Wait(0.5);
  for (int row = 0; row < 8; ++row) board.SetScoreinUI(std::to_string(row), "", "", "");
  // The eighth row's lower edge must meet that of the scroll area. No frame runs between adding
  // the row and this check, so the position has to be right at once.
  EXPECT_NEAR(board.Content->ChildAt(7).CanvasBounds().min.y, board.m_ScrollRect->node().CanvasBounds().min.y,
              1);
  app.Tap("go on");
  app.Tap("go on");
  EXPECT_EQ(presses, 1);
}

TEST_F(TrickTable, TheWinnersGlowsTurnUntilTheBoardIsHidden) {
  Sit();
  BasicFinalScoreBoard& board = *table->finalBoard;
  board.SetTitle(1);
  app.Wait(1);
  EXPECT_TRUE(board.winEffect->IsPlaying());
  board.node().SetActive(false);
  // One second of turning gives 20 degrees each way. This second one passes while the board is
  // hidden, and a glow that went on would stand at 40.
  app.Wait(1);
  EXPECT_NEAR(board.win_glow1->Rotation(), 20, 0.5);
  // The remainder brings the angle into -180 to 180, so a rotation reported as 340 also compares
  // as -20.
  EXPECT_NEAR(std::remainder(board.win_glow2->Rotation(), 360), -20, 0.5);
  EXPECT_EQ(board.lose_glow->Rotation(), 0);
}

TEST_F(TrickTable, TheWalletStoresEveryChangeAndStaysWithinItsBounds) {
  const auto addWallet = [](Node& root) {
    CoinSystem& wallet = root.AddChild("wallet").Add<CoinSystem>();
    wallet.m_CoinText = wallet.node().Add<Text>();
  };
  Open(addWallet);
  CoinSystem::instance()->AddCoins();
  // Opening the scene again builds a new wallet, which has to get its balance from the
  // preferences, so the 1400 shows that adding coins stored them.
  Open(addWallet);
  CoinSystem& wallet = *CoinSystem::instance();
  EXPECT_EQ(wallet.m_CoinText->GetText(), "1400");
  // A deduction takes 200 but leaves at least 500: 1000 gives 800, 600 would give 400 and is
  // raised to 500, and even 300 comes out as 500.
  for (const auto& [before, after] : {std::pair{1000, 800}, {700, 500}, {600, 500}, {300, 500}}) {
    wallet.TotalCoins = before;
    wallet.DeductCoins();
    EXPECT_EQ(Use<Preferences>().GetInt("CoinData"), after);
  }

  // A stored balance can be anything, and must not wrap round at either end.
  wallet.TotalCoins = INT_MAX - 1;
  wallet.AddCoins();
  EXPECT_EQ(Use<Preferences>().GetInt("CoinData"), INT_MAX);
  wallet.TotalCoins = INT_MIN;
  // Plain subtraction below INT_MIN is undefined for a signed int, so the floor must hold without
  // the overflow taking place.
  wallet.DeductCoins();
  EXPECT_EQ(wallet.m_CoinText->GetText(), "500");
}

TEST_F(TrickTable, AChannelPlaysOneSoundAtATimeAndDoesNotRestartIt) {
  struct Speaker : AudioOutput {
    Voice Play(const SoundFile& clip, float volume, bool) override {
      played.emplace_back(clip.name, volume);
      return 0;
    }
    std::vector<std::pair<std::string, float>> played;
  };
  const Speaker& speaker = Provide<AudioOutput, Speaker>();
  const auto addPlayer = [](Node& root) {
    root.AddChild("sounds").Add<BasicAudioManager>().allSounds = {
        {"theme", kelvor::Sound("ticktock"), 1, true, AudioType::MUSIC},
        {"ending", kelvor::Sound("match_win"), 0.5f, true, AudioType::MUSIC},
        {"click", kelvor::Sound("button_click"), 1, false, AudioType::BUTTON}};
  };
  Open(addPlayer);
  // The second scene's root ends up without children, so no second player stays there beside the
  // one the instance gives.
  EXPECT_EQ(Open(addPlayer).ChildCount(), 0);
  // The repeated theme is not restarted by the click between, as that sound is on another channel.
  // The ending shares the music channel and does start.
  for (const char* name : {"theme", "click", "theme", "ending", "nothing"})
    BasicAudioManager::instance()->Play(name);
  // With music off, the theme adds nothing to the list, and the two requests for an unknown name
  // still leave a single log line.
  GlobalSettings::instance()->ToggleMusic();
  for (const char* name : {"theme", "nothing"}) BasicAudioManager::instance()->Play(name);

  using testing::Pair;
  // Both pieces of music arrive at 0.5 although listed at 1 and 0.5, so music is not simply
  // halved. The button sound keeps its 1.
  EXPECT_THAT(speaker.played,
              ElementsAre(Pair("ticktock", 0.5f), Pair("button_click", 1), Pair("match_win", 0.5f)));
  EXPECT_EQ(log.Count("The Sound with the name nothing was not found !"), 1);
}

}  // namespace
}  // namespace kelvor::test::sample
