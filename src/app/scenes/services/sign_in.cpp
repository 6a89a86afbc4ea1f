/*
 * Builds the sign-in sheet, hidden at first, and gives SignInSheet its name field, suggestion text
 * and two buttons. The component sits on the layer and not on the sheet, so it stays active while
 * the sheet is hidden.
 */
#include "app/scenes/services/services.h"
#include "app/theme/widgets.h"
#include "platform/service_screens/sign_in_sheet.h"
#include "platform/ui/controls/text_field.h"

namespace kelvor::scenes {

using namespace theme;

void AddSignInSheet(Node& root) {
  constexpr int kLongestName = 24;
  // Like another app's window, it covers even the loading screen that a login puts up.
  Node& layer = AddLayer(root, "sign-in layer", SortingLayer::Advertisement, 1);
  auto& signIn = layer.Add<SignInSheet>();
  Node& sheet = AddBackground(layer).node().SetName("sign-in sheet").SetActive(false);
  sheet.Add<PointerTarget>();
  signIn.sheet = sheet;

  Node& panel = AddPanel(sheet, "sign-in panel", {900, 1060}, "SIGN IN").At(0, 100);
  AddAvatar(panel, "sign-in avatar", 200).node().Parent()->At(0, 250);
  AddLabel(panel, "prompt", "What should other players call you?", kLabel, {780, 64}).node().At(0, 85);
  signIn.nameField = AddTextField(panel, "name field", "", {740, 116});
  signIn.nameField->node().At(0, -25);
  signIn.nameField->characterLimit = kLongestName;
  // The suggestion is the field's own placeholder text, so a suggested name shows there without
  // being typed in.
  signIn.suggestion = signIn.nameField->placeholder->Require<Text>();
  AddLabel(panel, "note",
           "No password needed: the account stays on this device.\nOpponents see only your name and picture.",
           Sized(kBody, 32), {800, 140}, kMist)
      .node()
      .At(0, -185);

  signIn.cancelButton = AddButton(panel, "cancel", "Cancel", Tone::Grey, {300, 130});
  signIn.cancelButton->node().Anchored(Anchor::Bottom).At(-220, 140);
  signIn.continueButton = AddButton(panel, "continue", "Continue", Tone::Gold, {410, 130});
  // The unequal buttons are balanced about the middle: cancel spans -370 to -70 and continue -40
  // to 370, with 30 between them.
  signIn.continueButton->node().Anchored(Anchor::Bottom).At(165, 140);
}

}  // namespace kelvor::scenes
