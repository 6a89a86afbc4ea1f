#include "server/rooms/room_index.h"

#include <algorithm>

namespace kelvor::server {

void RoomIndex::File(Id id, const std::string& version, int maxPlayers, const rooms::Properties& listed) {
  if (IsFiledUnder(id, listed)) return;
  Remove(id);
  std::vector<Postings::iterator>& terms = filed[id];
  terms.reserve(2 * (1 + listed.size()));
  const auto add = [&](int size, std::optional<Property> property) {
    const auto term = postings.try_emplace(Term{version, size, std::move(property)}).first;
    term->second.insert(id);
    terms.push_back(term);
  };
  for (const int size : {maxPlayers, kAnySize}) {
    add(size, std::nullopt);
    for (const auto& [key, value] : listed) add(size, Property{key, value});
  }
}

void RoomIndex::Remove(Id id) {
  const auto found = filed.find(id);
  if (found == filed.end()) return;
  for (const Postings::iterator term : found->second) {
    term->second.erase(id);
    if (term->second.empty()) postings.erase(term);
  }
  filed.erase(found);
}

namespace {

// Where a search stands in one list of rooms. Lists that interleave are walked more often than leapt, so it
// steps a few times before it searches from the top.
struct Cursor {
  const std::set<RoomIndex::Id>* list;
  std::set<RoomIndex::Id>::const_iterator at;

  // False when no room at or after `id` is left.
  bool SeekTo(RoomIndex::Id id) {
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps && at != list->end() && *at < id; ++step) ++at;
    if (at != list->end() && *at < id) at = list->lower_bound(id);
    return at != list->end();
  }
};

}  // namespace

// Leaps through the rooms of every term asked, the shortest list first: each step skips to the next room that
// the term holds, so the rooms looked at are those that hold at least the terms seen so far.
std::optional<RoomIndex::Id> RoomIndex::Find(const std::string& version,
                                             const rooms::wire::JoinRandom& wish) const {
  std::vector<Cursor> cursors;
  const auto ask = [&](Term term) {
    const std::set<Id>* list = PostingOf(std::move(term));
    if (list) cursors.push_back({list, list->begin()});
    return list != nullptr;
  };
  if (wish.expect.empty() && !ask({version, wish.maxPlayers})) return std::nullopt;
  for (const auto& [key, value] : wish.expect) {
    if (!ask({version, wish.maxPlayers, {{key, value}}})) return std::nullopt;
  }
  std::ranges::sort(cursors, {}, [](const Cursor& cursor) { return cursor.list->size(); });

  Id candidate = 0;
  std::size_t holding = 0;  // How many lists in a row hold the candidate.
  for (std::size_t i = 0;; i = (i + 1) % cursors.size()) {
    if (!cursors[i].SeekTo(candidate)) return std::nullopt;
    if (*cursors[i].at != candidate) {
      candidate = *cursors[i].at;
      holding = 0;
    }
    if (++holding == cursors.size()) return candidate;
  }
}

const std::set<RoomIndex::Id>* RoomIndex::PostingOf(Term term) const {
  const auto found = postings.find(term);
  return found == postings.end() ? nullptr : &found->second;
}

bool RoomIndex::IsFiledUnder(Id id, const rooms::Properties& listed) const {
  const auto found = filed.find(id);
  if (found == filed.end() || found->second.size() != 2 * (1 + listed.size())) return false;
  auto term = found->second.begin() + 1;
  return std::ranges::all_of(listed, [&](const auto& entry) {
    const Property& property = *(*term++)->first.property;
    return property.first == entry.first && property.second == entry.second;
  });
}

}  // namespace kelvor::server
