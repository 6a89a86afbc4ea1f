/*
 * Builds a bot's name and picture address from one choice of gender. Names and picture numbers
 * handed out are remembered in _players and _imageIndex, which Take consults to avoid repeats for
 * as long as it can.
 */
#include "cardkit/profiles/bot_profile_mp.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "platform/engine/values/random.h"

namespace kelvor {
namespace {

constexpr float kMaleShare = 0.7f;
constexpr int kMalePictures = 82;
constexpr int kFemalePictures = 51;

// One that is not yet taken, if any is left.
template <class T>
T Take(const std::vector<T>& candidates, std::vector<T>& taken) {
  std::vector<T> free = candidates;
  std::erase_if(free, [&](const T& candidate) { return std::ranges::find(taken, candidate) != taken.end(); });
  // With all candidates taken, a repeat is returned and not recorded again.
  if (free.empty()) return Use<Random>().Pick(candidates);
  return taken.emplace_back(Use<Random>().Pick(free));
}

}  // namespace

std::vector<std::string> BotProfileMP::NamesOf(bool male) const {
  std::vector<std::string> names;
  for (const UINameSlot& slot : AllNames) {
    if (slot.isMale == male) names.push_back(slot.name);
  }
  return names;
}

std::pair<std::string, std::string> BotProfileMP::GetRandomProfileMP() {
  bool male = Use<Random>().Between(0, 1) < kMaleShare || _girlPresent;
  // A gender without names gives way to the other, which can outweigh _girlPresent.
  if (NamesOf(male).empty()) male = !male;
  _girlPresent |= !male;

  const std::vector<std::string> names = NamesOf(male);
  std::string name = names.empty() ? "Player" : Take(names, _players);
  // Males draw from 1 to 82 and females from 1 to 51, but both share one taken list: a male 12
  // also bars a female 12 while other numbers are free.
  std::vector<int> numbers(male ? kMalePictures : kFemalePictures);
  std::iota(numbers.begin(), numbers.end(), 1);
  return {std::move(name), fmt::format("{0}/{1}/{1}_image_{2}.jpg", pictureStore, male ? "male" : "female",
                                       Take(numbers, _imageIndex))};
}

}  // namespace kelvor
