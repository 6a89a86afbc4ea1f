/*
 * Checks before each frame of a driven app that no notice overlaps what the player reads or taps.
 * The constructor wraps the driver's `beforeFrame`, and each look sorts the shown objects into
 * notices and others and compares their bounds.
 */
#include "support/table/notice_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/host/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/text.h"

namespace kelvor::test {
namespace {

// A quarter of the canvas: one of 1000 by 2000 would give 500000, and an object of just that area
// still counts.
constexpr float kLargestCovered = kPortraitCanvas.x * kPortraitCanvas.y / 4;

bool InNotice(const Node& node) {
  // Begins at the node itself and climbs, so a notice's own text and picture are not taken for
  // covered objects.
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->Name() == "notice") return true;
  }
  return false;
}

bool IsSeen(const Node& node) {
  if (node.Name() == "shadow") return false;
  const Rect bounds = node.CanvasBounds();
  if (bounds.Width() * bounds.Height() > kLargestCovered) return false;
  const Text* text = node.Get<Text>();
  return (text && !text->GetText().empty()) || node.Get<Image>() || node.Get<PointerTarget>();
}

}  // namespace

NoticeWatch::NoticeWatch(Driver& app) : app_(app), serve_(app.beforeFrame) {
  app_.beforeFrame = [this] {
    // The earlier hook goes first, so the look includes whatever it changes.
    if (serve_) serve_();
    LookAtTheFrame();
  };
}

// Puts back the hook found at the start, so nested watches must end in reverse order, and before
// the driver does.
NoticeWatch::~NoticeWatch() { app_.beforeFrame = serve_; }

void NoticeWatch::LookAtTheFrame() {
  std::vector<Ref<Node>> notices;
  std::vector<Ref<Node>> others;
  for (const Ref<Node>& node : app_.ShownObjects()) {
    if (node->Name() == "notice") {
      notices.push_back(node);
    } else if (!InNotice(*node) && IsSeen(*node)) {
      others.push_back(node);
    }
  }
  for (const Ref<Node>& notice : notices) {
    // Relies on a notice's first child carrying its text.
    seen.insert(notice->ChildAt(0).Require<Text>().GetText());
    for (const Ref<Node>& other : others) {
      EXPECT_FALSE(notice->CanvasBounds().Overlaps(other->CanvasBounds()))
          << notice->ChildAt(0).Require<Text>().GetText() << " covers " << other->Name() << " of "
          << (other->Parent() ? other->Parent()->Name() : "");
    }
  }
}

}  // namespace kelvor::test
