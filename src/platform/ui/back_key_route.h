// BackKeyRoute: the one way the back key goes. Whatever is open and answers the key (a dialog, a question, a
// window, a panel, a pop-up) stands on one stack, in drawing order; the one on top takes the key and does
// what its own close or cancel button does. Only when none is open does the key go on, to the scene's own
// back. Reached as Use<BackKeyRoute>().
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/service.h"
#include "platform/engine/scene/component.h"

namespace kelvor {

class Node;

class BackKeyRoute : public Service, public AppState {
 public:
  struct Answer {
    // Whether it is open, and so stands on the stack. It stands there only while its owner runs.
    std::function<bool()> isOpen;
    // What its own close or cancel button does. A window that is busy may do nothing: it takes the key all
    // the same, so that nothing beneath acts.
    Action onBack;
  };

  // For as long as `owner` lives. `place` is the object whose place in the drawing order is the answer's:
  // the window that the player sees.
  void Add(const Component& owner, const Node& place, Answer answer);
  void Add(const Component& owner, Answer answer) { Add(owner, owner.node(), std::move(answer)); }

 private:
  struct Entry {
    Ref<const Component> owner;
    Ref<const Node> place;
    Answer answer;
  };

  // After the screens that cover the app have had the key, and before any scene sees it.
  void Pump() override;
  std::vector<const Entry*> OpenEntries() const;
  // The objects of the answers that are open, bottom first.
  static std::vector<Ref<Node>> Stack(const std::vector<const Entry*>& open);

  std::vector<Entry> entries_;
};

}  // namespace kelvor
