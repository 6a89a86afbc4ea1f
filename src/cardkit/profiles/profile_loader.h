// ProfileLoader: deals every seat a face and a name of the same gender when it wakes, and shows them.
#pragma once

#include <vector>

#include "cardkit/profiles/avatar_ui.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor {

// A seat index outside the dealt seats throws std::out_of_range.
class ProfileLoader : public Component, public SingleInstance<ProfileLoader> {
 public:
  std::vector<UIProfileSlot> ProfileSlots;
  std::vector<UIAvatarSlot> AllAvatars;
  std::vector<UINameSlot> AllNames;
  // Carries an AvatarUI.
  Template AvatarPrefab;

  const Sprite& GetProfilePicByIndex(int i) const {
    return GetSpriteInAllAvatarsByIndex(GetPictureIndexInAllAvatars(i));
  }
  const std::string& GetNameByIndex(int i) const {
    return AllNames.at(allProfiles.at(i).GetNameIndex()).name;
  }
  void MakeProfiles(int count);
  const Sprite& GetSpriteInAllAvatarsByIndex(int i) const { return AllAvatars.at(i).avatar; }
  int GetPictureIndexInAllAvatars(int i) const { return allProfiles.at(i).GetAvatarIndex(); }
  Ref<Node> GetHolderByIndex(int i) const { return ProfileSlots.at(i).slotPosition; }

  void UpdateScore(int playerIndex, int score);
  // Adds to what the seat shows, which must be a 16-bit number.
  void AddToScore(int pIndex, int scoreToAdd);
  void HideProfilePicByIndex(int i) { allAvatarUIs.at(i)->HideProfilePic(); }
  void ShowProfilePicByIndex(int i) { allAvatarUIs.at(i)->ShowProfilePic(); }
  Vec2 GetProfilePicPosByIndex(int i) const {
    return allAvatarUIs.at(i)->AvatarImage->node().LocalPosition();
  }
  Vec2 GetProfilePicWorldPosByIndex(int i) const {
    return allAvatarUIs.at(i)->AvatarImage->node().Position();
  }

 private:
  void OnWake() override;
  void LoadAllProfiles();
  std::vector<int> ShuffledNames(bool male) const;

  std::vector<ProfileUI> allProfiles;
  std::vector<Ref<AvatarUI>> allAvatarUIs;
};

}  // namespace kelvor
