/*
 * Turns each frame of a connection into a request that is served or refused, and keeps the rooms,
 * the search index and the timers in step with what it changed. Receive charges the sender,
 * decodes, hands the message to the Serve for its type, refiles the sender's room, and charges
 * again for bytes sent and search steps. Refile settles a room's deadline, its offer and its place
 * in the index, so a change to a room has to end there. Advance does the same for times that come
 * without a frame.
 */
#include "server/rooms/room_service.h"

#include <algorithm>

namespace kelvor::server {
namespace {

namespace wire = rooms::wire;

constexpr Time kFrameInterval = Time(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr char kTooManyFrames[] = "too many frames";
constexpr char kNotInRoom[] = "not in a room";
constexpr char kInRoom[] = "already in a room";
constexpr char kTooManyProperties[] = "too many or too long properties";

// Cuts without splitting a UTF-8 character, by stepping back while the first byte left out is a
// continuation byte. "aé" is the bytes 61 C3 A9, so a bound of 2 lands on A9, steps back to C3 and
// keeps "a". When the whole text fits, text[size] is the terminating null and nothing is cut.
std::string CutAtCharacter(const std::string& text, std::size_t maxBytes) {
  std::size_t size = std::min(text.size(), maxBytes);
  while (size > 0 && (text[size] & 0xC0) == 0x80) --size;
  return text.substr(0, size);
}

bool IsListWithinBounds(const std::vector<std::string>& keys) {
  std::size_t bytes = 0;
  for (const std::string& key : keys) bytes += key.size();
  return keys.size() <= kMaxProperties && bytes <= kMaxPropertyBytes;
}

}  // namespace

RoomService::RoomService(PluginFactory plugins, std::size_t maxConnections, Record::Sink record,
                         std::size_t maxPerAddress)
    : plugins(std::move(plugins)),
      outlet{.record = Record(std::move(record))},
      maxConnections(maxConnections),
      maxPerAddress(maxPerAddress) {}

void RoomService::Open(Peer& peer, const GroupKey& group, std::string_view address, Time now) {
  clock = std::max(clock, now);
  std::string label = "#" + std::to_string(++lastConnection) + " " + std::string(address);
  AddressGroups::Member member = groups.Join(group, now);
  const char* refusal = connections.size() >= maxConnections ? "the server is full"
                        : member->rooms >= maxPerAddress     ? "too many connections from its address"
                                                             : nullptr;
  if (refusal) {
    outlet.record.Write("closed " + label + ": " + refusal, now);
    return peer.Close(refusal);
  }
  // `rooms` counts the group's open connections here, and Closed takes this one off again. A
  // refused peer is neither entered nor counted, so a later Closed for it does nothing.
  ++member->rooms;
  Connection& connection = connections[&peer];
  connection = {.peer = &peer,
                .number = lastConnection,
                .label = std::move(label),
                .group = std::move(member),
                .openedAt = now,
                .rateClock = now};
  // Numbers only go up, so the first entry has waited longest. The pointer stays good because an
  // unordered_map does not move its elements when it grows.
  awaitingHello[connection.number] = &connection;
}

void RoomService::CountFrames(Peer& peer, std::size_t frames, Time now) {
  clock = std::max(clock, now);
  if (const auto found = connections.find(&peer); found != connections.end())
    ChargeFrames(found->second, frames, now);
}

void RoomService::Receive(Peer& peer, std::string_view frame, Time now) {
  clock = std::max(clock, now);
  const auto found = connections.find(&peer);
  if (found == connections.end()) return;
  Connection& from = found->second;
  // Charged before decoding, so a frame that turns out to be no message still costs. One shorter
  // than kReceivedBytesPerFrame counts as one frame, one of two and a half times that as three.
  if (!ChargeFrames(from, 1 + frame.size() / kReceivedBytesPerFrame, now)) return;

  const std::optional<wire::Request> request = wire::DecodeRequest(frame);
  if (!request) return Expel(from, "not a message", now);
  if (!from.greeted && !std::holds_alternative<wire::Hello>(*request))
    return Expel(from, "hello comes first", now);
  const std::uint64_t sentBefore = outlet.sentBytes;
  // Only a random join sets it; without this, the next request of another kind would pay for that
  // search again.
  searchSteps = 0;
  std::visit(
      [&](const auto& message) {
        if (const Refusal reason = Serve(from, message, now)) {
          outlet.record.Write("refused " + from.label + ": " + std::string(message.kOp) + ": " + reason, now);
          peer.Send(wire::Encode(wire::Refused{std::string(message.kOp), reason}));
        }
      },
      *request);
  if (from.room) Refile(*from.room);
  // What the room sent for it, to every member, is the sender's to pay, and so is the search it made.
  const std::uint64_t sent = outlet.sentBytes - sentBefore;
  // Multiplied before it is divided, so that less than a frame's worth still costs: half of
  // kSentBytesPerFrame costs half an interval. After a false the connection is erased, and `from`
  // must not be touched again.
  if (!Charge(from,
              Time(static_cast<Time::rep>(sent) * kFrameInterval.count() / Time::rep{kSentBytesPerFrame}),
              "makes the server send too much", now)) {
    return;
  }
  Charge(from,
         Time(static_cast<Time::rep>(searchSteps) * kFrameInterval.count() / Time::rep{kSearchStepsPerFrame}),
         kTooManyFrames, now);
}

void RoomService::Dropped(Peer& peer, std::string_view reason, Time now) {
  clock = std::max(clock, now);
  const auto found = connections.find(&peer);
  if (found == connections.end()) return;
  outlet.record.Write("closed " + found->second.label + ": " + std::string(reason), now);
  Closed(peer);
}

void RoomService::Closed(Peer& peer) {
  const auto found = connections.find(&peer);
  if (found == connections.end()) return;
  // LeaveRoom needs the connection whole: it may blame it for spoiling the match, and takes its
  // pointer out of the room's members. So the entry is erased last.
  if (found->second.room) LeaveRoom(found->second);
  awaitingHello.erase(found->second.number);
  --found->second.group->rooms;
  connections.erase(found);
}

std::optional<Time> RoomService::NextDeadline() const {
  std::optional<Time> next;
  if (!awaitingHello.empty()) next = awaitingHello.begin()->second->openedAt + kHelloTimeout;
  if (!deadlines.empty()) next = std::min(next.value_or(Time::max()), deadlines.begin()->first);
  if (!reviews.empty()) next = std::min(next.value_or(Time::max()), reviews.begin()->first);
  if (const std::optional<Time> summary = outlet.record.NextDeadline())
    next = std::min(next.value_or(Time::max()), *summary);
  return next;
}

void RoomService::Advance(Time now) {
  clock = std::max(clock, now);
  groups.Advance(now);
  while (!awaitingHello.empty() && awaitingHello.begin()->second->openedAt + kHelloTimeout <= now) {
    Expel(*awaitingHello.begin()->second, "no hello", now);
  }
  // Refile replaces the entry only when the room's deadline has changed, so OnDeadline has to
  // leave the room with a different deadline, or none, for this loop to get on.
  while (!deadlines.empty() && deadlines.begin()->first <= now) {
    const RoomId id = deadlines.begin()->second;
    rooms.at(id).room->OnDeadline(now);
    Refile(id);
  }
  while (!reviews.empty() && reviews.begin()->first <= now) {
    const RoomId id = reviews.begin()->second;
    // The entry and the room's copy of it go together. Review enters only times later than
    // `clock`, so what it adds is not due in this loop.
    reviews.erase(reviews.begin());
    rooms.at(id).review.reset();
    Refile(id);
  }
  outlet.record.Advance(now);
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::Hello& hello, Time) {
  if (from.greeted) return "hello was said already";
  if (hello.version.size() > kMaxVersionBytes) return "the version is too long";
  from.greeted = true;
  from.version = hello.version;
  from.nickname = CutAtCharacter(hello.nickname, kMaxNicknameBytes);
  awaitingHello.erase(from.number);
  from.peer->Send(wire::Encode(wire::Welcome{}));
  return nullptr;
}

// The lobby lists nothing, so being in it is only the client's to remember.
RoomService::Refusal RoomService::Serve(Connection& from, const wire::JoinLobby&, Time) {
  if (from.room) return kInRoom;
  from.peer->Send(wire::Encode(wire::JoinedLobby{}));
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::LeaveLobby&, Time) {
  from.peer->Send(wire::Encode(wire::LeftLobby{}));
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::JoinRandom& wish, Time now) {
  if (from.room) return kInRoom;
  if (!AreWithinBounds(wish.expect)) return kTooManyProperties;
  const RoomIndex::Search search = joinable.Find(from.version, wish, kMaxSearchSteps);
  searchSteps = search.steps;
  if (!search.found) {
    // Remembered for Create, which offers a room to searches only after such a failure. A search
    // that gave up at its bound counts too.
    if (wish.plugin && !wish.plugin->empty()) {
      from.fruitlessSearch = now;
      from.searchedPlugin = *wish.plugin;
    }
    return search.complete ? "no room matches" : "no room matches among those it looked at";
  }
  Enter(from, *search.found);
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::Create& options, Time now) {
  if (from.room) return kInRoom;
  if (options.maxPlayers < 1 || options.maxPlayers > kMaxRoomSize) return "maxPlayers is out of range";
  if (!AreWithinBounds(options.properties) || !IsListWithinBounds(options.listed)) return kTooManyProperties;
  // The room comes first because the factory is given it. Its number is only foretold here:
  // `lastRoom` moves on once the plugin is made, so a refusal uses up none.
  auto room = std::make_unique<Room>("room-" + std::to_string(lastRoom + 1), options, outlet);
  if (!options.plugin.empty()) {
    std::unique_ptr<Plugin> plugin = plugins ? plugins(options.plugin, *room) : nullptr;
    if (!plugin) return "no such plugin for a room of this size";
    room->SetPlugin(std::move(plugin));
  }
  HostedRoom& hosted = rooms[++lastRoom] = {std::move(room), from.version, options.plugin};
  if (!options.plugin.empty()) {
    // Made as the game makes it, after a search of its own found nothing; and one search makes one room.
    const std::optional<Time> searched = std::exchange(from.fruitlessSearch, std::nullopt);
    // The search is used up even when it does not fit. After a search for plugin A, making a room
    // for plugin B gets no offer, and neither does a room for A made next, unless another search
    // fails first.
    const bool afterSearch =
        searched && from.searchedPlugin == options.plugin && now - *searched <= kFreshSearch;
    hosted.maker = from.group.Again();
    hosted.madeAt = now;
    // A room that follows no such search is neither offered nor held, so random joins do not find
    // it.
    if (afterSearch && hosted.maker->match.MayOffer(now)) {
      Offer(lastRoom, hosted);
    } else if (afterSearch) {
      hosted.held = true;
      hosted.maker->match.held.insert(lastRoom);
    }
  }
  // Enter leaves the refiling to Receive, once the maker is inside; refiled while still empty, the
  // room would be erased.
  Enter(from, lastRoom);
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::Leave&, Time) {
  if (!from.room) return kNotInRoom;
  LeaveRoom(from);
  from.peer->Send(wire::Encode(wire::Left{}));
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::SetRoom& change, Time) {
  if (!from.room) return kNotInRoom;
  return RoomOf(from)->Change(change) ? nullptr : kTooManyProperties;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::ClaimMaster&, Time) {
  if (!from.room) return kNotInRoom;
  return RoomOf(from)->ClaimMaster(from.actor) ? nullptr : "the master cannot change now";
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::Call& call, Time) {
  if (!from.room) return kNotInRoom;
  RoomOf(from)->Call(from.actor, call);
  return nullptr;
}

RoomService::Refusal RoomService::Serve(Connection& from, const wire::Raise& event, Time now) {
  if (!from.room) return kNotInRoom;
  RoomOf(from)->Raise(from.actor, event, now);
  return nullptr;
}

Room* RoomService::RoomOf(const Connection& connection) { return rooms.at(*connection.room).room.get(); }

void RoomService::Enter(Connection& connection, RoomId id) {
  connection.room = id;
  connection.actor = RoomOf(connection)->Add(*connection.peer, connection.nickname, connection.label);
  HostedRoom& hosted = rooms.at(id);
  if (!hosted.plugin.empty()) hosted.members[connection.actor] = &connection;
}

void RoomService::LeaveRoom(Connection& connection) {
  HostedRoom& hosted = rooms.at(*connection.room);
  if (!hosted.plugin.empty()) {
    // Judged before the leaver is removed, so a size above 1 means that someone is left waiting.
    // With two inside, the first to go spoils the room and the last leaves freely.
    if (!hosted.spoiled && hosted.room->AwaitsStart() && hosted.room->Members().size() > 1)
      Spoil(hosted, connection, "left its room of the match before the start, with others inside");
    hosted.members.erase(connection.actor);
  }
  RoomOf(connection)->Remove(connection.actor);
  // May erase the room, so `hosted` must not be used after it.
  Refile(*connection.room);
  connection.room.reset();
}

void RoomService::Refile(RoomId id) {
  HostedRoom& hosted = rooms.at(id);
  const bool empty = hosted.room->Members().empty();

  const std::optional<Time> deadline = empty ? std::nullopt : hosted.room->Deadline();
  if (deadline != hosted.deadline) {
    if (hosted.deadline) deadlines.erase({*hosted.deadline, id});
    if (deadline) deadlines.insert({*deadline, id});
    hosted.deadline = deadline;
  }
  // Comes before the filing below, which depends on `offered`. For an empty room it also clears
  // the entries in `reviews` and in the maker's standing, before the room is erased.
  if (!hosted.plugin.empty()) Review(id, hosted);
  if (!empty && hosted.room->IsJoinable() && (hosted.plugin.empty() || hosted.offered)) {
    joinable.File(id, hosted.version, hosted.plugin, hosted.room->MaxPlayers(), hosted.room->Listed());
  } else {
    joinable.Remove(id);
  }
  if (empty) rooms.erase(id);
}

void RoomService::Review(RoomId id, HostedRoom& hosted) {
  const Room& room = *hosted.room;
  const bool empty = room.Members().empty();
  if (!hosted.begun && room.HasBegun()) {
    hosted.begun = true;
    // A match with players of other groups is what honest players have, and no stranger can play alone.
    std::vector<AddressGroups::Member*> groupsIn;
    for (const auto& member : hosted.members) {
      AddressGroups::Member& group = member.second->group;
      if (std::ranges::none_of(groupsIn, [&](auto* seen) { return seen->Key() == group.Key(); }))
        groupsIn.push_back(&group);
    }
    // A group counts once, however many players it has inside: four players from two groups move
    // two standings, four from one group move none.
    if (groupsIn.size() > 1) {
      for (AddressGroups::Member* group : groupsIn) {
        (*group)->match.debt.Add(-1, kMostDebt, clock);
        (*group)->match.credit.Add(1, kMostCredit, clock);
      }
    }
  }
  const bool awaitsStart = !empty && room.AwaitsStart();
  const bool full = std::ssize(room.Members()) >= room.MaxPlayers() && awaitsStart;
  // One that its master has closed, as the game does when it seats a bot, waits for nobody, and is not
  // offered again.
  const bool closed = awaitsStart && !full && !room.IsJoinable();
  // Players behind one address fill each other's rooms at once, so only a room still waiting for a player
  // counts against its group.
  if (hosted.held && (!awaitsStart || full || closed || clock >= hosted.madeAt + kOfferTime)) {
    hosted.held = false;
    hosted.maker->match.held.erase(id);
  }
  // Set by Offer and not restored, so a room that fills and then loses a player may stay offered
  // without taking up a place again.
  if (hosted.waiting && (!awaitsStart || full || closed)) {
    hosted.waiting = false;
    --hosted.maker->match.waiting;
    // A crowd behind one address fills its own rooms, and then its next room takes the place. A room that
    // others fill frees none, so a stranger's rooms that catch players never make way for more of them.
    const auto ofMakersGroup = [&](const auto& member) {
      return member.second->group.Key() == hosted.maker.Key();
    };
    // In a full room of two, a maker joined by a player of its own group counts 2 and lets the
    // next held room be offered; a maker joined by a stranger counts 1 and does not. A room that
    // stops waiting without being full frees its place whoever is inside.
    if (!full || std::ranges::count_if(hosted.members, ofMakersGroup) > 1) OfferHeld(hosted.maker->match);
  }
  if (hosted.offered && (!awaitsStart || closed || clock >= hosted.madeAt + kOfferTime)) Withdraw(id, hosted);

  // Keeps the time it was first seen full through later reviews, and forgets it once a player
  // leaves or the match starts.
  hosted.fullSince = full ? hosted.fullSince.value_or(clock) : std::optional<Time>();
  if (full && !hosted.spoiled && clock >= *hosted.fullSince + kStartTime) {
    if (const auto master = hosted.members.find(room.Master()); master != hosted.members.end())
      Spoil(hosted, *master->second, "kept its full room of the match from starting");
  }

  // Worked out last, since the steps above may have ended the offer. A held room gets no time for
  // its age here; OfferHeld looks at that when its turn comes.
  std::optional<Time> review;
  if (hosted.offered) review = hosted.madeAt + kOfferTime;
  if (hosted.fullSince && !hosted.spoiled)
    review = std::min(review.value_or(Time::max()), *hosted.fullSince + kStartTime);
  // A time already past would come round again at once; whatever was due has been done.
  if (empty || (review && *review <= clock)) review.reset();
  if (review != hosted.review) {
    if (hosted.review) reviews.erase({*hosted.review, id});
    if (review) reviews.insert({*review, id});
    hosted.review = review;
  }
}

void RoomService::Spoil(HostedRoom& hosted, Connection& by, std::string_view how) {
  hosted.spoiled = true;
  MatchStanding& standing = by.group->match;
  standing.debt.Add(1, kMostDebt, clock);
  outlet.record.WriteNotable("spoiled " + by.label + ": " + std::string(how), clock);
  // Goes over a copy, since Withdraw takes ids out of `offered`. These are the rooms of the group
  // of `by`, so the spoiled room itself stays offered if another group made it.
  for (const RoomId id : std::set(standing.offered)) Withdraw(id, rooms.at(id));
}

// For good.
void RoomService::Withdraw(RoomId id, HostedRoom& hosted) {
  MatchStanding& standing = hosted.maker->match;
  hosted.offered = false;
  standing.offered.erase(id);
  if (std::exchange(hosted.waiting, false)) --standing.waiting;
  // Spoil withdraws rooms that no Refile may follow for, so the index is brought up to date here.
  joinable.Remove(id);
  OfferHeld(standing);
}

void RoomService::OfferHeld(MatchStanding& standing) {
  while (!standing.held.empty() && standing.MayOffer(clock)) {
    const RoomId id = *standing.held.begin();
    // Taken out before Refile, which can come back here through Review for the same group.
    standing.held.erase(standing.held.begin());
    HostedRoom& hosted = rooms.at(id);
    hosted.held = false;
    if (clock >= hosted.madeAt + kOfferTime) continue;  // It would only be withdrawn again at once.
    Offer(id, hosted);
    Refile(id);
  }
}

void RoomService::Offer(RoomId id, HostedRoom& hosted) {
  hosted.offered = hosted.waiting = true;
  hosted.maker->match.offered.insert(id);
  ++hosted.maker->match.waiting;
}

bool RoomService::Charge(Connection& connection, Time cost, std::string_view reason, Time now) {
  if (WithinRate(connection.rateClock, cost, (kFrameBurst + 1) * kFrameInterval, now)) return true;
  Expel(connection, reason, now);
  return false;
}

bool RoomService::ChargeFrames(Connection& connection, std::size_t frames, Time now) {
  return Charge(connection, static_cast<Time::rep>(frames) * kFrameInterval, kTooManyFrames, now);
}

void RoomService::Expel(Connection& connection, std::string_view reason, Time now) {
  outlet.record.Write("closed " + connection.label + ": " + std::string(reason), now);
  // Fetched before Closed erases the connection. Closed comes before peer.Close, so a front that
  // answers Close by calling Closed finds nothing left to do.
  Peer& peer = *connection.peer;
  Closed(peer);
  peer.Close(reason);
}

}  // namespace kelvor::server
