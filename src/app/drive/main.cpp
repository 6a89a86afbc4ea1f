// kelvor-drive: reads one command a line and answers each with one line of JSON.
#include <charconv>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/headless_app.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/saved_files.h"
#include "platform/ui/text.h"

namespace kelvor {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// A word with blanks goes in double quotes.
Words Split(const std::string& line) {
  Words words;
  std::istringstream stream(line);
  // Blanks are skipped before the test for the end, so that trailing ones do not add an empty
  // word.
  while (!(stream >> std::ws).eof()) {
    // `tap "main menu"` gives two words, and `""` gives an empty one. Reading fails if the closing
    // quote is missing.
    if (!(stream >> std::quoted(words.emplace_back()))) throw std::runtime_error("a quote is not closed");
  }
  return words;
}

double ToSeconds(const std::string& word) {
  constexpr double kLongestWait = 1e8;
  // from_chars leaves this value alone when it fails, so an empty word or "1e999" keeps -1 and is
  // refused by the range test below.
  double seconds = -1;
  const char* end = word.data() + word.size();
  // The end pointer catches trailing characters, as in "5s". The range test is written as a
  // negation so that "nan", which compares false with everything, is refused too.
  if (std::from_chars(word.data(), end, seconds).ptr != end || !(seconds >= 0 && seconds <= kLongestWait)) {
    throw std::runtime_error("\"" + word + "\" is not a number of seconds");
  }
  return seconds;
}

void See(Driver& app, Json& answer) {
  // Rounds to one decimal. Adding 0.0 turns a negative zero into a plain one: -0.04 would
  // otherwise print as -0.0.
  const auto rounded = [](double value) { return std::round(value * 10) / 10 + 0.0; };
  answer["scenes"] = Use<Scenes>().LoadedNames();
  // ordered_json keeps its members in a vector, so adding another key to `answer` while `objects`
  // is in use could leave this reference dangling.
  Json& objects = answer["objects"] = Json::array();
  for (const Ref<Node>& node : app.ShownObjects()) {
    // Only the object's own text counts here. A button whose label is a child shows an empty text,
    // and the label is listed by itself.
    const Text* text = node->Get<Text>();
    const Vec2 centre = node->CanvasBounds().Centre();
    objects.push_back({{"name", node->Name()},
                       {"text", text ? text->GetText() : ""},
                       {"x", rounded(centre.x)},
                       {"y", rounded(centre.y)}});
  }
}

// One row of the command table. `least` and `most` bound the number of arguments, without the
// command's name.
struct Command {
  std::string_view name;
  std::string_view usage;
  std::size_t least;
  std::size_t most;
  void (*run)(Driver& app, const Words& arguments, Json& answer);
};

// The functions index their arguments unchecked, relying on Execute to have compared the count
// with the row's bounds.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Driver& app, const Words& a, Json&) { app.Wait(ToSeconds(a[0])); }},
    {"until", "TARGET [SECONDS]", 1, 2,
     [](Driver& app, const Words& a, Json&) { app.Until(a[0], a.size() > 1 ? ToSeconds(a[1]) : 60); }},
    {"tap", "TARGET", 1, 1, [](Driver& app, const Words& a, Json&) { app.Tap(a[0]); }},
    {"drag", "FROM TO", 2, 2, [](Driver& app, const Words& a, Json&) { app.Drag(a[0], a[1]); }},
    {"type", "TEXT", 1, 1, [](Driver& app, const Words& a, Json&) { app.Type(a[0]); }},
    {"back", "", 0, 0, [](Driver& app, const Words&, Json&) { app.Back(); }},
    {"pause", "", 0, 0, [](Driver& app, const Words&, Json&) { app.Pause(); }},
    {"resume", "", 0, 0, [](Driver& app, const Words&, Json&) { app.Resume(); }},
    {"see", "", 0, 0, [](Driver& app, const Words&, Json& answer) { See(app, answer); }},
    {"shot", "FILE.png", 1, 1, [](Driver& app, const Words& a, Json&) { app.Shot(a[0]); }},
};

Json Execute(Driver& app, const std::string& line) {
  const Words words = Split(line);
  // at() throws if the line has no words, which a line of form feeds still can after Drive's test
  // for blanks.
  const Command* command = std::ranges::find(kCommands, words.at(0), &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("unknown command \"" + words[0] + "\"");
  const Words arguments(words.begin() + 1, words.end());
  if (arguments.size() < command->least || arguments.size() > command->most) {
    throw std::runtime_error("usage: " + words[0] + " " + std::string(command->usage));
  }
  // If the command throws, this answer is dropped and Drive writes one with "ok" false.
  Json answer{{"ok", true}};
  command->run(app, arguments, answer);
  return answer;
}

int Drive(const LaunchOptions& options) {
  HeadlessApp app(options);
  bool failed = false;
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer, so a caller must not wait for one.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Json answer;
    try {
      answer = Execute(app, line);
    } catch (const std::exception& error) {
      // A failed command does not end the session, but it does decide the exit status.
      answer = {{"ok", false}, {"error", error.what()}};
      failed = true;
    }
    // Text that is not valid UTF-8 is replaced, as dump() would otherwise throw, here outside the
    // try block. std::endl flushes, so a program at the other end of a pipe gets its answer at
    // once.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  app.engine().Quit();
  Use<SavedFiles>().CheckSaved();
  // Exceptions that the engine counted also fail the run, even if every command was answered with
  // "ok" true.
  return failed || app.engine().EscapedExceptions() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace kelvor

int main(int argc, char** argv) {
  return kelvor::RunProgram(kelvor::Program::Drive, argc, argv, kelvor::Drive);
}
