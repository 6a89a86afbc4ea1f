// The server's answers to plain HTTP requests, without the sockets. No request names a file: a path is
// matched against a fixed list, and only numbers worked out here reach the disk.
#pragma once

#include <string>
#include <string_view>

#include "server/rooms/limits.h"

namespace kelvor::server {

class RoomService;

struct Folders {
  std::string records;  // Empty: none, and every record is "{}".
  std::string faces;
};

// Where the faces are installed, beside the running program.
std::string InstalledFacesFolder();

struct HttpAnswer {
  int status = 404;
  std::string_view contentType = "text/plain";
  std::string body;
  Time delay{};  // How long the front holds the answer back.
};

// What the routes remember of one connection.
struct HttpVisit {
  bool probed = false;
};

// A request's target without its query.
std::string_view PathOf(std::string_view target);

class Routes {
 public:
  Routes(const RoomService& rooms, Folders folders) : rooms(rooms), folders(std::move(folders)) {}

  HttpAnswer Get(std::string_view target, HttpVisit& visit) const;

 private:
  HttpAnswer Health() const;
  HttpAnswer Record(std::string_view path) const;
  HttpAnswer Face(std::string_view kind, int number, std::string_view extension, std::string_view type) const;

  const RoomService& rooms;
  Folders folders;
};

}  // namespace kelvor::server
