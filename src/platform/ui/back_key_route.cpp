/*
 * Keeps the registered answers to the back key and gives each press to the open one that is drawn
 * topmost. Pump collects the open entries, has Stage put their places in drawing order and runs
 * the action of the last. With none open the key stays unconsumed.
 */
#include "platform/ui/back_key_route.h"

#include <algorithm>

#include "platform/engine/host/input.h"
#include "platform/engine/scene/node.h"
#include "platform/ui/stage.h"

namespace kelvor {

void BackKeyRoute::Add(const Component& owner, const Node& place, Answer answer) {
  // Entries whose owner is gone are dropped only here; until then OpenEntries passes over them.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
  entries_.push_back({owner, place, std::move(answer)});
}

// The pointers lead into `entries_`, so they hold only until the next Add.
std::vector<const BackKeyRoute::Entry*> BackKeyRoute::OpenEntries() const {
  std::vector<const Entry*> open;
  for (const Entry& entry : entries_) {
    if (entry.owner && entry.owner->IsRunning() && entry.place && entry.answer.isOpen())
      open.push_back(&entry);
  }
  return open;
}

std::vector<Ref<Node>> BackKeyRoute::Stack(const std::vector<const Entry*>& open) {
  if (open.empty()) return {};
  return Use<Stage>().InDrawingOrder([&open](const Node& node) {
    return std::ranges::any_of(open, [&node](const Entry* entry) { return entry->place.Get() == &node; });
  });
}

void BackKeyRoute::Pump() {
  Input& input = Use<Input>();
  if (!input.BackPressed()) return;
  const std::vector<const Entry*> open = OpenEntries();
  const std::vector<Ref<Node>> stack = Stack(open);
  if (stack.empty()) return;
  // Of two answers on one object, the later one stands above.
  const auto top = std::find_if(open.rbegin(), open.rend(), [&stack](const Entry* entry) {
    return entry->place.Get() == stack.back().Get();
  });
  // Consumed even when the answer has no onBack.
  input.ConsumeBack();
  // A copy: the answer may open or close others, and so change the route.
  const Action onBack = (*top)->answer.onBack;
  if (onBack) onBack();
}

}  // namespace kelvor
