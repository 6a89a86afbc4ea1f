/*
 * Stands between the room and the game controller. On waking it gathers the seats and their
 * visuals and registers the ready call; on starting it binds the seats to the members, reports
 * ready to the master client and arms a check that the deal arrives in time. Incoming events are
 * parsed and handed to the controller, and for the deal, the halt and the end its answer is kept
 * in a flag. Those flags later decide whether a time-out, a pause or a lost connection still takes
 * the player out. Local moves go the other way as serialized events.
 */
#include "online/game/communicator.h"

#include <algorithm>

#include "online/game/km3mp_analytics.h"
#include "online/km3mp_console.h"
#include "platform/rooms/room_client.h"
#include "shell/debug/xebug.h"
#include "shell/game/game_manager.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::KelvorMatch3MP {
namespace {
using DurvKit::GameManagementSystem::GameManager;

constexpr float kDealTimeout = 10;
constexpr float kExitDelay = 1;
constexpr float kPauseNoticeSeconds = 3;
constexpr float kMoveWait = 1;
constexpr char kPlayerReady[] = "PlayerReady";

rooms::RoomClient& Client() { return Use<rooms::RoomClient>(); }

// Only the match server can put a text under this key.
template <class Payload>
std::optional<Payload> ServerPayload(const rooms::RoomEvent& event) {
  // A missing key and a text that does not parse end alike: an empty result and one log line, so
  // callers just return.
  const auto text = event.params.find(rooms::kPluginTextKey);
  std::optional<Payload> payload = text == event.params.end() ? std::nullopt : Parse<Payload>(text->second);
  if (!payload) Log::Error("Event {} not applied: its payload does not parse", event.code);
  return payload;
}

// None unless the records are a whole pack's worth of real cards.
std::optional<KelvorCards> CardsOf(const Deal& deal) {
  KelvorCards cards;
  for (const CardRecord& record : deal) {
    const std::optional<rules::Card> card = record.ToCard();
    if (!card) return std::nullopt;
    cards.emplace_back(*card);
  }
  return cards.size() == rules::kPackSize ? std::optional(cards) : std::nullopt;
}
}  // namespace

void Communicator::OnWake() {
  allPlayers = gameController->m_PlayerPool->m_AllPlayers;
  // Remembers the visuals in scene order before InitAllPlayers hands them out anew, since
  // seat->playerVisual no longer tells the scene position after that.
  for (const Ref<KelvorPlayer>& seat : allPlayers) allPlayerVisuals.push_back(seat->playerVisual);
  View().Handle(kPlayerReady, 0, {this, [this](const rooms::RemoteCall& call) { PlayerReady(call.sender); }});
}

void Communicator::OnStart() {
  Client().SetQueueRunning(true);
  gameController->OnClientPlayedObservers.Add(this, [this](auto&&... move) { OnClientPlayCard(move...); });
  gameController->OnClientMoveEndObservers.Add(this, [this](int seat) { OnClientMoveEnd(seat); });
  if (InitAllPlayers() != kNoSeat) SendEvent(EventCodes::START_TIMER, StartTimerData(_localPlayerIndex));
  Delay(kDealTimeout, [this] { LateChekGameStart(); });
}

int Communicator::InitAllPlayers() {
  const rooms::JoinedRoom* room = Client().CurrentRoom();
  const int seats = static_cast<int>(allPlayers.size());
  if (!room || room->MemberCount() > seats) {
    Log::Error("The match has no room that fits its seats");
    return kNoSeat;
  }
  const rooms::Member* member = &room->Master();
  // Starts at the master client and follows the room's ring, so clients that see the same members
  // and master number the seats alike. Moves and scores refer to these numbers.
  for (int seat = 0; seat < room->MemberCount(); ++seat, member = &room->Next(*member)) {
    allPlayers[seat]->globalPlayerRef = *member;
    if (room->IsLocal(*member)) _localPlayerIndex = seat;
  }
  // Turns the views so that the local seat gets view 0. With four seats and local seat 2, views 0,
  // 1, 2 and 3 go to seats 2, 3, 0 and 1.
  for (int view = 0; view < seats; ++view)
    allPlayers[(_localPlayerIndex + view) % seats]->playerVisual = allPlayerVisuals[view];
  // Runs after the views are handed out, so Init finds both the view and the pool index in place.
  // Seats without a member are initialized too.
  for (int seat = 0; seat < seats; ++seat) {
    allPlayers[seat]->globalIndexInPlayerPool = seat;
    allPlayers[seat]->Init();
  }
  View().Call(kPlayerReady, rooms::CallTarget::Master);
  return _localPlayerIndex;
}

