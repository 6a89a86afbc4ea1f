/*
 * Builds the two shared dialogs, settings and confirmation, on layers of their own, and stores
 * their widgets in SettingsPopup and ConfirmationPanel. The settings controls stand in a column,
 * and FitsList matches the panel's height to that column as rows come and go. The confirmation
 * starts with an inactive content node, the settings window with a transparent layer.
 */
#include "app/theme/dialogs.h"

#include "app/configuration.h"
#include "app/scenes/shell/shell.h"
#include "cardkit/dialogs/confirmation_panel.h"
#include "platform/ui/layout.h"
#include "shell/ui/settings_popup.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using DurvKit::UI::SettingsPopup;

// Keeps the panel as tall as its list of controls and the margins, whichever of them a group shows, so that
// no empty band opens under the title.
class FitsList : public Component {
 public:
  // Must be set before the component is first enabled, as Fit reads through it at once.
  Ref<Stack> list;
  // The space above and below the list, added together.
  float margins = 0;

 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }
  void Fit() {
    // Arranging first brings the list's size up to date with the rows now showing; without it the
    // panel would follow an older height. The width is kept. With margins of 320, a list 600 high
    // gives a panel of 920.
    list->Arrange();
    node().SetSizeDelta({node().SizeDelta().x, list->node().Size().y + margins});
  }
};

// The window is shown at 1.4 times its size, so its frame is built that much smaller, and its content within
// the frame has the same measures as every other panel's.
void AddSettingsWindow(Node& root) {
  Node& layer = AddLayer(root, "settings window", SortingLayer::Dialog);
  layer.Add<CanvasGroup>().alpha = 0;
  SettingsPopup& popup = layer.Add<SettingsPopup>();
  AddScrim(layer);
  popup.Window = layer.AddChild("window").Sized(600, static_cast<float>(popup.PortraitWindowHeight));
  Node& panel =
      AddPanel(*popup.Window, "panel", popup.Window->Size() * popup.PortraitWindowScale, "SETTINGS");
  // Undoes the enlargement above. At 1.4, the window's width of 600 gives a panel 840 wide, drawn
  // here as 600 and shown as 840 once the window is scaled up.
  panel.SetScale(1 / popup.PortraitWindowScale);
  popup.BackButton = AddCloseButton(panel);

  // Below the title, and above the version.
  constexpr float kAbove = 190;
  constexpr float kBelow = 130;
  // The list hangs from the panel's middle, so unequal margins shift it by half their difference:
  // (130 - 190) / 2 = -30. That leaves 190 above and 130 below at any height.
  Node& list = panel.AddChild("controls").At(0, (kBelow - kAbove) / 2);
  auto& stack = list.Add<Stack>(Stack::Axis::Column, 24);
  // The column takes its size from its rows, which is the size that FitsList reads.
  stack.fitsContent = true;
  auto& fit = panel.Add<FitsList>();
  fit.list = stack;
  fit.margins = kAbove + kBelow;
  constexpr Vec2 kRowSize{700, 132};
  popup.SoundToggle = AddSwitchRow(list, "sound", "Sound", "sound", kRowSize);
  popup.MusicToggle = AddSwitchRow(list, "music", "Music", "music", kRowSize);
  popup.VibrationToggle = AddSwitchRow(list, "vibration", "Vibration", "vibration", kRowSize);
  // With the spacing of 24 on either side, this parts switches and buttons by 24 + 16 + 24 = 64.
  list.AddChild("gap").Sized(0, 16);
  popup.RulesButton = AddButton(list, "rules", "HOW TO PLAY", Tone::Blue, kRowSize);
  popup.RestartButton = AddButton(list, "restart", "RESTART", Tone::Green, kRowSize);
  popup.MainMenuButton = AddButton(list, "main menu", "MAIN MENU", Tone::Red, kRowSize);
  popup.PrivacyButton = AddButton(list, "privacy", "PRIVACY", Tone::Grey, kRowSize);
  popup.AboutButton = AddButton(list, "about", "ABOUT", Tone::Grey, kRowSize);
  popup.LogOutButton = AddButton(list, "log out", "LOG OUT", Tone::Blue, kRowSize);

  popup.m_VersionText = AddLabel(panel, "version", "", kCaption, {400, 44}, kMist);
  popup.m_VersionText->node().Anchored(Anchor::Bottom).At(0, 72);
  const Configuration& configuration = Use<Configuration>();
  popup.AboutURL = configuration.aboutUrl;
  popup.PrivacyURL = configuration.privacyUrl;
}

void AddConfirmation(Node& root) {
  // One step above the settings window in the same sorting layer, so a question can be asked over
  // it.
  Node& layer = AddLayer(root, "confirmation layer", SortingLayer::Dialog, 1);
  ConfirmationPanel& dialog = layer.Add<ConfirmationPanel>();
  Node& content = layer.AddChild("confirmation").Stretched().SetActive(false);
  AddScrim(content);
  Node& panel = AddPanel(content, "panel", {880, 600}, "Confirm");

  dialog.ContentHolder = content;
  // The heading is the panel's own title, found by its node's name; renaming that node would break
  // the lookup.
  dialog.HeadingText = panel.Find("title")->Get<Text>();
  dialog.MessageText = AddLabel(panel, "question", "", Sized(kBody, 50), {740, 200});
  dialog.MessageText->node().At(0, 30);
  dialog.negativeBtn = AddButton(panel, "no", "No", Tone::Grey, {350, 132});
  dialog.negativeBtn->node().Anchored(Anchor::Bottom).At(-195, 130);
  dialog.positiveBtn = AddButton(panel, "yes", "Yes", Tone::Gold, {350, 132});
  dialog.positiveBtn->node().Anchored(Anchor::Bottom).At(195, 130);
  dialog.anim = AddPopAnimation(layer, content, panel, [&dialog] { dialog.HandleEvent(); });
}

}  // namespace

void AddDialogs(Node& root) {
  AddSettingsWindow(root);
  AddConfirmation(root);
}

}  // namespace kelvor::scenes
