/*
 * Supplies invented players from one list of 32 names. The ProfileLoader also gets local avatar
 * art, a widget template and a slot for each seat, while BotProfileMP gets the address of a
 * picture store. The flag beside a name or avatar has to agree across the lists: true marks the
 * first sixteen names and the male art, false the rest.
 */
#include "app/scenes/cards/seat_identities.h"

#include "app/configuration.h"
#include "app/theme/widgets.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

constexpr int kAvatarsOfEachGender = 8;

std::vector<UINameSlot> Names() {
  std::vector<UINameSlot> names;
  for (const char* name : {"Arlo", "Bruno", "Caleb", "Dev", "Emil", "Farid", "Hugo", "Idris", "Jonas",
                           "Kenji", "Luca", "Mateo", "Noah", "Omar", "Rafi", "Theo"}) {
    names.push_back({name, true});
  }
  for (const char* name : {"Anika", "Bea", "Clara", "Dalia", "Elin", "Freya", "Hana", "Imani", "Lena", "Mira",
                           "Noor", "Priya", "Rosa", "Sofia", "Yuki", "Zara"}) {
    names.push_back({name, false});
  }
  return names;
}

void BuildSeatWidget(Node& seat) {
  AvatarUI& widget = seat.SetName("seat widget").Add<AvatarUI>();
  widget.AvatarImage = AddAvatar(seat, "avatar", 140);
  // The rim is found by name and used unchecked, so AddAvatar has to run first and an object
  // called "rim" must exist under the seat by then.
  widget.BorderImage = seat.Find("rim")->Get<Image>();
  widget.AvatarName = AddLabel(seat, "name", "", kCaption, {220, 44});
  widget.AvatarName->node().At(0, -96);
  widget.ScoreText =
      AddLabel(AddPill(seat, "score box", {140, 60}).node(), "score", "", kCaption, {120, 50}, kGold);
  widget.SidePanelPosition = {160, 0};
  widget.TopDownPosition = {0, -156};
}

}  // namespace

ProfileLoader& AddProfileLoader(Node& root, int seats) {
  Node& node = root.AddChild("seat profiles").Sized(0, 0);
  ProfileLoader& loader = node.Add<ProfileLoader>();
  loader.AllNames = Names();
  // The art names count from 1, so the loop runs from 1 to 8 and adds 16 avatars, the two kinds in
  // turn.
  for (int i = 1; i <= kAvatarsOfEachGender; ++i) {
    loader.AllAvatars.push_back({Art("avatars/male_" + std::to_string(i)), true});
    loader.AllAvatars.push_back({Art("avatars/female_" + std::to_string(i)), false});
  }
  loader.AvatarPrefab = BuildSeatWidget;
  for (int seat = 0; seat < seats; ++seat) {
    loader.ProfileSlots.push_back(
        {node.AddChild("seat slot").SetActive(false), ProfileViewOptions::TOP_DOWN, true, true, true});
  }
  return loader;
}

BotProfileMP& AddBotProfiles(Node& root) {
  BotProfileMP& bots = root.AddChild("bot profiles").Sized(0, 0).Add<BotProfileMP>();
  bots.AllNames = Names();
  // A Configuration must already be provided when this runs, as the address is resolved at once.
  const Configuration& configuration = Use<Configuration>();
  bots.pictureStore = configuration.Resolve(configuration.botPicturesUrl);
  return bots;
}

}  // namespace kelvor::scenes
