/*
 * Builds the boot layer with its connection checker, the authentication manager and two login
 * views, both hidden at first. AddBoot creates the views through the helpers and hands them to the
 * manager, while the checker and the manager each get a probe address of their own from
 * Configuration.
 */
#include "app/configuration.h"
#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "lobby/boot/authentication_manager.h"
#include "lobby/boot/initial_login_menu.h"
#include "lobby/boot/internet_checker_v2.h"
#include "lobby/identity/login_panel.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

IdentityAndSocial::InitialLoginMenu& AddInitialLoginMenu(Node& boot) {
  auto& menu = boot.Add<IdentityAndSocial::InitialLoginMenu>();
  Node& panel = AddPanel(boot, "boot login", {860, 420}).At(0, -600).SetActive(false);
  menu.m_Panel = panel;
  menu.m_ErrorText = AddLabel(panel, "error", "", kBody, {740, 150});
  menu.m_ErrorText->node().At(0, 90);
  menu.m_LoginWithFacebookButton = AddButton(panel, "boot login button", "LOG IN", Tone::Blue);
  menu.m_LoginWithFacebookButton->node().At(0, -90);
  return menu;
}

IdentityAndSocial::LoginPanel& AddOlderLoginPanel(Node& boot) {
  Node& window = boot.AddChild("account panel").Stretched().SetActive(false);
  auto& login = window.Add<IdentityAndSocial::LoginPanel>();
  // The backdrop fills the window and is added before the card, so it lies behind it. A press
  // beside the card goes to OnBlackBackgroundClicked.
  AddScrim(window)
      .node()
      .AddChild("account backdrop")
      .Stretched()
      .Add<Button>()
      .OnClick.Bind(&login, [&login] { login.OnBlackBackgroundClicked(); });

  Node& card = AddPanel(window, "account card", {860, 700}, "YOUR ACCOUNT");
  // Lets the card itself take presses, which would otherwise fall through to the backdrop button.
  // GetOrAdd avoids a second target if the panel already has one.
  card.GetOrAdd<PointerTarget>();
  AddLabel(card, "account text", "Log in to keep your results and join the leaderboards.", kBody, {700, 120},
           kMist)
      .node()
      .At(0, 125);
  login.m_LoginWithFacebookButton = AddButton(card, "account login", "LOG IN", Tone::Gold, {660, 140});
  login.m_LoginWithFacebookButton->node().At(0, -50);
  login.m_GuestButton = AddButton(card, "account guest", "PLAY AS GUEST", Tone::Blue, {660, 140});
  login.m_GuestButton->node().At(0, -215);
  return login;
}

}  // namespace

void AddBoot(Node& root) {
  const Configuration& configuration = Use<Configuration>();
  // Order 1 puts the boot above the loading screen, which shares this sorting layer, so the login
  // views are not covered by it.
  Node& boot = AddLayer(root, "boot", SortingLayer::Loading, 1);
  boot.Add<InternetCheckerV2>().probeAddress = configuration.Resolve(configuration.lobbyProbeUrl);

  auto& manager = boot.Add<IdentityAndSocial::AuthenticationManager>();
  manager.probeAddress = configuration.Resolve(configuration.bootProbeUrl);
  manager.m_InitialLoginMenu = AddInitialLoginMenu(boot);
  manager.m_InitialLoginPanel = AddOlderLoginPanel(boot);
}

}  // namespace kelvor::scenes
