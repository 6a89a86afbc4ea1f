/*
 * Launches the app against an in-memory server that answers from files in a temporary folder, then
 * checks prompts, promotions, push messages, settings and the rating question. A test first writes
 * the records it needs and then enters the lobby, since the launch is what fetches them. Later
 * launches within a test keep the data folder, which is how the cache and the push inbox are
 * tested across runs. Push messages do not pass through the server: they are lines in a file that
 * the app looks at while it runs.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/engine/time/clock.h"
#include "platform/services/analytics_service.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/memory/memory_server.h"
#include "shell/engagement/new_rate_us.h"
#include "shell/features/cross_promotion_manager.h"
#include "shell/game/game_manager.h"
#include "support/bench/other_users_file.h"
#include "support/journey/journey.h"

namespace kelvor {
namespace {

using server::MemoryServer;
using testing::ElementsAre;

// Tests vary this by replacing pieces of its text, so spelling and spacing here must match the
// pieces they name.
constexpr const char* kFeatures = R"({
  "app_update_info": {"title": "New tables", "message": "Version 9.5 is out", "version": 9.5, "cancelable": true,
    "showImmidiate": true, "imageURL": "http://127.0.0.1:7450/faces/update.png",
    "appStoreURL": "https://example.org/update", "appearCountPerUser": 2},
  "cross_promo_info": {"title": "Another game", "message": "Try it",
    "imageURL": "http://127.0.0.1:7450/bots/male/male_image_3.jpg",
    "appStoreURL": "market://details?id=other", "appearCountPerUser": 2}})";

class RemoteFeatures : public test::Journey {
 protected:
  // The server is given the records folder for its answers and the installed faces for pictures,
  // and must exist before the first launch.
  RemoteFeatures() {
    server = std::make_shared<MemoryServer>(server::MatchOptions{},
                                            server::Folders{records.Path(), server::InstalledFacesFolder()});
  }

  // Each call starts from an unchanged kFeatures, so changes from earlier calls do not add up. The
  // text to replace has to occur in it, because std::string::replace throws when find returns
  // npos. Without arguments the records are written as they stand.
  void Serve(std::string_view from = {}, std::string_view to = {}) {
    std::string features = kFeatures;
    ReplaceFile(records / "features.json", features.replace(features.find(from), from.size(), to));
  }
  // The half second after the launch gives the features time to arrive and be shown. The prepare
  // step is for work that must happen during the launch, such as setting the date or locking a
  // file.
  void EnterLobby(const Action& prepare = {}) {
    LaunchToLobby(prepare);
    app->Wait(0.5);
  }
  // Does nothing when no login is asked for, so a test may call it without knowing which screen
  // came up.
  void PassLogin() {
    if (!app->Shows("guest")) return;
    app->TapWhenReady("guest");
    app->UntilGone("guest");
  }
  // Returns a copy of the pixels, which can still be compared after a relaunch has replaced the
  // nodes.
  std::vector<std::uint8_t> PixelsOf(std::string_view target) {
    return app->Find(target)->Require<Image>().sprite->rgba;
  }
  // A broken line goes in front of each message, so every delivery also shows that bad input does
  // not stop the lines after it. The data is inserted raw and must be a JSON object itself. The
  // 1.1 s cover one look at the inbox.
  void Push(const std::string& data) {
    ReplaceFile(DataFile("push_inbox.jsonl"), "rubbish\n{\"from\": \"news\", \"data\": " + data + "}\n");
    app->Wait(1.1);
  }

  test::TempFolder records;
};

TEST_F(RemoteFeatures, ShowWithTheirPicturesAndThenComeFromTheCache) {
  Serve();
  EnterLobby();
  const auto updatePicture = PixelsOf("pop-up picture");
  const auto promotionPicture = PixelsOf("promotion");
  // Empty or identical pictures would let the comparisons after the relaunch pass without proving
  // anything.
  ASSERT_FALSE(updatePicture.empty() || promotionPicture.empty() || updatePicture == promotionPicture);

  // With the record gone and the server unreachable, the second launch has nothing but its cache
  // to show.
  RemoveFile(records / "features.json");
  server->SetCondition(MemoryServer::Condition::Unreachable);
  EnterLobby();
  EXPECT_EQ(app->TextOf("pop-up title"), "New tables");
  EXPECT_TRUE(PixelsOf("pop-up picture") == updatePicture);
  app->TapWhenReady("open link");
  app->TapWhenReady("close");
  app->Until("banner");
  EXPECT_GT(app->CentreOf("banner").y, 0);

  PassLogin();
  app->TapWhenReady("promotion");
  EXPECT_EQ(app->TextOf("pop-up title"), "Another game");
  EXPECT_TRUE(PixelsOf("pop-up picture") == promotionPicture);
  // The banner that was there before the pop-up has to give way to it.
  EXPECT_FALSE(app->Shows("banner"));
  app->TapWhenReady("open link");
  app->TapWhenReady("close");
  EXPECT_THAT(app->device().openedUrls,
              ElementsAre("https://example.org/update", "market://details?id=other"));

  // The record allows two showings a run.
  for (const bool shows : {true, false}) {
    // The launch used up the first showing, so the first return to the lobby is the second and
    // last one, and the next return shows nothing.
    DurvKit::GameManagementSystem::GameManager::instance()->GoToLobby();
    app->Wait(1.5);
    EXPECT_EQ(app->Shows("promotion"), shows);
  }
}

TEST_F(RemoteFeatures, AScreenWithoutAPopUpOpensTheLinkAndItsTextTellsWhatIsOffered) {
  // Version 1.0 is not newer, which keeps the update prompt from opening over the promotion.
  Serve("\"version\": 9.5", "\"version\": 1.0");
  EnterLobby();
  PassLogin();
  const Ref<Node> promotion = app->Find("promotion");
  ASSERT_TRUE(promotion);
  Text& offer = promotion->AddChild("offer").Add<Text>();
  // With no pop-up handed over, a tap on the button goes straight to the link. The title and the
  // message are written to the offer, one line each.
  StandaloneFeatrues::SAFManager::instance()->CrosspromoManager->ShowPromo(promotion->Get<Button>(), nullptr,
                                                                           offer, nullptr);
  EXPECT_EQ(offer.GetText(), "Another game\nTry it");
  app->TapWhenReady("promotion");
  EXPECT_FALSE(app->Shows("promotion pop-up"));
  EXPECT_THAT(app->device().openedUrls, ElementsAre("market://details?id=other"));
}

TEST_F(RemoteFeatures, TheUpdatePromptNeedsANewerVersionItsFlagAShowingAndAPicture) {
  // Each row spoils exactly one condition and leaves the other three met, so a missing prompt can
  // be put down to that condition.
  const std::pair<const char*, const char*> changes[] = {
      {"/faces/update.png", "/missing.png"},
      {"\"version\": 9.5", "\"version\": 1.0"},
      {"\"showImmidiate\": true", "\"showImmidiate\": false"},
      {"\"appearCountPerUser\": 2", "\"appearCountPerUser\": 0"}};
  for (const auto& [from, to] : changes) {
    Serve(from, to);
    EnterLobby();
    EXPECT_FALSE(app->Shows("update prompt")) << to;
    // The promotion comes from the same answer as the prompt; seeing it proves that the answer
    // arrived and was read.
    EXPECT_TRUE(app->Shows("promotion")) << to;
  }
}

TEST_F(RemoteFeatures, PushMessagesOpenOnlyWebLinksAndCloseThePrompt) {
  // A prompt that cannot be cancelled has no close button, so only a push message can take it down
  // below.
  Serve("\"cancelable\": true", "\"cancelable\": false");
  EnterLobby();
  EXPECT_FALSE(app->Shows("close"));
  // Wrong schemes, a space, a shell substitution with a line break, and a leading dash. The
  // doubled backslash leaves \n for the JSON reader, which turns it into a real line break inside
  // the link.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b",
                           "https://example.org/$(reboot)\\n", "-https://example.org"}) {
    Push(fmt::format(R"({{"updateurl": "{}"}})", link));
  }
  Push(R"({"updateurl": "https://example.org/pushed"})");
  Push(R"({"updatepopup": "true"})");
  // An exact list: none of the five links above was opened along with the good one.
  EXPECT_THAT(app->device().openedUrls, ElementsAre("https://example.org/pushed"));
  EXPECT_TRUE(app->Shows("update prompt"));
  // A message that does not ask for the prompt closes it.
  Push("{}");
  EXPECT_FALSE(app->Shows("update prompt"));
}

TEST_F(RemoteFeatures, ABadServerOrADamagedCacheOnlyLeavesThemOut) {
  Serve();
  ReplaceFile(data / "orvoapp_update_data.json", "damaged");
  using enum MemoryServer::Condition;
  // The record itself is good, so what keeps the features away is only the server's condition,
  // together with the damaged cache from the first launch on.
  for (const auto condition : {Unreachable, Slow, Rubbish}) {
    server->SetCondition(condition);
    EnterLobby();
    EXPECT_FALSE(app->Shows("update prompt") || app->Shows("promotion"));
  }
  // The damaged cache is removed, and none of the bad answers was stored in its place.
  EXPECT_FALSE(FileExists(data / "orvoapp_update_data.json"));
}

// Found so after the start, which refuses such files.
TEST_F(RemoteFeatures, ACacheThatCannotBeReadNowOnlyLeavesThemOutAndIsKept) {
  Serve();
  EnterLobby();
  Quit();
  const std::string cache = data / "orvoapp_update_data.json";
  const auto saved = ReadFile(cache);
  server->SetCondition(MemoryServer::Condition::Unreachable);
  std::optional<test::OtherUsersFile> locked;
  // The lock is set during the launch, once the start's own check of the files is over.
  EnterLobby([&] { locked.emplace(cache); });
  EXPECT_FALSE(app->Shows("update prompt"));
  EXPECT_GT(log.Count("Cannot read " + cache), 0);
  Quit();
  locked.reset();
  EXPECT_EQ(ReadFile(cache), saved);
  EXPECT_FALSE(FileExists(cache + ".damaged"));
  // The server is still unreachable, so this prompt proves that the untouched cache is usable
  // again.
  EnterLobby();
  EXPECT_TRUE(app->Shows("update prompt"));
}

TEST_F(RemoteFeatures, APushInboxThatCannotBeReadNowIsReadAtALaterLook) {
  Serve();
  const std::string inbox = data / "push_inbox.jsonl";
  std::optional<test::OtherUsersFile> locked;
  EnterLobby([&] {
    ReplaceFile(inbox, R"({"from": "news", "data": {"updateurl": "https://example.org/pushed"}})"
                       "\n");
    locked.emplace(inbox);
  });
  app->Wait(1.1);
  // The name in the message shows that the inbox is first moved aside and then read. The failure
  // is told once, however many looks have met it.
  EXPECT_EQ(log.Count("Cannot read " + (data / "push_inbox.taken.jsonl")), 1) << "told at each look";
  locked.reset();
  app->Wait(1.1);
  EXPECT_THAT(app->device().openedUrls, ElementsAre("https://example.org/pushed"));
  EXPECT_FALSE(FileExists(inbox + ".damaged"));
}

// Another program adds to the inbox while the game reads it: each line is delivered once, none is lost.
TEST_F(RemoteFeatures, APushInboxLosesNoLineAddedWhileItIsRead) {
  Serve();
  EnterLobby();
  std::atomic<int> received = 0;
  SharedOwner listener;
  Use<PushMessaging>().OnMessageReceived.Add(listener, [&](const PushMessage&) { ++received; });
  const std::string inbox = data / "push_inbox.jsonl";
  std::atomic<bool> stop = false;
  std::atomic<int> sent = 0;
  // As a shell's ">>" does: the file opened anew for each line.
  std::thread sender([&] {
    constexpr std::string_view kLine = R"({"from": "news", "data": {}})"
                                       "\n";
    for (int n = 0; n < 20000 && !stop; ++n) {
      // O_CREAT makes a new inbox whenever the game has just taken the old one, and O_APPEND with
      // one write per line keeps lines whole.
      const int file = open(inbox.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_EQ(write(file, kLine.data(), kLine.size()), static_cast<ssize_t>(kLine.size()));
      close(file);
      ++sent;
    }
  });
  for (int look = 0; look < 4; ++look) app->Wait(1.1);
  stop = true;
  // The sender has to finish before the last look, or the count of lines sent could still grow
  // while it is compared.
  sender.join();
  app->Wait(1.1);
  // Equality covers both sides: fewer would be lost lines, more would be lines delivered twice.
  EXPECT_EQ(received, sent);
  EXPECT_FALSE(FileExists(inbox));
}

// A program that opened the inbox just before the game took it aside writes its line after the look: the next
// look delivers it, and one written after the last look is delivered by the next run. Nothing comes twice.
TEST_F(RemoteFeatures, ALineThatALateWriterAddsToTheTakenInboxIsDeliveredOnce) {
  Serve();
  std::vector<std::string> received;
  SharedOwner listener;
  const auto listen = [&] {
    Use<PushMessaging>().OnMessageReceived.Add(
        listener, [&](const PushMessage& message) { received.push_back(message.from); });
  };
  const std::string inbox = data / "push_inbox.jsonl";
  const auto line = [](std::string_view from) {
    return fmt::format(R"({{"from": "{}", "data": {{}}}})", from) + "\n";
  };
  // The descriptor is opened before the game moves the file and goes on pointing at it under its
  // new name, so a later write lands in the taken inbox. The caller closes it.
  const auto lateWriter = [&](std::string_view first) {
    ReplaceFile(inbox, line(first));
    return open(inbox.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  };
  EnterLobby();
  listen();
  int late = lateWriter("first");
  app->Wait(1.1);
  ASSERT_EQ(write(late, line("late").data(), line("late").size()), static_cast<ssize_t>(line("late").size()));
  close(late);
  app->Wait(1.1);
  // The second look delivers only what was added; reading the taken file from its start again
  // would bring "first" twice.
  EXPECT_THAT(received, ElementsAre("first", "late"));

  late = lateWriter("before the quit");
  app->Wait(1.1);
  ASSERT_EQ(write(late, line("at the quit").data(), line("at the quit").size()),
            static_cast<ssize_t>(line("at the quit").size()));
  close(late);
  Quit();
  received.clear();
  // The listener is attached during the launch, before the left-over line can be delivered. That
  // line was written after the last look, so only this run can bring it.
  EnterLobby(listen);
  app->Wait(1.1);
  EXPECT_THAT(received, ElementsAre("at the quit"));
  EXPECT_FALSE(FileExists(inbox));
}

TEST_F(RemoteFeatures, SettingsAndConfigurationComeFromTheServer) {
  ReplaceFile(records / "settings.json", R"({"closed": true, "game_version": "1.10"})");
  ReplaceFile(records / "config.json", R"({"rooms": {"Port": 1}})");
  EnterLobby();
  EXPECT_TRUE(Use<RemoteSettings>().GetBool("closed"));
  EXPECT_EQ(log.Count("NewVersionAvail True"), 1);

  std::optional<DependencyStatus> status;
  // The answer comes later; it is checked at the end, after the fetches below have let the app
  // run.
  Use<AnalyticsService>().CheckDependenciesOnMainThread(
      {&lifetime, [&](DependencyStatus answer) { status = answer; }});
  RemoteConfig& config = Use<RemoteConfig>();
  // Runs the app until the answer is there. If none comes in time the result is empty and matches
  // no outcome.
  const auto fetch = [&] {
    std::optional<FetchOutcome> outcome;
    config.Fetch({}, {&lifetime, [&](FetchOutcome answer) { outcome = answer; }});
    app->WaitFor([&] { return outcome.has_value(); });
    return outcome;
  };
  config.SetDefaults({{"rooms", "default"}}, {});
  EXPECT_EQ(fetch(), FetchOutcome::Completed);
  // Fetched values stay aside until Activate, so the default still holds here. Afterwards the
  // nested object comes back as compact JSON text.
  EXPECT_EQ(config.GetString("rooms"), "default");
  config.Activate({});
  EXPECT_EQ(config.GetString("rooms"), R"({"Port":1})");

  // Brackets nested 50000 deep have to end as a failed fetch that LastFetch also reports.
  ReplaceFile(records / "config.json",
              "{\"deep\":" + std::string(50000, '[') + std::string(50000, ']') + "}");
  EXPECT_EQ(fetch(), FetchOutcome::Failed);
  EXPECT_EQ(config.LastFetch().status, FetchInfo::Status::Failure);
  EXPECT_EQ(status, DependencyStatus::Available);
}

TEST_F(RemoteFeatures, EveryFourthDayOfUseAsksForARating) {
  const auto asksOn = [&](int day) {
    EnterLobby([day] { Use<Clock>().SetDate(Use<Clock>().Now() + std::chrono::days(day)); });
    return app->Shows("rate us panel");
  };
  // These launches fall on three different days, since the repeated 0 counts once. Day 9 is the
  // fourth; counting launches instead would already ask on day 5.
  for (const int day : {0, 0, 1, 5}) EXPECT_FALSE(asksOn(day)) << day;
  ASSERT_TRUE(asksOn(9));
  PassLogin();
  // The first submit has no star chosen and must leave the panel open. Of the two stars the later
  // one counts, so this is a rating of 3 and opens the feedback link, while the 4 below opens the
  // store.
  for (const char* target : {"submit", "star 5", "star 3", "submit"}) app->TapWhenReady(target);
  EXPECT_FALSE(app->Shows("rate us panel"));

  NewRateUs::instance()->Show();
  for (const char* target : {"star 4", "submit"}) app->TapWhenReady(target);
  EXPECT_THAT(app->device().openedUrls,
              ElementsAre(options.configuration.feedbackLink, options.configuration.storeLink));
  EXPECT_FALSE(asksOn(9));
}

}  // namespace
}  // namespace kelvor
