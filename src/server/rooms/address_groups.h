// What each group of addresses holds and spends, in one table. Players behind one address share what it may
// take, and so do the addresses of one IPv6 network: any host has a /64 of its own, and could otherwise be as
// many addresses as it likes.
//
// A connection's group is found once, when it is accepted, from the far end's address in binary: the port is
// the only thing cut from it. An HTTP connection reaches its entry through its Admission::Pass, which holds
// an AddressGroups::Member from its accepting on; a room connection through the Member that RoomService keeps
// in its Connection from Open on. An entry lives while some Member holds it, or while what it spent has not
// come back yet.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>
#include <utility>

#include "server/rooms/limits.h"
#include "server/rooms/match_standing.h"
#include "server/rooms/thread_share.h"

namespace kelvor::server {

// How many leading bits of an address make its group.
struct GroupPrefixes {
  int v4 = 32;
  int v6 = 64;
};

// The first bits of an address, with the rest cleared, and its family: 4 or 6, or 0 for a connection that
// has no address, such as one inside the process.
struct GroupKey {
  std::uint8_t family = 0;
  std::array<std::uint8_t, 16> bits{};

  bool operator==(const GroupKey&) const = default;
};

// `address` has 4 bytes or 16; an IPv4 address written as IPv6 (::ffff:a.b.c.d) is taken as the IPv4 one.
GroupKey GroupOf(std::span<const std::uint8_t> address, const GroupPrefixes& prefixes);

// An HTTP connection that was answered and waits for its next request: when descriptors run short, the
// quietest of these are the first to go.
class QuietHttp {
 public:
  using List = std::list<QuietHttp*>;  // The quietest first.

  // Closes the connection and ends its pass.
  virtual void CloseQuiet() = 0;

 protected:
  ~QuietHttp() = default;

 private:
  friend class Admission;
  List::iterator inServer, inGroup;
};

// One group's entry. Each field belongs to the part of the server that names it.
struct AddressGroup {
  // The admission of new connections.
  std::size_t http = 0;       // Its connections that are not in the rooms, quiet or not.
  QuietHttp::List quietHttp;  // Those of them that were answered and wait for their next request.
  Time connectClock{};        // Its budget of new connections.
  Time requestClock{};        // Its budget of HTTP requests.
  // The rooms.
  std::size_t rooms = 0;  // Its room connections.
  MatchStanding match;
  // The room connections' sockets.
  ThreadShare thread;           // What they take of the server's thread.
  std::size_t unreadBytes = 0;  // Their output that their far ends have not read yet.

  // Nothing it spent is still to come back at `now`: forgetting it then loses nothing.
  bool IsSettled(Time now) const {
    return connectClock <= now && requestClock <= now && thread.IsSettled(now) && unreadBytes == 0 &&
           match.IsSettled(now);
  }
};

class AddressGroups {
  struct KeyHash {
    std::size_t operator()(const GroupKey& key) const;
  };
  struct Entry {
    AddressGroup group;
    std::size_t members = 0;
  };
  using Table = std::unordered_map<GroupKey, Entry, KeyHash>;

 public:
  // What a connection holds of its group's entry. Move-only; its end lets the entry go once it has settled.
  class Member {
   public:
    Member() = default;
    Member(Member&& other) noexcept { *this = std::move(other); }
    Member& operator=(Member&& other) noexcept;
    ~Member() { Leave(); }

    explicit operator bool() const { return entry != nullptr; }
    AddressGroup& operator*() const { return entry->second.group; }
    AddressGroup* operator->() const { return &entry->second.group; }
    // That of no address when it holds none.
    const GroupKey& Key() const;
    // Another member of the same group: a room of the match holds its maker's group while it lives.
    Member Again() const;

    void Leave();

   private:
    friend AddressGroups;
    AddressGroups* groups = nullptr;
    Table::value_type* entry = nullptr;
  };

  AddressGroups() = default;
  AddressGroups(const AddressGroups&) = delete;

  // The entry of `key`, made when there is none.
  Member Join(const GroupKey& key, Time now);
  // The latest time the server knows: an entry that nobody holds is forgotten once it has settled by then.
  void Advance(Time now) { lastNow = std::max(lastNow, now); }

  std::size_t Size() const { return table.size(); }

 private:
  void Release(Table::value_type& entry);
  void Sweep();

  Table table;
  Time lastNow{};
  std::uint64_t joined = 0;
};

}  // namespace kelvor::server
