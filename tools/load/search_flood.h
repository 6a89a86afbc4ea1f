// Rooms that nobody plays in, each held by an idle connection and listing many properties, and one connection
// that keeps asking for a room that none of them is: the search a hostile client can send within its budget.
#pragma once

#include <memory>

namespace boost::asio {
class io_context;
}

namespace kelvor::rooms {
struct Address;
}

namespace kelvor::load {

struct SearchOptions {
  int rooms = 4000;
  int properties = 31;    // Each room lists them all; a search asks for them and one more.
  double perSecond = 45;  // Searches.
};

class SearchFlood {
 public:
  SearchFlood(boost::asio::io_context& loop, const rooms::Address& server, const SearchOptions& options);
  ~SearchFlood();

  // Runs the loop until every room is made. Throws std::runtime_error when a connection fails.
  void Gather();
  // The searcher asks this many times at the steady rate, as long as the loop runs.
  void Start(int searches);
  // Runs the loop until every search is answered.
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace kelvor::load
