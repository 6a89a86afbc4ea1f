// ChipAudit: watches the balance and throws at the first change that the rules do not explain.
#pragma once

#include <optional>
#include <string>

#include "app/headless/driver/driver.h"

namespace kelvor::test {

class ChipAudit : public Tracked {
 public:
  // For every launch, before its first frame. The balance must be what the last run left.
  void Attach(Driver& app);
  void Check() const;

  int fees = 0, wins = 0, losses = 0, rewards = 0;

 private:
  void Book(int balance);
  bool Explains(int change, int balance);
  // Whether the scene is loaded and has not changed the balance yet.
  bool FirstChangeIn(std::string_view scene);

  int balance_ = 3000;
  Ref<Node> chargedScene_;
  int unpaidCollects_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace kelvor::test
