/*
 * Passes lines to the sink up to a budget per second for each kind, and counts the rest of both
 * kinds together. A new second begins when a line arrives after the old one is over, or when
 * Advance finds lines held back by then.
 */
#include "server/rooms/record.h"

#include <cstdio>
#include <utility>

namespace kelvor::server {
namespace {

constexpr Time kSecond = std::chrono::seconds(1);

}  // namespace

void Record::ToStandardError(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

Record::~Record() { SumUp(); }

void Record::Write(std::string_view line, Time now) { WriteWithin(written, line, now); }

void Record::WriteNotable(std::string_view line, Time now) { WriteWithin(notable, line, now); }

void Record::WriteWithin(int& budget, std::string_view line, Time now) {
  if (now >= secondStart + kSecond) StartSecond(now);
  if (budget < kRecordLinesPerSecond) {
    ++budget;
    sink(line);
  } else {
    ++held;
  }
}

std::optional<Time> Record::NextDeadline() const {
  if (held == 0) return std::nullopt;
  return secondStart + kSecond;
}

void Record::Advance(Time now) {
  if (held > 0 && now >= secondStart + kSecond) StartSecond(now);
}

void Record::StartSecond(Time now) {
  SumUp();
  secondStart = now;
  written = notable = 0;
}

void Record::SumUp() {
  // Goes straight to the sink, outside both budgets: 25 plain lines in one second give 10, then
  // one that counts 15 more.
  if (held > 0) sink("... and " + std::to_string(std::exchange(held, 0)) + " more lines in the last second");
}

}  // namespace kelvor::server