Ref<KelvorPlayer> Communicator::GetPlayerObjectByActorId(int actorId) const {
  // Seats without a member and seats whose node is inactive are passed over. The result is null
  // when no seat matches.
  const auto seat = std::ranges::find_if(allPlayers, [&](const Ref<KelvorPlayer>& each) {
    return each->globalPlayerRef && each->globalPlayerRef->actor == actorId && each->node().IsActive();
  });
  return seat == allPlayers.end() ? nullptr : *seat;
}

void Communicator::PlayerReady(const rooms::Member& sender) {
  if (!Client().IsMaster()) return;
  // A set, so a member that reports twice still counts once.
  readyMembers_.insert(sender.actor);
  // The exchange is reached only when the counts match. It lets the first match through and turns
  // later ones away, so START_GAME is raised once even if members come or go afterwards.
  if (std::ssize(readyMembers_) != Client().CurrentRoom()->MemberCount() ||
      std::exchange(isStartGameReised, true))
    return;
  Client().RaiseEvent(static_cast<std::uint8_t>(EventCodes::START_GAME), kStartGameContent);
  KM3MPAnalytics::MatchStart();
}

void Communicator::SendEvent(EventCodes code, const IData& data) {
  Client().RaiseEvent(static_cast<std::uint8_t>(code), data.GetSerializedString());
}

void Communicator::OnClientPlayCard(int playerIdx, int cardIdx, const KelvorCard& card, int row, int column,
                                    float) {
  MoveData move;
  move.PlayerIndex = playerIdx;
  move.CardIndex = cardIdx;
  move.BoardCol = column;
  move.BoardRow = row;
  move.Card = card.ToRecord();
  SendEvent(EventCodes::MOVE, move);
}

void Communicator::OnEvent(const rooms::RoomEvent& event) {
  Log::Info("Event Code :: {0}, {0}", event.code);
  // Events that come before the local seat is known or after the room is left are dropped, as the
  // handlers pass the local seat on to the controller.
  if (_localPlayerIndex == kNoSeat || !Client().InRoom()) return;
  switch (static_cast<EventCodes>(event.code)) {
    case EventCodes::CARD_DIST:
      return OnDeal(event);
    case EventCodes::TOGGLE:
      return OnToggle(event);
    case EventCodes::FORCE_KICK:
      return OnForceKick();
    case EventCodes::HALT:
      return OnHalt(event);
    case EventCodes::GAME_END:
      return OnGameEnd(event);
    case EventCodes::MOVE:
      // The server's move and a member's lie under different keys, the latter beside its sender.
      for (const auto& [key, text] : event.params) ExecuteMove(text);
      return;
    default:
      return;
  }
}

// A deal that cannot be laid out does not count as one, so the deal check still leads out of the match.
void Communicator::OnDeal(const rooms::RoomEvent& event) {
  // Once a deal has been accepted, a repeated one is ignored before it is even parsed.
  if (cardDistributionDone) return;
  Log::Info("Event: Card dis/GameStart!");
  const std::optional<Deal> deal = ServerPayload<Deal>(event);
  if (!deal) return;
  std::optional<KelvorCards> cards = CardsOf(*deal);
  if (!cards) return Log::Error("CARD_DIST not applied: it is not a whole pack");
  // The server counts the seats from the master client of this moment.
  if (Client().CurrentRoom()->Master() != allPlayers.front()->globalPlayerRef)
    return Log::Error("CARD_DIST not applied: the master client has changed since the seats were bound");
  // Init comes first, because it marks the match as in game and raises the first ready notice,
  // which is to precede the deal's routine. The flag then takes the controller's answer, not the
  // mere arrival of the event.
  gameController->Init();
  cardDistributionDone = gameController->OnServerGameInitializeListener(0, std::move(*cards));
}

void Communicator::OnToggle(const rooms::RoomEvent& event) {
  Log::Info("Event: Player Toggle!");
  const std::optional<ToggleData> toggle = ServerPayload<ToggleData>(event);
  if (!toggle) return;
  KM3MPConsole::Out(fmt::format("PLAYER INDEX: {}", toggle->PlayerIndex));
  gameController->OnServerTogglePlayerListener(_localPlayerIndex, toggle->PlayerIndex,
                                               toggle->AllPlayerScores);
}

