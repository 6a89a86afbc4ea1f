/*
 * Translates between message records and JSON frames. Each Describe lists the fields of one
 * record, and the same list serves writing and reading. EncodeAny writes the op and then the
 * fields of whichever record the variant holds; DecodeAny checks the length, finds the op, and has
 * ReadNamed read the frame into the record of that name. A failure at any of these steps gives
 * none, so the caller gets a whole message or nothing.
 */
#include "platform/rooms/wire/messages.h"

#include <algorithm>
#include <charconv>

#include "platform/rooms/wire/strict_json.h"

namespace kelvor::rooms {

const Member& NextInRing(const std::vector<Member>& members, int actor) {
  // The actor need not be in the list, so this also works for one who has left: in 1, 3, 7, both 3
  // and 4 give 7, and 7 wraps to 1.
  const auto next = std::ranges::upper_bound(members, actor, {}, &Member::actor);
  return next != members.end() ? *next : members.front();
}

// Entered adds no fields to Member, so it is described here too, through its base.
void Describe(auto& field, Member& m) {
  field.Required("actor", m.actor);
  field("nickname", m.nickname);
}

static void ToJson(const Value& value, std::string& out) {
  // Text that is no string goes out unquoted, so it must be JSON already. The cast to void gives
  // both arms the same type.
  value.isString ? json::WriteString(value.text, out) : void(out += value.text);
}

// The content of a value that is no string is passed on as it was written, once it has been read whole.
static bool FromJson(json::Reader& in, Value& value) {
  if (in.NextIs('"')) {
    value.isString = true;
    return in.Read(value.text);
  }
  std::string_view text;
  if (!in.Skip(text)) return false;
  // The characters are copied rather than converted, so 1.50 keeps its last zero.
  value = {std::string(text), false};
  return true;
}

static void ToJson(const std::map<int, Value>& params, std::string& out) {
  json::FieldWriter field(out);
  for (const auto& [key, value] : params) field(std::to_string(key), value);
}

static bool FromJson(json::Reader& in, std::map<int, Value>& params) {
  return in.Members([&](std::string_view text) {
    // The key's type sets the range: "255" is read, while "256", "-1" and "1x" fail the whole
    // table. A bad key is refused before params[key] could add an entry.
    unsigned char key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    return error == std::errc() && end == text.data() + text.size() && FromJson(in, params[key]);
  });
}

namespace wire {

static void ToJson(Target target, std::string& out) {
  json::WriteString(target == Target::Master ? "master" : "others", out);
}

static bool FromJson(json::Reader& in, Target& target) {
  std::string text;
  if (!in.Read(text)) return false;
  // An unknown word also sets Others here, but the return value then fails the read.
  target = text == "master" ? Target::Master : Target::Others;
  return text == "master" || text == "others";
}

// For records that have an op and no fields, such as Leave; a static member does not stop a type
// from being empty.
template <class T>
requires std::is_empty_v<T>
void Describe(auto&, T&) {}

void Describe(auto& field, Hello& m) {
  field.Required("version", m.version);
  field("nickname", m.nickname);
}

void Describe(auto& field, JoinRandom& m) {
  field("expect", m.expect);
  field("maxPlayers", m.maxPlayers);
  field("plugin", m.plugin);
}

void Describe(auto& field, Create& m) {
  field.Required("maxPlayers", m.maxPlayers);
  field("properties", m.properties);
  field("listed", m.listed);
  field("plugin", m.plugin);
  field("playerTtl", m.playerTtl);
}

// Serves SetRoom and RoomChanged as well, which add only their op to this base.
void Describe(auto& field, RoomChange& m) {
  field("properties", m.properties);
  field("open", m.open);
  field("visible", m.visible);
}

void Describe(auto& field, Invocation& m) {
  field.Required("view", m.view);
  field.Required("method", m.method);
  field("args", m.args);
}

void Describe(auto& field, Call& m) {
  // The cast selects the overload for the base; without it this function would call itself without
  // end.
  Describe(field, static_cast<Invocation&>(m));
  field.Required("target", m.target);
}

void Describe(auto& field, Called& m) {
  Describe(field, static_cast<Invocation&>(m));
  field.Required("sender", m.sender);
}

void Describe(auto& field, Raise& m) {
  field.Required("code", m.code);
  field("content", m.content);
}

void Describe(auto& field, Joined& m) {
  field.Required("room", m.room);
  field("created", m.created);
  field.Required("actor", m.actor);
  field.Required("master", m.master);
  field.Required("maxPlayers", m.maxPlayers);
  field.Required("members", m.members);
  field("properties", m.properties);
  field("open", m.open);
  field("visible", m.visible);
}

void Describe(auto& field, MemberLeft& m) { field.Required("actor", m.actor); }

void Describe(auto& field, MasterChanged& m) { field.Required("master", m.master); }

void Describe(auto& field, Event& m) {
  field.Required("code", m.code);
  field("params", m.params);
}

void Describe(auto& field, Refused& m) {
  field.Required("request", m.request);
  field("reason", m.reason);
}

namespace {

constexpr std::size_t kUsualFrameBytes = 256;

template <class Message>
std::string EncodeAny(const Message& message) {
  std::string frame;
  frame.reserve(kUsualFrameBytes);
  std::visit(
      [&](const auto& record) {
        json::FieldWriter field(frame);
        field("op", record.kOp);
        field.FieldsOf(record);
      },
      message);
  return frame;
}

// The op, where it comes first as our own messages have it; else after a reading of the whole frame.
std::optional<std::string> OpOf(std::string_view frame, int maxDepth) {
  constexpr std::string_view kUsualStart = R"({"op":")";
  if (frame.starts_with(kUsualStart)) {
    const std::string_view rest = frame.substr(kUsualStart.size());
    const std::string_view op = rest.substr(0, rest.find('"'));
    // In {"op":"leave"} the rest is leave"} and the op its first five characters. With no closing
    // quote the op is as long as the rest, and a backslash means an escape to decode; both go to
    // the full reading below. What follows the op is not checked here, but when the record is
    // read.
    if (op.size() < rest.size() &&
        std::ranges::all_of(op, [](char c) { return c > ' ' && c <= '~' && c != '\\'; }))
      return std::string(op);
  }
  json::Reader in(frame, maxDepth);
  std::optional<std::string> op;
  const bool read = in.Members(
      [&](std::string_view key) { return key == "op" ? json::Read(in, op.emplace()) : in.Skip(); });
  // Text after the closing brace makes the frame invalid, even if an op was found.
  return read && in.AtEnd() ? op : std::nullopt;
}

// Reads the alternative of Message that `op` names, looking from the given one on.
template <class Message, std::size_t kIndex = 0>
std::optional<Message> ReadNamed(std::string_view op, std::string_view frame, int maxDepth) {
  if constexpr (kIndex == std::variant_size_v<Message>) {
    return std::nullopt;
  } else {
    using Record = std::variant_alternative_t<kIndex, Message>;
    // Names are compared within one variant only, so "call" gives Call among requests and Called
    // among replies. Running past the last alternative means an unknown op.
    if (op != Record::kOp) return ReadNamed<Message, kIndex + 1>(op, frame, maxDepth);
    Record record;
    if (!json::Decode(frame, record, maxDepth)) return std::nullopt;
    return Message(std::move(record));
  }
}

template <class Message>
std::optional<Message> DecodeAny(std::string_view frame, std::size_t maxBytes, int maxDepth) {
  // Tested first, so that no time goes into parsing an overlong frame.
  if (frame.size() > maxBytes) return std::nullopt;
  const std::optional<std::string> op = OpOf(frame, maxDepth);
  return op ? ReadNamed<Message>(*op, frame, maxDepth) : std::nullopt;
}

}  // namespace

std::string Encode(const Request& request) { return EncodeAny(request); }

std::string Encode(const Reply& reply) { return EncodeAny(reply); }

std::optional<Request> DecodeRequest(std::string_view frame) {
  return DecodeAny<Request>(frame, kMaxRequestBytes, json::kMaxDepth);
}

// An event holds its content one level deeper than the request that raised it.
std::optional<Reply> DecodeReply(std::string_view frame) {
  return DecodeAny<Reply>(frame, kMaxReplyBytes, json::kMaxDepth + 1);
}

}  // namespace wire
}  // namespace kelvor::rooms
