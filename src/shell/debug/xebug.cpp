/*
 * Keeps recent lines in a deque and rebuilds the whole on-screen text on each write.
 */
#include "shell/debug/xebug.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

constexpr std::size_t kMostLines = 69;

}  // namespace

void Xebug::OnStart() {
  Clear();
  node().ChildAt(0).SetActive(Use<Application>().isDevelopmentBuild);
}

void Xebug::Write(const std::string& _line) {
  Lines.push_front(_line);
  // One line came in, so dropping one is enough: the 70th pushes out the oldest and 69 remain.
  if (Lines.size() > kMostLines) Lines.pop_back();
  PrintLine();
  Log::Info(_line);
}

void Xebug::Clear() {
  Lines.clear();
  Write("Wow! Xebug cleaned! :o");
}

void Xebug::PrintLine() {
  std::string text;
  for (const std::string& line : Lines) text.append(line).push_back('\n');
  XebugTxt->SetText(std::move(text));
}

}  // namespace kelvor
