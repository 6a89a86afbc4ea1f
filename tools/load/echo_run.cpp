#include "echo_run.h"

#include <fmt/core.h>

#include <list>

#include "link.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace wire = rooms::wire;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kMembersConnectingAtOnce = 128;
constexpr auto kGatherTimeout = std::chrono::seconds(60);
constexpr auto kLastEchoes = std::chrono::seconds(2);
// An event of about 150 bytes of JSON, as a game's would be: its content is a JSON text that names the
// member, so that each member knows its own event when it comes back.
constexpr std::size_t kPaddingBytes = 64;
// The members come from many loopback addresses, each within what the server lets one address have.
constexpr int kMembersAtOneAddress = 32;

}  // namespace

struct EchoRun::Crowd {
  asio::io_context loop{1};
  tcp::endpoint server;
  bool bareRelay = false;
  std::list<Member> members;
  int ready = 0;
  Echoes echoes;
};

class EchoRun::Member {
 public:
  Member(Crowd& crowd, int number)
      : crowd(crowd), link(crowd.loop, LoopbackSource(number / kMembersAtOneAddress)), number(number) {
    tag = fmt::format("m{:06}", number);
    const std::string content = fmt::format(R"({{"PlayerIndex":{},"Member":"{}","Padding":"{}"}})",
                                            number % 2, tag, std::string(kPaddingBytes, 'x'));
    event = wire::Encode(wire::Raise{1, {content}});
  }

  // The even member of a pair opens the room, and the odd one joins it once it is open.
  void Connect(Member* opener) {
    link.OpenFrames(
        crowd.server, [this](std::string_view frame) { OnFrame(frame); },
        [this, opener] {
          if (crowd.bareRelay) return Ready();
          if (!opener) return link.Send(wire::Hello{std::string(kVersion), "Echo"});
          opener->joiner = this;
          if (opener->open) Join(*opener);
        });
  }

  void Raise() {
    raisedAt = Clock::now();
    ++crowd.echoes.raised;
    link.Send(event);
  }

 private:
  void Ready() { ++crowd.ready; }

  void Join(const Member& opener) {
    link.Send(wire::Hello{std::string(kVersion), "Echo"});
    link.Send(wire::JoinRandom{{{"echo", opener.tag}}, 2});
  }

  void OnGathering(std::string_view frame) {
    const auto reply = wire::DecodeReply(frame);
    if (!reply) throw std::runtime_error("the server sent a frame that is no reply");
    if (const auto* refused = std::get_if<wire::Refused>(&*reply))
      throw std::runtime_error(refused->request + ": " + refused->reason);
    if (std::holds_alternative<wire::Welcome>(*reply) && number % 2 == 0) {
      // Named after its opener, so that only its own joiner finds it.
      link.Send(wire::Create{2, {{"echo", tag}}, {"echo"}});
    } else if (const auto* joined = std::get_if<wire::Joined>(&*reply)) {
      if (joined->created) {
        open = true;
        if (joiner) joiner->Join(*this);
      } else {
        Ready();
      }
    } else if (std::holds_alternative<wire::Entered>(*reply)) {
      Ready();
    }
  }

  void OnEvent(std::string_view frame) {
    if (frame.find(tag) != std::string_view::npos) {
      ++crowd.echoes.backToSender;
      crowd.echoes.roundTripsMs.push_back(Seconds(Clock::now() - raisedAt).count() * 1000);
    } else {
      ++crowd.echoes.toPartner;
    }
  }

  void OnFrame(std::string_view frame) {
    if (!crowd.bareRelay && frame.find(R"("op":"event")") == std::string_view::npos) {
      OnGathering(frame);
    } else {
      OnEvent(frame);
    }
  }

  Crowd& crowd;
  Link link;
  int number;
  std::string tag;
  std::string event;
  Member* joiner = nullptr;
  bool open = false;
  Clock::time_point raisedAt;
};

EchoRun::EchoRun(const rooms::Address& server, int members, bool bareRelay)
    : crowd(std::make_unique<Crowd>()) {
  crowd->server = ResolveLoopback(crowd->loop, server);
  crowd->bareRelay = bareRelay;
  for (int i = 0; i < members; ++i) crowd->members.emplace_back(*crowd, i);
}

EchoRun::~EchoRun() = default;

void EchoRun::Gather() {
  const Clock::time_point giveUp = Clock::now() + kGatherTimeout;
  const auto members = static_cast<int>(crowd->members.size());
  auto next = crowd->members.begin();
  Member* opener = nullptr;
  for (int begun = 0; crowd->ready < members;) {
    // Against a relay the pairs are made in the order of arrival, so one connection at a time.
    const int atOnce = crowd->bareRelay ? 1 : kMembersConnectingAtOnce;
    for (; begun < members && begun < crowd->ready + atOnce; ++begun, ++next) {
      next->Connect(begun % 2 == 1 ? opener : nullptr);
      opener = &*next;
    }
    if (crowd->loop.run_one_until(giveUp) == 0)
      throw std::runtime_error("the members did not gather in time");
  }
}

Echoes EchoRun::Play(double seconds, double eventsPerSecond) {
  crowd->echoes = {};
  const Clock::time_point start = Clock::now();
  auto next = crowd->members.begin();
  for (double due = 0; due < seconds; due += 1 / eventsPerSecond) {
    crowd->loop.run_until(start + std::chrono::round<Clock::duration>(Seconds(due)));
    next->Raise();
    if (++next == crowd->members.end()) next = crowd->members.begin();
  }
  const Clock::time_point giveUp = Clock::now() + kLastEchoes;
  while (std::min(crowd->echoes.toPartner, crowd->echoes.backToSender) < crowd->echoes.raised &&
         crowd->loop.run_one_until(giveUp) != 0) {
  }
  crowd->loop.poll();
  return std::move(crowd->echoes);
}

}  // namespace kelvor::load
