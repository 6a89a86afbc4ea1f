#include "server/http/routes.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/host/application.h"
#include "server/rooms/room_service.h"

namespace kelvor::server {
namespace {

// The app probes back to back, so this sets its pace.
constexpr Time kProbePause = std::chrono::seconds(2);
constexpr std::string_view kRecords[] = {"/features.json", "/config.json", "/settings.json"};
constexpr std::string_view kJson = "application/json";
constexpr int kPlayerFaces = 32;

// The faces of bots, and the portraits that players choose, which the others fetch here.
struct NumberedFaces {
  std::string_view prefix;
  std::string_view kind;
  int count;
  std::string_view extension;
  std::string_view type;
};
constexpr NumberedFaces kNumberedFaces[] = {
    {"/bots/male/male_image_", "male", 82, ".jpg", "image/jpeg"},
    {"/bots/female/female_image_", "female", 51, ".jpg", "image/jpeg"},
    {"/avatars/male_", "avatar_male", 8, ".png", "image/png"},
    {"/avatars/female_", "avatar_female", 8, ".png", "image/png"},
};

// What stands between `prefix` and `suffix`; empty when the path is not of that form.
std::string_view Between(std::string_view path, std::string_view prefix, std::string_view suffix) {
  if (!path.starts_with(prefix)) return {};
  path.remove_prefix(prefix.size());
  return path.ends_with(suffix) ? path.substr(0, path.size() - suffix.size()) : std::string_view();
}

// 0 unless `text` is a number written in the plain way.
int NumberIn(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::to_string(number) == text ? number : 0;
}

// FNV-1a, so that a player keeps one face on every server.
int FaceOf(std::string_view id) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : id) hash = (hash ^ c) * 16777619u;
  return static_cast<int>((hash ^ hash >> 16) % kPlayerFaces) + 1;
}

HttpAnswer FileAnswer(const std::string& path, std::string_view type) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) return {};
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(bytes.data(), std::ssize(bytes))) return {.status = 500};
  return {200, type, std::move(bytes)};
}

}  // namespace

std::string InstalledFacesFolder() { return FindShareFolder() + "/faces"; }

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

HttpAnswer Routes::Get(std::string_view target, HttpVisit& visit) const {
  const std::string_view path = PathOf(target);
  if (path == "/health") return Health();
  if (path == "/probe")
    return {.status = 204, .delay = std::exchange(visit.probed, true) ? kProbePause : Time()};
  for (std::string_view record : kRecords) {
    if (path == record) return Record(record);
  }
  for (const NumberedFaces& faces : kNumberedFaces) {
    const int number = NumberIn(Between(path, faces.prefix, faces.extension));
    if (number >= 1 && number <= faces.count) return Face(faces.kind, number, faces.extension, faces.type);
  }
  if (const std::string_view id = Between(path, "/faces/", ".png"); !id.empty() && id.find('/') == id.npos) {
    return Face("face", FaceOf(id), ".png", "image/png");
  }
  return {};
}

HttpAnswer Routes::Health() const {
  return {200, kJson,
          R"({"connections":)" + std::to_string(rooms.ConnectionCount()) + R"(,"rooms":)" +
              std::to_string(rooms.RoomCount()) + "}"};
}

// Read for each request, so that an operator changes a record without a restart.
HttpAnswer Routes::Record(std::string_view path) const {
  HttpAnswer answer =
      folders.records.empty() ? HttpAnswer() : FileAnswer(folders.records + std::string(path), kJson);
  return answer.status == 404 ? HttpAnswer{200, kJson, "{}"} : answer;
}

HttpAnswer Routes::Face(std::string_view kind, int number, std::string_view extension,
                        std::string_view type) const {
  return FileAnswer(
      folders.faces + "/" + std::string(kind) + "_" + std::to_string(number) + std::string(extension), type);
}

}  // namespace kelvor::server
