/*
 * Follows the chip balance and demands a reason for each change: a fee, a win or loss in a game,
 * or a collected reward. Changes are judged as they are announced, but the first one left
 * unexplained is only stored, and thrown when Check is called.
 */
#include "shake/chip_audit.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/scenes/scenes.h"
#include "lobby/chips/chip_system.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/controls/button.h"

namespace kelvor::test {
namespace {

// The wheel's sectors, which include the login's 500 and the advertisement's 1000.
constexpr int kRewards[] = {50, 100, 150, 200, 300, 500, 750, 1000};

}  // namespace

void ChipAudit::Attach(Driver& app) {
  app.engine();
  unpaidCollects_ = 0;
  KelvorExtras::ChipSystem::instance()->OnSyncUI.Add(this, [this](int balance) { Book(balance); });
  Node* collect = Use<Scenes>().FindRoot(scenes::kPersistent)->Find("collect");
  Ref<Node>(collect)->Require<Button>().OnClick.Bind(this, [this] { unpaidCollects_ = 1; });
}

void ChipAudit::Check() const {
  if (failure_) throw std::runtime_error(*failure_);
}

void ChipAudit::Book(int balance) {
  const int change = balance - std::exchange(balance_, balance);
  if (change != 0 && !Explains(change, balance) && !failure_) {
    failure_ = fmt::format("the balance changed by {} to {} for no reason", change, balance);
  }
}

// Finding a reason also uses it up: a scene's root accounts for no second change in a row, and a
// click on collect for one reward. A payment of 200 may be smaller if it empties the balance, so
// 150 falling to 0 passes and 150 falling to 50 does not.
bool ChipAudit::Explains(int change, int balance) {
  const bool paid200 = change == -200 || (change > -200 && change < 0 && balance == 0);
  if (paid200 && FirstChangeIn(scenes::kMatchmaking)) return ++fees;
  if ((paid200 || change == 400) &&
      (FirstChangeIn(scenes::kSinglePlayer) || FirstChangeIn(scenes::kOnline))) {
    return ++(paid200 ? losses : wins);
  }
  return std::ranges::count(kRewards, change) > 0 && std::exchange(unpaidCollects_, 0) > 0 && ++rewards;
}

bool ChipAudit::FirstChangeIn(std::string_view scene) {
  Node* root = Use<Scenes>().FindRoot(scene);
  return root && std::exchange(chargedScene_, root) != root;
}

}  // namespace kelvor::test
