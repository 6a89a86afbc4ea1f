#include "server/rooms/room_index.h"

#include <algorithm>
#include <bit>

namespace kelvor::server {

void RoomIndex::File(Id id, const std::string& version, const std::string& plugin, int maxPlayers,
                     const rooms::Properties& listed) {
  if (IsFiledUnder(id, listed)) return;
  Remove(id);
  ++plugins[plugin];
  std::vector<Postings::iterator>& terms = filed[id];
  terms.reserve(2 * (1 + listed.size()));
  const auto add = [&](int size, std::optional<Property> property) {
    const auto term = postings.try_emplace(Term{version, plugin, size, std::move(property)}).first;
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
  if (const auto plugin = plugins.find(found->second.front()->first.plugin); --plugin->second == 0)
    plugins.erase(plugin);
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

  // False when no room at or after `id` is left. Adds the rooms it passed to `steps`; a search from the top
  // passes as many as the list's tree is deep.
  bool SeekTo(RoomIndex::Id id, std::size_t& steps) {
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps && at != list->end() && *at < id; ++step, ++steps) ++at;
    if (at != list->end() && *at < id) {
      at = list->lower_bound(id);
      steps += std::bit_width(list->size());
    }
    return at != list->end();
  }
};

}  // namespace

RoomIndex::Search RoomIndex::Find(const std::string& version, const rooms::wire::JoinRandom& wish,
                                  std::size_t maxSteps) const {
  if (wish.plugin) return FindAmong(version, *wish.plugin, wish, maxSteps);
  // Few plugins exist, so a search for any room asks each in turn and keeps the oldest room found.
  Search search;
  for (const auto& [plugin, rooms] : plugins) {
    if (search.steps >= maxSteps) {
      search.complete = false;
      break;
    }
    const Search among = FindAmong(version, plugin, wish, maxSteps - search.steps);
    search.steps += among.steps;
    search.complete = search.complete && among.complete;
    if (among.found) search.found = std::min(search.found.value_or(among.found.value()), *among.found);
  }
  return search;
}

// Leaps through the rooms of every term asked, the shortest list first: each step skips to the next room that
// the term holds, so the rooms looked at are those that hold at least the terms seen so far. Rooms that hold
// all terms but one can make it look at every room for each term, so it stops at its bound.
RoomIndex::Search RoomIndex::FindAmong(const std::string& version, const std::string& plugin,
                                       const rooms::wire::JoinRandom& wish, std::size_t maxSteps) const {
  Search search;
  std::vector<Cursor> cursors;
  const auto ask = [&](Term term) {
    ++search.steps;
    const std::set<Id>* list = PostingOf(std::move(term));
    if (list) cursors.push_back({list, list->begin()});
    return list != nullptr;
  };
  if (wish.expect.empty() && !ask({version, plugin, wish.maxPlayers})) return search;
  for (const auto& [key, value] : wish.expect) {
    if (!ask({version, plugin, wish.maxPlayers, {{key, value}}})) return search;
  }
  std::ranges::sort(cursors, {}, [](const Cursor& cursor) { return cursor.list->size(); });

  Id candidate = 0;
  std::size_t holding = 0;  // How many lists in a row hold the candidate.
  for (std::size_t i = 0;; i = (i + 1) % cursors.size()) {
    if (search.steps >= maxSteps) {
      search.complete = false;
      return search;
    }
    ++search.steps;
    if (!cursors[i].SeekTo(candidate, search.steps)) return search;
    if (*cursors[i].at != candidate) {
      candidate = *cursors[i].at;
      holding = 0;
    }
    if (++holding == cursors.size()) {
      search.found = candidate;
      return search;
    }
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
