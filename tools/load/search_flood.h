// Rooms that nobody plays in, each held by an idle connection and listing many properties, and one connection
// that keeps asking for a room that none of them is: the searches a hostile client can send within its
// budget.
#pragma once

#include <memory>

namespace boost::asio {
class io_context;
}

namespace kelvor::rooms {
struct Address;
}

namespace kelvor::load {

// How the rooms and the search are laid out, each hard for an index in its own way.
enum class SearchShape {
  Absent,      // Each room lists all `properties`; the search asks for them and one that no room has.
  MissingOne,  // There is one key more than `properties`; each room lists all but another one of them, and
               // the search asks for all.
  Stripes,     // Two keys; the rooms list one or the other in runs of eight, and the search asks for both.
};

struct SearchOptions {
  int rooms = 4000;
  int properties = 31;  // That each room lists.
  SearchShape shape = SearchShape::Absent;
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
