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

  // Files the room under the version of its members, its size and each of its listed properties that is set,
  // or files it anew when `listed` is not what it was filed under.
  void File(Id id, const std::string& version, int maxPlayers, const rooms::Properties& listed);
  void Remove(Id id);

  // The oldest room filed under `version` that has the size the wish asks for, if any, and every property it
  // expects among its listed ones.
  std::optional<Id> Find(const std::string& version, const rooms::wire::JoinRandom& wish) const;

 private:
  static constexpr int kAnySize = 0;
  using Property = std::pair<std::string, std::string>;
  struct Term {
    std::string version;
    int maxPlayers = kAnySize;
    std::optional<Property> property;  // None: every room of that version and size.

    bool operator<(const Term& other) const {
      return std::tie(version, maxPlayers, property) <
             std::tie(other.version, other.maxPlayers, other.property);
    }
  };
  // Each room of a term, in order of age. No set is empty.
  using Postings = std::map<Term, std::set<Id>>;

  const std::set<Id>* PostingOf(Term term) const;
  bool IsFiledUnder(Id id, const rooms::Properties& listed) const;

  Postings postings;
  // Each room's terms: for its own size and then for any size, the term of all rooms and one for each
  // property.
  std::unordered_map<Id, std::vector<Postings::iterator>> filed;
};

}  // namespace kelvor::server
