#include "lobby/menu/lobby_windows.h"

#include "lobby/profile/profile_edit.h"
#include "lobby/store/kelvor_gold_store.h"
#include "lobby/wheel/spin_system.h"
#include "platform/engine/scene/scenes.h"
#include "shell/ui/settings_popup.h"

namespace kelvor {
namespace {

using namespace KelvorExtras;
using DurvKit::UI::SettingsPopup;

// Closes the window when there is one and it is open, and tells whether it did.
using Closer = bool (*)(bool atOnce);

template <class Window, bool (Window::*IsOpen)() const, void (*Close)(Window&), void (*Shut)(Window&)>
bool CloseIfOpen(bool atOnce) {
  const Ref<Window> window = Window::instance();
  if (!window || !(*window.*IsOpen)()) return false;
  if (const auto close = atOnce ? Shut : Close) close(*window);
  return true;
}

// Topmost first: the settings lie on the dialog layer, the wheel over the store, both over the editor. The
// editor is part of the lobby's own scene and needs no shutting.
constexpr Closer kWindows[] = {
    CloseIfOpen<SettingsPopup, &SettingsPopup::IsShown, [](SettingsPopup& popup) { popup.Hide(); },
                [](SettingsPopup& popup) { popup.HideAtOnce(); }>,
    CloseIfOpen<SpinSystem, &SpinSystem::IsOpen, [](SpinSystem& wheel) { wheel.Init(false); },
                [](SpinSystem& wheel) { wheel.Shut(); }>,
    CloseIfOpen<KelvorGoldStore, &KelvorGoldStore::IsOpen,
                [](KelvorGoldStore& store) { store.CloseStoreLayer(); },
                [](KelvorGoldStore& store) { store.Shut(); }>,
    CloseIfOpen<ProfileEdit, &ProfileEdit::IsOpen, [](ProfileEdit& editor) { editor.OnClickCancel(); },
                nullptr>};

}  // namespace

void LobbyWindows::OnWake() {
  Use<Scenes>().OnUnloading.Bind(this, [](const std::string&) { ShutAll(); });
}

bool LobbyWindows::CloseTopmost() {
  for (const Closer close : kWindows) {
    if (close(false)) return true;
  }
  return false;
}

void LobbyWindows::ShutAll() {
  for (const Closer close : kWindows) close(true);
}

}  // namespace kelvor
