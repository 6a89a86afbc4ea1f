/*
 * Groups client addresses by their leading bits and keeps one shared entry for each group in use.
 * GroupOf makes the key, and Join returns a Member that counts towards the entry until it leaves.
 * An entry goes once nobody holds it and its state has settled, either in Release or later in
 * Sweep.
 */
#include "server/rooms/address_groups.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace kelvor::server {
namespace {

// How often the entries that nobody holds and that have settled are looked for.
constexpr std::uint64_t kSweepEvery = 1024;

constexpr std::array<std::uint8_t, 12> kMappedV4Prefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// Keeps the first `prefix` bits and leaves the rest zero. For 20 bits, two bytes are copied and
// the third is masked with 0xf0, so 77 becomes 64.
GroupKey Cut(std::uint8_t family, std::span<const std::uint8_t> address, int prefix) {
  GroupKey key{.family = family};
  const int bits = std::clamp(prefix, 0, static_cast<int>(address.size() * 8));
  const std::size_t whole = static_cast<std::size_t>(bits / 8);
  std::copy_n(address.begin(), whole, key.bits.begin());
  // Skipped for whole bytes, since a full prefix makes `whole` the address's size and there is no
  // such byte to read.
  if (bits % 8 != 0) key.bits[whole] = address[whole] & static_cast<std::uint8_t>(0xff << (8 - bits % 8));
  return key;
}

}  // namespace

GroupKey GroupOf(std::span<const std::uint8_t> address, const GroupPrefixes& prefixes) {
  if (address.size() == 4) return Cut(4, address, prefixes.v4);
  // Addresses of any other length share the one default key.
  if (address.size() != 16) return {};
  // An IPv4 client seen through an IPv6 socket gets the same group as over IPv4.
  if (std::equal(kMappedV4Prefix.begin(), kMappedV4Prefix.end(), address.begin()))
    return Cut(4, address.subspan(12), prefixes.v4);
  return Cut(6, address, prefixes.v6);
}

std::size_t AddressGroups::KeyHash::operator()(const GroupKey& key) const {
  const std::string_view bytes(reinterpret_cast<const char*>(key.bits.data()), key.bits.size());
  return std::hash<std::string_view>()(bytes) ^ key.family;
}

AddressGroups::Member& AddressGroups::Member::operator=(Member&& other) noexcept {
  if (this == &other) return *this;
  // Gives up the old entry first, or its count would never fall.
  Leave();
  groups = std::exchange(other.groups, nullptr);
  entry = std::exchange(other.entry, nullptr);
  return *this;
}

const GroupKey& AddressGroups::Member::Key() const {
  static const GroupKey none;
  return entry ? entry->first : none;
}

void AddressGroups::Member::Leave() {
  if (!entry) return;
  // Clears the pointer before the release, so leaving twice counts once.
  groups->Release(*std::exchange(entry, nullptr));
  groups = nullptr;
}

AddressGroups::Member AddressGroups::Join(const GroupKey& key, Time now) {
  Advance(now);
  // Runs on every 1024th join, before the new entry exists: with no members yet, it could be swept
  // itself.
  if (++joined % kSweepEvery == 0) Sweep();
  Member member;
  member.groups = this;
  member.entry = &*table.try_emplace(key).first;
  ++member.entry->second.members;
  return member;
}

void AddressGroups::Release(Table::value_type& entry) {
  if (--entry.second.members == 0 && entry.second.group.IsSettled(lastNow)) table.erase(entry.first);
}

// Finds the entries that had not settled when their last member left, which Release therefore
// kept.
void AddressGroups::Sweep() {
  std::erase_if(table, [this](const auto& entry) {
    return entry.second.members == 0 && entry.second.group.IsSettled(lastNow);
  });
}

}  // namespace kelvor::server
