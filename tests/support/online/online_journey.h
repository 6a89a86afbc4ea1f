// OnlineJourney: the steps from a launch into an online match, against a bot, a puppet or a second app.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/scenes/scenes.h"
#include "platform/engine/scene/scenes.h"
#include "platform/graphics/picture.h"
#include "platform/rooms/room_client.h"
#include "support/journey/journey.h"
#include "support/online/wire_tap.h"
#include "support/table/table_player.h"

namespace kelvor::test {

class OnlineJourney : public Journey {
 protected:
  // With the first login's reward, less the entry fee.
  static constexpr int kChipsAtTable = 3300;
  // The network views of the shipped scenes.
  static constexpr int kMatchmakingView = 1, kMatchView = 10, kFirstSeatView = 11;

  ~OnlineJourney() override;

  void LaunchLoggedIn(const Action& prepare = {});
  void Search();
  void UntilInRoom();
  void UntilAtTable();
  // Each begins at the main menu. A bot and a puppet that joins take seat 1; the first turn is the player's.
  void PlayBot();
  // The puppet is in the match's scene, and has not yet said that it is ready.
  void MeetPuppet();
  void PlayPuppet();
  void LetPuppetJoin(const std::string& pictureUrl = FaceUrl("puppet"));

  // Logs "Ben" in on a second app, which from then on steps along with the first. See HeadlessApp for
  // `prepare`.
  void LaunchRival(const Action& prepare = {});
  // The first app becomes the master client.
  void PlayRival();

  void ExpectToast(const std::string& text, double withinSeconds);
  // And that a new match can be played from there.
  void ExpectWayBackToPlay(double withinSeconds = 5);

  // As the server, to the first app's newest connection.
  void Inject(EventCodes code, const std::string& payload);
  static std::string FaceUrl(const std::string& id) { return "http://127.0.0.1:7450/faces/" + id + ".png"; }
  static Sprite PictureIn(Driver& driver, std::string_view portrait);
  int Chips() { return TablePlayer(*app).ShownNumber("chips"); }

  template <class T>
  T& InScene() {
    app->engine();
    return *Ref<T>(Use<Scenes>().Roots().back()->GetInChildren<T>());
  }

  int connection = 0;
  std::optional<WireTap> wire;
  std::optional<TablePlayer> player;
  std::optional<Puppet> puppet;
  TempFolder rivalData;
  std::unique_ptr<HeadlessApp> rival;
  std::optional<TablePlayer> rivalPlayer;

 private:
  bool stepping_ = false;
};

}  // namespace kelvor::test
