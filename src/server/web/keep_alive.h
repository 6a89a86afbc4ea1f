// The keep-alive of every room connection, on one timer. Connections are kept in the order they were last
// heard, so that only the quietest are looked at: a frame heard moves its connection to the end and sets no
// timer, and the timer rings at most ten times a second, however many connections there are.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/intrusive/list.hpp>
#include <chrono>

namespace kelvor::server {

class KeepAlive {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kQuietBeforePing = std::chrono::seconds(10);
  static constexpr Clock::duration kPingTimeout = std::chrono::seconds(20);

  // A connection leaves the keep-alive when it ends, or when the keep-alive itself ends first.
  class Watched
      : public boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>> {
   public:
    // It has been quiet for kQuietBeforePing.
    virtual void Ping() = 0;
    // Nothing was heard for kPingTimeout after that.
    virtual void NoAnswer() = 0;

   protected:
    ~Watched() = default;

   private:
    friend KeepAlive;
    Clock::time_point since;  // When it was last heard, or pinged.
  };

  explicit KeepAlive(boost::asio::io_context& loop) : timer(loop) {}

  // Also the start of its keep-alive.
  void Heard(Watched& connection, Clock::time_point now) {
    connection.unlink();
    connection.since = now;
    quiet.push_back(connection);
    if (!armed) Arm();
  }

  // Pings those quiet for long enough, and gives up on those pinged long enough ago. The timer calls it, and
  // so may a test with a time of its own.
  void Sweep(Clock::time_point now) {
    while (!pinged.empty() && now - pinged.front().since >= kPingTimeout) {
      Watched& silent = pinged.front();
      pinged.pop_front();
      silent.NoAnswer();
    }
    while (!quiet.empty() && now - quiet.front().since >= kQuietBeforePing) {
      Watched& asked = quiet.front();
      asked.since = now;
      pinged.splice(pinged.end(), quiet, quiet.begin());
      asked.Ping();
    }
  }

 private:
  using Timer = boost::asio::basic_waitable_timer<Clock, boost::asio::wait_traits<Clock>,
                                                  boost::asio::io_context::executor_type>;
  using List = boost::intrusive::list<Watched, boost::intrusive::constant_time_size<false>>;
  // Moving one connection to the end of its list may leave the timer early, which costs a ring.
  using Grain = std::chrono::duration<Clock::rep, std::deci>;

  void Arm() {
    if (quiet.empty() && pinged.empty()) return;
    Clock::time_point due = Clock::time_point::max();
    if (!quiet.empty()) due = quiet.front().since + kQuietBeforePing;
    if (!pinged.empty()) due = std::min(due, pinged.front().since + kPingTimeout);
    armed = true;
    timer.expires_at(std::chrono::ceil<Grain>(due));
    timer.async_wait([this](boost::system::error_code error) {
      armed = false;
      if (error) return;
      Sweep(Clock::now());
      Arm();
    });
  }

  List quiet;   // Oldest first, by when each was last heard.
  List pinged;  // Oldest first, by when each was pinged.
  Timer timer;
  bool armed = false;
};

}  // namespace kelvor::server
