/*
 * On waking, deals one avatar and name index per slot, then builds one widget per slot to show
 * them. Seat numbers tie everything together: the same index finds a slot, its dealt profile and
 * its widget, so the three lists must keep the same order. Later score calls change only the
 * widgets.
 */
#include "cardkit/profiles/profile_loader.h"

#include <charconv>
#include <numeric>
#include <stdexcept>

#include "cardkit/cards/util.h"
#include "platform/engine/core/log.h"

namespace kelvor {
namespace {

int Cycle(const std::vector<int>& list, int position) {
  if (list.empty()) throw std::out_of_range("Seats need an avatar, and a name of each avatar's gender");
  // Wraps around: in a list of 4, position 5 gives entry 1.
  return list[position % std::ssize(list)];
}

}  // namespace

void ProfileLoader::OnWake() {
  BecomeInstance();
  MakeProfiles(static_cast<int>(ProfileSlots.size()));
  // Must follow MakeProfiles, as the pictures and names are read from the dealt profiles.
  LoadAllProfiles();
}

std::vector<int> ProfileLoader::ShuffledNames(bool male) const {
  std::vector<int> names;
  for (int i = 0; i < std::ssize(AllNames); ++i) {
    if (AllNames[i].isMale == male) names.push_back(i);
  }
  Util::Shuffle(names);
  return names;
}

void ProfileLoader::MakeProfiles(int count) {
  // A later call deals anew for the getters; widgets already built keep their old picture and
  // name.
  allProfiles.clear();
  std::vector<int> avatars(AllAvatars.size());
  std::iota(avatars.begin(), avatars.end(), 0);
  Util::Shuffle(avatars);
  const std::vector<int> maleNames = ShuffledNames(true);
  const std::vector<int> femaleNames = ShuffledNames(false);
  const int maleStart = Use<Random>().Range(0, static_cast<int>(maleNames.size()));
  const int femaleStart = Use<Random>().Range(0, static_cast<int>(femaleNames.size()));

  for (int seat = 0; seat < count; ++seat) {
    const int avatar = Cycle(avatars, seat);
    // Seats of one gender get different name entries as long as the seats do not outnumber that
    // gender's names. With 5 male names and maleStart 3, seat 4 takes entry 7 % 5 = 2.
    const int name = AllAvatars[avatar].isMale ? Cycle(maleNames, seat + maleStart)
                                               : Cycle(femaleNames, seat + femaleStart);
    allProfiles.push_back({avatar, name});
  }
}

void ProfileLoader::LoadAllProfiles() {
  for (int seat = 0; seat < std::ssize(ProfileSlots); ++seat) {
    const UIProfileSlot& slot = ProfileSlots[seat];
    const Ref<AvatarUI> widget = slot.slotPosition->Instantiate(AvatarPrefab).GetInChildren<AvatarUI>();
    if (slot.ShowProfilePic) {
      widget->AvatarImage->sprite = GetProfilePicByIndex(seat);
    } else {
      widget->HideProfilePic();
    }
    widget->AvatarName->SetText(slot.ShowName ? GetNameByIndex(seat) : "");
    if (slot.ShowScore) {
      widget->SetScoreboxView(slot.profileViewOption);
      widget->ScoreText->SetText("----");
    } else {
      widget->HideScorePanel();
    }
    allAvatarUIs.push_back(widget);
  }
}

void ProfileLoader::UpdateScore(int playerIndex, int score) {
  allAvatarUIs.at(playerIndex)->ScoreText->SetText(std::to_string(score));
}

void ProfileLoader::AddToScore(int pIndex, int scoreToAdd) {
  Text& text = *allAvatarUIs.at(pIndex)->ScoreText;
  const std::string& digits = text.GetText();
  std::int16_t shown = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), shown);
  // The whole text must be a number that fits 16 bits. The starting "----" fails, so a seat needs
  // UpdateScore before its first AddToScore.
  if (error != std::errc{} || end != digits.data() + digits.size())
    return Log::Error("Cannot convert score from ui.");
  UpdateScore(pIndex, shown + scoreToAdd);
  // Restarts whatever the template plays when the text appears.
  text.node().SetActive(false).SetActive(true);
}

}  // namespace kelvor