void Communicator::ExecuteMove(const std::string& text) {
  const std::optional<MoveData> move = Parse<MoveData>(text);
  if (!move) return KM3MPConsole::Out("Exception happed: ");
  KM3MPConsole::Out(fmt::format("PlayerID: {} cardIDX: {}", move->PlayerIndex, move->CardIndex));
  // A timed-out turn needs no card, so the record is looked at only for real moves.
  if (move->CardIndex != kTimedOutCardIndex) {
    KM3MPConsole::Out(fmt::format("ROW: {}, COL: {}", move->BoardRow, move->BoardCol));
    // The card is checked and traced here, but the controller is given just its index and the
    // board position.
    const std::optional<rules::Card> card = move->Card ? move->Card->ToCard() : std::nullopt;
    if (!card) return Log::Error("MOVE not applied: it names no card");
    KM3MPConsole::Out(
        fmt::format("CARD_TYPE: {}, CARD_VALUE: {}", SuitName(*card), move->Card->KelvorCardValue));
  }
  gameController->OnServerAIPlayedListener(_localPlayerIndex, move->PlayerIndex, move->CardIndex,
                                           move->BoardRow, move->BoardCol, kMoveWait);
}

void Communicator::OnForceKick() {
  // A kick counts only until the deal is accepted. It closes the connection and nothing more; the
  // way to the lobby is then taken by LateChekGameStart, which finds the deal still missing.
  if (cardDistributionDone) return;
  ShowToast("Sorry you are disconnected by the server!");
  Log::Info("Event: Kick event received!");
  Client().Disconnect();
}

void Communicator::OnHalt(const rooms::RoomEvent& event) {
  const std::optional<HaltData> halt = ServerPayload<HaltData>(event);
  // A payload that does not parse or a halt that the controller refuses leaves the flag false and
  // the connection open.
  isHalted = halt && gameController->OnServerHaltGameListner(_localPlayerIndex, halt->disconnectedPlayerIdx,
                                                             halt->playerScores);
  if (isHalted) Client().Disconnect();
}

void Communicator::OnGameEnd(const rooms::RoomEvent& event) {
  const std::optional<GameEnd> end = ServerPayload<GameEnd>(event);
  // True as soon as the controller accepts the end, which may be earlier than the result appears,
  // since the event can wait in its queue.
  isGameEnd = end && gameController->OnServerGameEndListener(end->playerScores);
  if (!isGameEnd) return;
  Client().Disconnect();
  if (Client().IsMaster()) KM3MPAnalytics::MatchComplete();
}

void Communicator::OnMemberLeft(const rooms::Member& member) {
  Log::Info("{} has left the room", member.nickname);
}

void Communicator::OnDisconnected(rooms::DisconnectCause cause) {
  // Disconnects made by this client come back here as well. They must not close the game, because
  // the code that asked for them deals with the exit or leaves a result on screen.
  if (cause == rooms::DisconnectCause::ByClient) return Log::Info("Disconnected from server by client logic");
  ShowToast("Connection Failed!");
  // After a halt or an accepted end the result has to stay visible, so a lost connection shows the
  // toast but does not close the game.
  if (!isHalted && !isGameEnd && GameManager::instance()->CurrentGame()) GameManager::instance()->CloseGame();
}

void Communicator::LateChekGameStart() {
  // Runs once, 10 s after the start. An accepted deal makes it do nothing.
  if (cardDistributionDone) return;
  Client().Disconnect();
  ShowToast("Connection Error!");
  Delay(kExitDelay, [this] { DelayExit(); });
}

// With no game open the lobby is on its way already.
void Communicator::DelayExit() {
  if (GameManager::instance()->CurrentGame()) GameManager::instance()->GoToLobby();
}

void Communicator::OnAppPause(bool paused) {
  if (isGameEnd) return;
  Xebug::Trace(fmt::format("OnApplicationPause! {}", TrueOrFalse(paused)));
  isPaused = paused;
  // Coming back from a pause only updates the flag. The disconnect and the delayed exit begun by
  // the pause are not undone.
  if (!paused) return;
  Client().Disconnect();
  DurvKit::Utility::ToastNotification::instance()->Show("Application was paused!", true, kPauseNoticeSeconds);
  Delay(kExitDelay, [this] { DelayExit(); });
}

void Communicator::OnAppFocus(bool focused) {
  if (isGameEnd) return;
  Xebug::Trace(fmt::format("OnApplicationFocus! {}", TrueOrFalse(isPaused)));
  isPaused = !focused;
}

void Communicator::OnDestroy() {
  Client().Disconnect();
  Log::Info("Disconnected");
}

}  // namespace kelvor::KelvorMatch3MP
