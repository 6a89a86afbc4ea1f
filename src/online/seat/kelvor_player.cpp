/*
 * Gives a seat its name and picture according to who sits there, and lends ServerDrivenSeat the
 * parts of its visual. Init picks one of three ways: the local member shows its own profile and
 * sends it to the room, another member starts from the room's data, and the master client finds a
 * profile for a bot. A member's own profile arrives through PlayerProfileSync. Pictures from an
 * address go through GetSpriteFromUrl, which keeps one download at a time.
 */
#include "online/seat/kelvor_player.h"

#include "cardkit/profiles/bot_profile_mp.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "match_protocol/room_properties.h"
#include "platform/engine/core/log.h"
#include "platform/engine/values/random.h"
#include "platform/rooms/room_client.h"
#include "platform/services/picture_download.h"
#include "shell/debug/xebug.h"

namespace kelvor::KelvorMatch3MP {
namespace {
using KelvorExtras::KelvorGoldProfile;

constexpr char kPlayerProfileSync[] = "PlayerProfileSync";
// A member sends one. Each costs a download and the layout of a name of any length.
constexpr int kMostProfiles = 3;

constexpr float kLeastBotDisguiseSeconds = 30, kMostBotDisguiseSeconds = 80;
constexpr float kBotMarkChance = 0.6f;
constexpr float kBotMarkSeconds = 40;

std::string RoomProperty(const std::string& key) {
  return Use<rooms::RoomClient>().CurrentRoom()->Property(key).value_or("");
}
}  // namespace

void KelvorPlayer::OnWake() {
  const auto sync = [this](const rooms::RemoteCall& call) {
    // A bot's seat has no member, so it accepts no profile at all.
    if (!globalPlayerRef || call.sender.actor != globalPlayerRef->actor) {
      return Log::Warning("PlayerProfileSync ignored: not from the seat's own member");
    }
    // Counted before the test, so calls one to three pass and the fourth and later are dropped.
    if (++profilesReceived_ <= kMostProfiles) PlayerProfileSync(call.args[0], call.args[1]);
  };
  View().Handle(kPlayerProfileSync, 2, {this, sync});
}

KelvorPlayer::SeatParts KelvorPlayer::Parts() {
  KelvorPlayerVisual& view = *playerVisual;
  // locked refers to the visual's own flag, so a lock set by the base shows at once in IsLocked.
  // playerVisual must be set before anything calls Parts.
  return {.view = view,
          .locked = view.m_IsLocked,
          .ui = view.uIManager,
          .seatIndex = globalIndexInPlayerPool,
          .moveDone = OnPlayerMoveDoneObservers,
          .timerEase = Ease::Linear,
          .showsHiddenCards = view.playerCardVisualDebugging,
          .withholdsMoves = view.playerCardVisualDebugging};
}

void KelvorPlayer::SetName(const std::string& name) {
  if (name.empty()) return;
  m_Name = name;
  Log::Info("Player {}: {}", globalIndexInPlayerPool, name);
  playerVisual->SetName(name);
}

void KelvorPlayer::Init() {
  const auto& client = Use<rooms::RoomClient>();
  isLocalMember_ = globalPlayerRef && client.CurrentRoom()->IsLocal(*globalPlayerRef);
  Xebug::Trace(fmt::format("<color=#0000ff>{}: globalPlayerRef: {}, IsLocal: {}</color>",
                           globalIndexInPlayerPool, TrueOrFalse(globalPlayerRef.has_value()),
                           TrueOrFalse(isLocalMember_)));
  // Shows the name held so far, since SetName ignores an empty one and a bot's seat on a client
  // that is not the master gets no other here.
  playerVisual->SetName(m_Name);
  if (isLocalMember_) {
    InitLocal();
  } else if (globalPlayerRef) {
    InitRemote();
  } else if (client.IsMaster()) {
    InitBot();
  }
  SetScore(0);
  playerVisual->SetCardHolderAlignment(playerVisual->CardHolderAlignment());
}

// The picture that the player chose, as in the lobby, and where the others fetch the same.
void KelvorPlayer::InitLocal() {
  const std::string name = table::ShortName(globalPlayerRef->nickname);
  SetName(name);
  SetProfileSprite(KelvorGoldProfile::instance()->ClientPic());
  View().Call(kPlayerProfileSync, rooms::CallTarget::All,
              {name, KelvorGoldProfile::instance()->ClientPicUrl()});
}

void KelvorPlayer::InitRemote() {
  SetName(table::ShortName(globalPlayerRef->nickname));
  // On the master client the property names the player's own picture.
  const std::string url = RoomProperty(room_property::kOpponentUrl);
  // Without an address, or with this player's own, the seat leaves its picture to
  // PlayerProfileSync.
  if (!url.empty() && url != KelvorGoldProfile::instance()->ClientPicUrl()) GetSpriteFromUrl(url);
}

void KelvorPlayer::InitBot() {
  std::string name = RoomProperty(room_property::BotName(globalIndexInPlayerPool));
  std::string url = RoomProperty(room_property::BotPic(globalIndexInPlayerPool));
  // A missing picture address replaces the name too, so that both come from one bot profile.
  if (url.empty()) std::tie(name, url) = BotProfileMP::instance()->GetRandomProfileMP();
  SetName(name);
  GetSpriteFromUrl(url);
}

void KelvorPlayer::PlayerProfileSync(const std::string& playerName, const std::string& profilePicUrl) {
  Xebug::Trace(fmt::format("<color=#00ff00>{}: Name: {}</color>", globalIndexInPlayerPool, playerName));
  Xebug::Trace(fmt::format("<color=#00ff00>{}: url: {}</color>", globalIndexInPlayerPool, profilePicUrl));
  if (playerName != m_Name) SetName(table::ShortName(playerName));
  GetSpriteFromUrl(profilePicUrl);
  Log::Info("PP : {}", profilePicUrl);
  Log::Info("ABCD: {}", m_Name);
}

// A download takes the place of the one before, so a member's own word on its picture wins over the room's.
void KelvorPlayer::GetSpriteFromUrl(const std::string& url) {
  download_.Stop();
  download_ = StartRoutine(Download(url));
}

// Takes the address by value, because the caller's string may be gone when the routine resumes.
Routine KelvorPlayer::Download(std::string url) {
  const Lifetime wanted;
  const DownloadedPicture picture = co_await Answer<DownloadedPicture>([&](auto done) {
    DownloadPicture(url, {&wanted, done});
  });
  if (picture.isNetworkError) {
    Log::Info("Error while fetching image from {}", url);
    Log::Info(picture.error);
  }
  // A network error sets the sprite even if it is empty; an answer with neither sprite nor network
  // error leaves the present picture.
  if (picture.sprite || picture.isNetworkError) SetProfileSprite(picture.sprite);
}

void KelvorPlayer::BotProfileSync(const std::string& botName, const std::string&) {
  SetName(botName);
  StartRoutine(AddBotString(botName));
}

Routine KelvorPlayer::AddBotString(std::string botName) {
  // With a wait of 50 s, the mark may appear at 50 s, and the plain name is set again at 90 s
  // whether or not it did.
  co_await Seconds(Use<Random>().Between(kLeastBotDisguiseSeconds, kMostBotDisguiseSeconds));
  if (Use<Random>().Between(0, 1) < kBotMarkChance) SetName(botName + " (Bot)");
  co_await Seconds(kBotMarkSeconds);
  SetName(botName);
}

}  // namespace kelvor::KelvorMatch3MP
