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

// Leaps through the rooms of every term asked, the shortest list first: each step skips to the next room that
// the term holds, so the rooms looked at are those that hold at least the terms seen so far.
std::optional<RoomIndex::Id> RoomIndex::Find(const std::string& version,
                                             const rooms::wire::JoinRandom& wish) const {
  std::vector<const std::set<Id>*> lists;
  if (wish.expect.empty()) lists.push_back(PostingOf({version, wish.maxPlayers}));
  for (const auto& [key, value] : wish.expect)
    lists.push_back(PostingOf({version, wish.maxPlayers, {{key, value}}}));
  if (std::ranges::count(lists, nullptr) > 0) return std::nullopt;
  std::ranges::sort(lists, {}, [](const std::set<Id>* list) { return list->size(); });

  Id candidate = 0;
  std::size_t holding = 0;  // How many lists in a row hold the candidate.
  for (std::size_t i = 0;; i = (i + 1) % lists.size()) {
    const auto next = lists[i]->lower_bound(candidate);
    if (next == lists[i]->end()) return std::nullopt;
    if (*next != candidate) {
      candidate = *next;
      holding = 0;
    }
    if (++holding == lists.size()) return candidate;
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
