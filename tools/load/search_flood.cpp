#include "search_flood.h"

#include <boost/asio/steady_timer.hpp>
#include <list>

#include "link.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace wire = rooms::wire;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kRoomsOpeningAtOnce = 64;
constexpr std::size_t kRoomsAtOneAddress = 32;
constexpr auto kGatherTimeout = std::chrono::seconds(60);
constexpr auto kAnswerTimeout = std::chrono::seconds(30);

constexpr int kStripeRooms = 8;

std::string Key(int i) { return "k" + std::to_string(100 + i); }

// What the nth room lists.
rooms::Properties Listing(const SearchOptions& options, int room) {
  rooms::Properties properties;
  switch (options.shape) {
    case SearchShape::Absent:
      for (int i = 0; i < options.properties; ++i) properties[Key(i)] = "v";
      break;
    case SearchShape::MissingOne:
      for (int i = 0; i <= options.properties; ++i) {
        if (i != room % (options.properties + 1)) properties[Key(i)] = "v";
      }
      break;
    case SearchShape::Stripes:
      properties[Key(room / kStripeRooms % 2)] = "v";
      break;
  }
  return properties;
}

// What the search asks: no room has it all.
rooms::Properties Wish(const SearchOptions& options) {
  rooms::Properties wish;
  const int keys = options.shape == SearchShape::Absent       ? options.properties
                   : options.shape == SearchShape::MissingOne ? options.properties + 1
                                                              : 2;
  for (int i = 0; i < keys; ++i) wish[Key(i)] = "v";
  // Sorts after all the others.
  if (options.shape == SearchShape::Absent) wish["z"] = "v";
  return wish;
}

}  // namespace

struct SearchFlood::State {
  State(asio::io_context& loop, const rooms::Address& server, const SearchOptions& options)
      : loop(loop), server(ResolveLoopback(loop, server)), options(options), searcher(loop), timer(loop) {}

  void OpenRoom() {
    Link& holder =
        holders.emplace_back(loop, LoopbackSource(static_cast<int>(holders.size() / kRoomsAtOneAddress)));
    holder.Open(server, [this](const wire::Reply& reply) {
      if (std::holds_alternative<wire::Refused>(reply)) throw std::runtime_error("a room was refused");
      if (std::holds_alternative<wire::Joined>(reply)) ++made;
    });
    holder.Send(wire::Hello{std::string(kVersion), "Idle"});
    const rooms::Properties listing = Listing(options, static_cast<int>(holders.size()) - 1);
    std::vector<std::string> keys;
    for (const auto& [key, value] : listing) keys.push_back(key);
    holder.Send(wire::Create{.maxPlayers = 2, .properties = listing, .listed = keys});
  }

  void SearchLater(int left) {
    if (left == 0) return;
    timer.expires_at(timer.expiry() + std::chrono::round<Clock::duration>(
                                          std::chrono::duration<double>(1 / options.perSecond)));
    timer.async_wait([this, left](boost::system::error_code error) {
      if (error) throw std::runtime_error("the search timer failed: " + error.message());
      searcher.Send(wire::JoinRandom{wish, 2});
      SearchLater(left - 1);
    });
  }

  asio::io_context& loop;
  asio::ip::tcp::endpoint server;
  SearchOptions options;
  std::list<Link> holders;
  int made = 0;
  Link searcher;
  rooms::Properties wish;
  asio::steady_timer timer;
  int asked = 0;
  int answered = 0;
};

SearchFlood::SearchFlood(asio::io_context& loop, const rooms::Address& server, const SearchOptions& options)
    : state(std::make_unique<State>(loop, server, options)) {}

SearchFlood::~SearchFlood() = default;

void SearchFlood::Gather() {
  State& s = *state;
  const Clock::time_point giveUp = Clock::now() + kGatherTimeout;
  while (s.made < s.options.rooms) {
    while (std::ssize(s.holders) <
           std::min(s.options.rooms, s.made + static_cast<int>(kRoomsOpeningAtOnce))) {
      s.OpenRoom();
    }
    if (s.loop.run_one_until(giveUp) == 0) throw std::runtime_error("the idle rooms were not made in time");
  }
  s.wish = Wish(s.options);
  s.searcher.Open(s.server, [&s](const wire::Reply& reply) {
    if (std::holds_alternative<wire::Joined>(reply)) throw std::runtime_error("a search found a room");
    if (std::holds_alternative<wire::Refused>(reply)) ++s.answered;
  });
  s.searcher.Send(wire::Hello{std::string(kVersion), "Searcher"});
}

void SearchFlood::Start(int searches) {
  state->answered = 0;
  state->asked = searches;
  state->timer.expires_after(Clock::duration::zero());
  state->SearchLater(searches);
}

void SearchFlood::Finish() {
  State& s = *state;
  const Clock::time_point giveUp = Clock::now() + kAnswerTimeout;
  while (s.answered < s.asked) {
    // The matches keep the loop busy, so it is the clock that tells.
    if (s.loop.run_one_until(giveUp) == 0 || Clock::now() > giveUp)
      throw std::runtime_error("the searches were not answered in time");
  }
}

}  // namespace kelvor::load
