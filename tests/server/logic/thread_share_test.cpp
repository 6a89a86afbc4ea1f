#include <gmock/gmock.h>

#include <vector>

#include "server/rooms/thread_share.h"

namespace kelvor::server {
namespace {

using namespace std::chrono_literals;

// Connections of one group on a clock of the test's own: each reads a message of a given cost whenever it
// may, as a flood that always has one ready.
struct Crowd {
  struct Member final : ThreadShare::Waiter {
    void Resume() override { crowd->Read(*this); }
    Crowd* crowd = nullptr;
    int reads = 0;
  };

  Crowd(int members, Time cost) : members(static_cast<std::size_t>(members)), cost(cost) {
    for (Member& member : this->members) member.crowd = this;
  }

  void Read(Member& member) {
    ++member.reads;
    spent += cost;
    share.Spend(cost, now);
    turns.push_back(share.MayRead(member, now));
    if (turns.back() == ThreadShare::Turn::Now) pending.push_back(&member);
  }
  // Runs until `until`, reading for those who may and resuming the others in their turn.
  void Run(Time until) {
    for (Member& member : members) Read(member);
    while (now < until) {
      while (!pending.empty()) {
        Member& next = *pending.back();
        pending.pop_back();
        Read(next);
      }
      const std::optional<Time> turn = share.NextTurn();
      if (!turn) break;
      now = std::max(now, *turn);
      share.ResumeNext(now);
    }
  }

  ThreadShare share;
  std::vector<Member> members;
  std::vector<Member*> pending;
  std::vector<ThreadShare::Turn> turns;
  Time cost;
  Time now{};
  Time spent{};
};

TEST(ThreadShare, HoldsAGroupToItsShareHoweverManyConnectionsItUses) {
  for (const auto& [members, cost] :
       std::vector<std::pair<int, Time>>{{1, 500us}, {100, 500us}, {1000, 60us}}) {
    SCOPED_TRACE(members);
    Crowd crowd(members, cost);
    crowd.Run(10s);
    // Its share of ten seconds, with its burst, and a message of each connection that read before it was
    // slowed.
    const Time most = (Time(10s) + kGroupThreadBurst) * kGroupThreadSharePercent / 100 + members * cost;
    EXPECT_LE(crowd.spent, most);
    EXPECT_GE(crowd.spent, most / 2);
    // Each had its turn, again and again.
    for (const Crowd::Member& member : crowd.members) EXPECT_GE(member.reads, 2);
    // The record hears of it once, and not again while it stays slowed.
    EXPECT_EQ(std::ranges::count(crowd.turns, ThreadShare::Turn::LaterForTheFirstTime), 1);
  }
}

TEST(ThreadShare, NeverSlowsAGroupWithinItsShare) {
  ThreadShare share;
  Crowd::Member member;
  // A hundred players' moves, each a tenth of a millisecond, twenty a second in all, for a minute.
  for (Time now{}; now < 60s; now += 50ms) {
    share.Spend(100us, now);
    EXPECT_EQ(share.MayRead(member, now), ThreadShare::Turn::Now);
  }
  EXPECT_FALSE(share.NextTurn());
}

TEST(ThreadShare, ResumesWaitersInTurnOnceTheirTimeHasCome) {
  ThreadShare share;
  Crowd crowd(0, {});
  Crowd::Member first, second, third, late;
  for (Crowd::Member* member : {&first, &second, &third, &late}) member->crowd = &crowd;
  share.Spend(1s, Time{});
  EXPECT_EQ(share.MayRead(first, Time{}), ThreadShare::Turn::LaterForTheFirstTime);
  EXPECT_EQ(share.MayRead(second, Time{}), ThreadShare::Turn::Later);
  EXPECT_EQ(share.MayRead(third, Time{}), ThreadShare::Turn::Later);
  share.Forget(first);
  const Time turn = *share.NextTurn();
  share.ResumeNext(turn - 1us);
  EXPECT_EQ(second.reads, 0);
  // Once the clock is back within its burst, one who comes now still waits behind those who waited.
  EXPECT_EQ(share.MayRead(late, turn), ThreadShare::Turn::Later);
  share.ResumeNext(turn);
  EXPECT_EQ(second.reads, 1);
  EXPECT_EQ(third.reads, 0);
  EXPECT_EQ(share.NextTurn(), turn + kGroupResumeInterval);
  share.ResumeNext(turn + kGroupResumeInterval);
  share.ResumeNext(turn + 2 * kGroupResumeInterval);
  EXPECT_EQ(first.reads + third.reads + late.reads, 2);
  EXPECT_FALSE(share.NextTurn());
  EXPECT_FALSE(share.IsSettled(Time{}));
  EXPECT_TRUE(share.IsSettled(1s * 100 / kGroupThreadSharePercent));
}

}  // namespace
}  // namespace kelvor::server
