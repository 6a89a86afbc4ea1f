/*
 * Shuts the settings, the wheel and the store, as far as they exist, whenever Scenes raises
 * OnUnloading, whatever the scene's name.
 */
#include "lobby/menu/lobby_windows.h"

#include "lobby/store/kelvor_gold_store.h"
#include "lobby/wheel/spin_system.h"
#include "platform/engine/scene/scenes.h"
#include "shell/ui/settings_popup.h"

namespace kelvor {
namespace {

using namespace KelvorExtras;
using DurvKit::UI::SettingsPopup;

// Window has to be named at the call, since it cannot be deduced from a lambda.
template <class Window>
void ShutIfThere(void (*shut)(Window&)) {
  if (const Ref<Window> window = Window::instance()) shut(*window);
}

void ShutAll() {
  ShutIfThere<SettingsPopup>([](SettingsPopup& popup) { popup.HideAtOnce(); });
  ShutIfThere<SpinSystem>([](SpinSystem& wheel) { wheel.Shut(); });
  ShutIfThere<KelvorGoldStore>([](KelvorGoldStore& store) { store.Shut(); });
}

}  // namespace

void LobbyWindows::OnWake() {
  Use<Scenes>().OnUnloading.Bind(this, [](const std::string&) { ShutAll(); });
}

}  // namespace kelvor
