// KM3MPAnalytics: the events by which the master client reports a match. Both need the room.
#pragma once

#include "lobby/analytics/km3_analytics.h"
#include "platform/engine/scene/component.h"
#include "platform/rooms/room_client.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPAnalytics : public Component {
  using Events = KelvorExtras::KM3Analytics;

 public:
  static constexpr std::string_view gameNamePrefix = "kelvor_mp";

  static void MatchStart() {
    Events::MPMatchStart();
    IsAgainstBot() ? Events::MPBotStart() : Events::MPRealPlayerStart();
  }
  static void MatchComplete() {
    Events::MPMatchComplete();
    IsAgainstBot() ? Events::MPBotEnd() : Events::MPRealPlayerEnd();
  }

 private:
  static bool IsAgainstBot() { return Use<rooms::RoomClient>().CurrentRoom()->MemberCount() == 1; }
};

}  // namespace kelvor::KelvorMatch3MP
