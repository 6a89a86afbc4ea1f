// The online road inside the room. The members exchange profiles and pay; the master client calls
// LoadGameScene, each member answers FinaleCheck, and the master's Permit loads the game on all of them.
#include "match_protocol/room_properties.h"
#include "matchmaking/lobby_controller.h"
#include "matchmaking/widgets/bid.h"
#include "platform/engine/core/log.h"
#include "shell/debug/xebug.h"

namespace kelvor::KelvorMatchmaking {
namespace {
using enum MatchmakingStates;
using rooms::CallTarget;
using rooms::RemoteCall;

constexpr float kProfileDelay = 0.3f;
constexpr double kPlayerWaitSeconds = 4;
constexpr float kLoadCallDelay = 1;
constexpr float kPermitWatchdog = 4;
constexpr float kArrivalWatchdog = 5;
// Ends every wait that has no time-out of its own, such as that for an opponent who has left.
constexpr float kLongestStayInRoom = 30;
constexpr int kBotSeat = 1;
// Each costs a download, and any member can send them.
constexpr int kMostProfiles = 16;

// HandleRemoteCalls registers these names and the calls below send them, so all members must agree
// on them.
constexpr char kFinaleCheck[] = "FinaleCheck";
constexpr char kPermit[] = "Permit";
}  // namespace

// The number beside each name matches what its handler reads: LobbyProfileSync takes args[0] and
// args[1], the others take nothing but the sender.
void MatchMakingLobbyController::HandleRemoteCalls() {
  View().Handle(kLobbyProfileSync, 2, {this, [this](const RemoteCall& call) {
                                         LobbyProfileSync(call.sender, call.args[0], call.args[1]);
                                       }});
  View().Handle(kLoadGameScene, 0, {this, [this](const RemoteCall& call) { LoadGameScene(call.sender); }});
  View().Handle(kFinaleCheck, 0, {this, [this](const RemoteCall& call) { FinaleCheck(call.sender); }});
  View().Handle(kPermit, 0, {this, [this](const RemoteCall& call) { Permit(call.sender); }});
}

void MatchMakingLobbyController::OnJoinedRoom() {
  if (StandBy) return;
  Xebug::Trace("Wow! You joined a room :o");
  Log::Info("Joined room!");
  After(kProfileDelay, [this] { SendProfile(); });
  // A deadline left from an earlier room would otherwise strike during this stay. Each join starts
  // a full 30 seconds, and the check at the end spares a game that is already requested.
  roomDeadline_.Cancel();
  roomDeadline_ = Delay(kLongestStayInRoom, [this] {
    if (!StandBy && !gameRequested_) Fail("Could not start the game, Please try again!");
  });
}

void MatchMakingLobbyController::OnMemberEntered(const rooms::Member& member) {
  if (StandBy) return;
  Xebug::Trace("Wow! someone entered the room: :o" + member.nickname);
  // The newcomer was not there for the earlier call, so the profile is sent again. The newcomer's
  // own follows from OnJoinedRoom after 0.3 seconds.
  SendProfile();
}

void MatchMakingLobbyController::OnPlayerConnected(const rooms::Member& member) {
  Xebug::Trace("Player connected: " + member.nickname);
}

void MatchMakingLobbyController::OnPlayerDisconnected(const rooms::Member& member) {
  Xebug::Trace("Player disconnected: " + member.nickname);
}

// The master client leads the start and collects the confirmations in its own finalecheck, so a
// change of master ends the attempt.
void MatchMakingLobbyController::OnMasterChanged(const rooms::Member&) {
  if (StandBy) return;
  Xebug::Trace("Wow! Master client switched :o");
  Fail("MSwitch: Server disconnected, Please try again!");
}

// The call comes back to its sender too, where LobbyProfileSync drops it by its address.
void MatchMakingLobbyController::SendProfile() {
  if (profileInfo)
    View().Call(kLobbyProfileSync, CallTarget::All, {profileInfo->Name(), profileInfo->ProfilePic_Url()});
}

// The clock starts with the first tick in this step, not with the creation of the room. After more
// than 4 seconds a bot takes the place of the missing player.
void MatchMakingLobbyController::WaitForOpponantPlayer() {
  Log::Info("Wait For Opponanet Player!");
  if (!playerWait_.IsOut()) playerWait_.Send();
  if (playerWait_.Elapsed() > kPlayerWaitSeconds) Enter(ADD_BOT_TO_ROOM);
}

void MatchMakingLobbyController::AddBotToRoom() {
  // The step is polled, and without the latch each tick would seat the bot again.
  if (std::exchange(CalledOnce_AddBotToRoom, true)) return;
  Log::Info("Add Bot To Room!");
  SeatBots(View(), kBotSeat, kBotSeat + 1);
  CloseAndHideRoom();
}

// Takes a profile for the opponent's unless the local member sent it with its own address. With no
// current room the sender counts as local. Sixteen profiles are accepted and the seventeenth is
// dropped; the member's own echoes return earlier and do not count.
void MatchMakingLobbyController::LobbyProfileSync(const rooms::Member& sender, const std::string& playerName,
                                                  const std::string& profilePic_url) {
  const rooms::JoinedRoom* room = Client().CurrentRoom();
  const bool own = !room || room->IsLocal(sender);
  if (!profileInfo || (own && profilePic_url == profileInfo->ProfilePic_Url())) return;
  if (++profilesReceived_ > kMostProfiles) return;
  if (!Client().IsMaster()) Client().SetRoomProperties({{room_property::kOpponentUrl, profilePic_url}});
  const auto reveal = [this, playerName](Sprite picture, const std::string&) {
    // A failed download brings no picture, so the default one stands in and the game can still
    // start. The name is captured by value, since the call's arguments need not outlive the call.
    Reveal(playerName, picture ? picture : defaultOpponentPic, [this] { Enter(START_GAME); });
  };
  OpponentProfileInfo = ProfileInfo(playerName, profilePic_url, {this, reveal});
}

// Each revealed profile enters START_GAME, so a second one would otherwise run the chips and the
// call to the game twice.
void MatchMakingLobbyController::StartGame() {
  if (std::exchange(CalledOnce_StartGame, true)) return;
  Log::Info("STARTING GAME!");
  if (Bid::instance()) Bid::instance()->UpdateChipsAnim({this, [this] { CallMembersToGame(); }});
}

// Every member gets here after its own animation, but only the master goes on, and only with a
// full room or a bot as the sole company. The room is closed first, so that nobody joins during
// the second before the call.
void MatchMakingLobbyController::CallMembersToGame() {
  Log::Info("FOTON_NETWORQ: {}", MemberCount());
  if (!Client().IsMaster() || !(IsRoomFull() || IsAloneWithBot())) return;
  CloseAndHideRoom();
  After(kLoadCallDelay, [this] { View().Call(kLoadGameScene, CallTarget::All); });
}

void MatchMakingLobbyController::LoadGameScene(const rooms::Member& sender) {
  // Any member can send a call by this name, so the sender is checked here, as in Permit.
  if (!IsFromMaster(sender)) return Log::Warning("LoadGameScene ignored: not from the master client");
  if (Client().IsMaster()) CloseAndHideRoom();
  View().Call(kFinaleCheck, CallTarget::Master);
  // Runs on each member, the master included. If no game has been requested 4 seconds after the
  // confirmation went out, the member gives up on its own.
  After(kPermitWatchdog, [this] { GiveUpStart(); });
}

void MatchMakingLobbyController::FinaleCheck(const rooms::Member& sender) {
  const bool isMaster = Client().IsMaster();
  // Or one player could confirm twice by leaving and coming back.
  std::erase_if(finalecheck, [](int actor) { return !Client().CurrentRoom()->Find(actor); });
  // A repeated confirmation is not inserted and changes nothing. With two players the first makes
  // the size 1 and starts the wait below, and the second makes it 2 and sends Permit. Alone with a
  // bot, the first is enough.
  if (isMaster && finalecheck.insert(sender.actor).second) {
    if (finalecheck.size() > 1 || IsAloneWithBot()) {
      View().Call(kPermit, CallTarget::All);
    } else {
      After(kArrivalWatchdog, [this] {
        // The set is read again when the time is up, so a second confirmation within the 5 seconds
        // makes this do nothing.
        if (!StandBy && finalecheck.size() <= 1) GiveUpStart();
      });
    }
  }
  Xebug::Trace(
      fmt::format("{}{} </color>",
                  isMaster ? "<color=#ff0000> You'r Master Client: " : "<color=#0000ff> You'r just Client: ",
                  finalecheck.size()));
}

void MatchMakingLobbyController::Permit(const rooms::Member& sender) {
  if (!IsFromMaster(sender)) return Log::Warning("Permit ignored: not from the master client");
  // What the others say from now on is for the match's scene, which lets the queue run again. They may well
  // be there first.
  Client().SetQueueRunning(false);
  LoadGame();
}

// The watchdogs are not cancelled when the start succeeds; one that fires late ends at this first
// check.
void MatchMakingLobbyController::GiveUpStart() {
  if (gameRequested_) return;
  Xebug::Trace(
      fmt::format("<color=#00ff00> finalecheck: {}, CalledOnce_AddBotToRoom: {}, PCount: {} </color>",
                  finalecheck.size(), TrueOrFalse(CalledOnce_AddBotToRoom), MemberCount()));
  Fail("FinaleCheck: Server disconnected, Please try again!");
}

}  // namespace kelvor::KelvorMatchmaking
