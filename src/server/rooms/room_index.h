// The joinable rooms, filed under everything a random join can ask for, so that a search looks only at the
// rooms filed under what it asks, and not at every open room.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rooms/wire/messages.h"

namespace kelvor::server {

class RoomIndex {
 public:
  using Id = std::uint64_t;  // Counts up, so the lowest is the oldest.

  struct Search {
    std::optional<Id> found;
    // False when the search gave up at its bound before it had looked at every room that might match.
    bool complete = true;
    // The work it did: one for each list asked, for each place it sought in one and for each room it passed.
    std::size_t steps = 0;
  };

  // Files the room under the version of its members, its plugin (empty: none), its size and each of its
  // listed properties that is set, or files it anew when `listed` is not what it was filed under.
  void File(Id id, const std::string& version, const std::string& plugin, int maxPlayers,
            const rooms::Properties& listed);
  void Remove(Id id);

  // The oldest room filed under `version` and the plugin the wish asks for (any, when it names none) that has
  // the size it asks for, if any, and every property it expects among its listed ones. It takes at most
  // `maxSteps` steps, and finds nothing when it would need more.
  Search Find(const std::string& version, const rooms::wire::JoinRandom& wish, std::size_t maxSteps) const;

 private:
  static constexpr int kAnySize = 0;
  using Property = std::pair<std::string, std::string>;
  struct Term {
    std::string version;
    std::string plugin;
    int maxPlayers = kAnySize;
    std::optional<Property> property;  // None: every room of that version, plugin and size.

    bool operator<(const Term& other) const {
      return std::tie(version, plugin, maxPlayers, property) <
             std::tie(other.version, other.plugin, other.maxPlayers, other.property);
    }
  };
  // Each room of a term, in order of age. No set is empty.
  using Postings = std::map<Term, std::set<Id>>;

  Search FindAmong(const std::string& version, const std::string& plugin, const rooms::wire::JoinRandom& wish,
                   std::size_t maxSteps) const;
  const std::set<Id>* PostingOf(Term term) const;
  bool IsFiledUnder(Id id, const rooms::Properties& listed) const;

  Postings postings;
  // Each room's terms: for its own size and then for any size, the term of all rooms and one for each
  // property.
  std::unordered_map<Id, std::vector<Postings::iterator>> filed;
  // How many rooms are filed under each plugin, for a search that names none.
  std::map<std::string, std::size_t> plugins;
};

}  // namespace kelvor::server
