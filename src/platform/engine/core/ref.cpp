/*
 * Manages the Life record that an object shares with its Refs. The object counts as one holder, so
 * the record goes with the last of them and a late Ref can still tell that its target is gone.
 */
#include "platform/engine/core/ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace kelvor {

void Tracked::Life::Release() {
  if (--holders == 0) delete this;
}

void Tracked::Expire(std::string_view name) {
  // ~Tracked calls this again without a name; returning here keeps the name given first.
  if (!life_->alive) return;
  life_->alive = false;
  if (life_->holders > 1) life_->name = name;
}

void Tracked::ThrowUnusable(std::string_view type, const Life* life) {
  if (!life) throw std::logic_error(fmt::format("Used a Ref<{}> that is unset", type));
  if (life->name.empty()) throw std::logic_error(fmt::format("Used a Ref<{}> whose target is gone", type));
  throw std::logic_error(fmt::format("Used a Ref<{}> to \"{}\", which is gone", type, life->name));
}

}  // namespace kelvor
