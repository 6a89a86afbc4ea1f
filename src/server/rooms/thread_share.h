// An address group's share of the server's thread. However many connections a group spreads its traffic
// over, what they cost together moves one clock on, at the rate of its share: a second of the thread's time
// moves it on by a second over the share. Once the clock runs too far ahead, the group's connections are read
// less often: each waits its turn before it reads again, and they are resumed one at a time, no more often
// than the clock allows. Slowing is kinder than closing, since one address may be many honest players.
#pragma once

#include <cstddef>
#include <list>
#include <optional>

#include "server/rooms/limits.h"

namespace kelvor::server {

class ThreadShare {
 public:
  // A connection that may have to wait before it reads again.
  class Waiter {
   public:
    virtual void Resume() = 0;

   protected:
    ~Waiter() = default;

   private:
    friend ThreadShare;
    std::optional<std::list<Waiter*>::iterator> place;
  };

  enum class Turn {
    Now,
    Later,
    // Later, and the group had not been slowed for a while: worth a line of the record.
    LaterForTheFirstTime,
  };

  // Whether `waiter` may read now. If not, it waits at the end of the line until ResumeNext resumes it.
  Turn MayRead(Waiter& waiter, Time now);
  // Takes a waiter out of the line, as when its connection ends.
  void Forget(Waiter& waiter);
  // The thread's time that one of the group's connections took.
  void Spend(Time cost, Time now);

  // When the next waiter may be resumed; none when nobody waits.
  std::optional<Time> NextTurn() const;
  // Resumes the first waiter, if its turn has come.
  void ResumeNext(Time now);

  bool IsSettled(Time now) const { return clock <= now && line.empty(); }

 private:
  Time clock{};
  Time lastResumed{};
  std::optional<Time> lastSlowed;
  std::list<Waiter*> line;
};

}  // namespace kelvor::server
