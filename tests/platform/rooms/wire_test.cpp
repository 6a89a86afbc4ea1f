#include <gmock/gmock.h>

#include "platform/rooms/wire/messages.h"

namespace kelvor::rooms::wire {
namespace {

struct Reading {
  std::string frame;
  std::string meant;  // As the frame is written again.
};

TEST(Wire, ReadsAnyOrderSpacingAndEscapeAsOurOwnMessage) {
  const std::string deep = std::string(7, '[') + std::string(7, ']');
  for (const auto& [frame, meant] : std::vector<Reading>{
           {R"({"code":7,"content":"x","op":"raise"})", R"({"op":"raise","code":7,"content":"x"})"},
           {"\xEF\xBB\xBF \r\n\t{ \"op\" : \"leave\" }\n", R"({"op":"leave"})"},
           {R"({"\u006fp":"leave","unknown":[{"a":[1.5e-3,true,null]}]})", R"({"op":"leave"})"},
           {R"({"op":"le\u0061ve"})", R"({"op":"leave"})"},
           {R"({"op":"hello","version":"1","nickname":"\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t"})",
            "{\"op\":\"hello\",\"version\":\"1\",\"nickname\":\"é😀\\\"\\\\/\\b\\f\\n\\r\\t\"}"},
           {R"({"op":"raise","code":-0,"content":null})", R"({"op":"raise","code":0,"content":""})"},
           // Content that is no string goes on as it was written, once it has been read whole.
           {R"({"op":"raise","code":1,"content":{"b": [1, 2.50, -0, 1E3], "a":null}})",
            R"({"op":"raise","code":1,"content":{"b": [1, 2.50, -0, 1E3], "a":null}})"},
           {R"({"op":"raise","code":1,"content":)" + deep + "}",
            R"({"op":"raise","code":1,"content":)" + deep + "}"},
           {R"({"op":"setRoom","properties":null,"open":false,"visible":null})",
            R"({"op":"setRoom","open":false})"},
           {R"({"op":"call","view":2,"method":"m","args":["a",""],"target":"master"})",
            R"({"op":"call","view":2,"method":"m","args":["a",""],"target":"master"})"},
       }) {
    SCOPED_TRACE(frame);
    const std::optional<Request> request = DecodeRequest(frame);
    ASSERT_TRUE(request);
    EXPECT_EQ(Encode(*request), meant);
  }
}

TEST(Wire, RefusesAFrameThatIsNotWhollyAMessage) {
  std::string manyKeys = R"({"op":"leave")";
  for (int i = 0; i < 40; ++i) manyKeys += ",\"k" + std::to_string(i) + "\":0";
  const std::string raise = R"({"op":"raise","code":1,"content":)";
  for (const std::string& frame : std::vector<std::string>{
           // A key said twice, also in the content, through an escape or among many.
           R"({"op":"leave","op":"leave"})", R"({"op":"leave","\u006fp":"leave"})",
           R"({"op":"setRoom","properties":{"a":"1","a":"2"}})", raise + R"([{"a":1,"a":1}]})",
           manyKeys + R"(,"k7":0})", manyKeys + R"(,"x":{"a":1,"b":2,"a":3}})",
           R"({"op":"leave","x":{"op":"leave"},"op":"leave"})",
           // Not UTF-8: an overlong form, a surrogate, beyond U+10FFFF, cut short, and lone escaped halves.
           raise + "\"\xC0\x80\"}", raise + "\"\xE0\x80\x80\"}", raise + "\"\xED\xA0\x80\"}",
           raise + "\"\xF4\x90\x80\x80\"}", raise + "\"\xC3\"}", raise + R"("\ud800"})",
           raise + R"("\udc00"})", raise + R"("\ud800\u0041"})",
           // A zero byte, escaped.
           raise + R"("a\u0000b"})", R"({"op":"hello","version":"1","nickname":"\u0000"})",
           // Not JSON.
           raise + "\"a\nb\"}", raise + R"("\x"})", raise + R"("\u12"})", raise + "01}", raise + "1.}",
           raise + ".5}", raise + "+1}", raise + "NaN}", raise + "[1,]}", R"({"op":"leave",})",
           std::string(R"({"op":"leave"})") + '\0', R"({"op":"leave"} {})", R"({'op':"leave"})",
           // Too deep, or a number too large to have a value.
           raise + std::string(8, '[') + std::string(8, ']') + "}", raise + "1e400}",
           raise + "1" + std::string(400, '0') + "}",
           // Mistyped fields, or missing ones.
           R"({"op":"raise"})", R"({"op":"hello","nickname":"n"})", R"({"op":"raise","code":256})",
           R"({"op":"raise","code":1.0})", R"({"op":"raise","code":"1"})", R"({"op":"raise","code":-1})",
           R"({"op":"raise","code":99999999999999999999})", R"({"op":"hello","version":null})",
           R"({"op":"setRoom","open":1})", R"({"op":"leave"x)",
           R"({"op":"call","view":1,"method":"m","target":"all"})", R"({"op":["leave"]})",
           // A whole number written with a fraction or an exponent, below zero as above it.
           R"({"op":"call","view":-1.5,"method":"m","target":"others"})",
           R"({"op":"call","view":-2e0,"method":"m","target":"others"})",
           R"({"op":"call","view":1.5,"method":"m","target":"others"})",
           R"({"op":"call","view":2e0,"method":"m","target":"others"})",
           R"({"op":"joinRandom","maxPlayers":-2.0})", R"({"op":"left"})"}) {
    EXPECT_FALSE(DecodeRequest(frame)) << frame;
  }
}

// Each field is looked for by its own place in the record, whichever optional fields come before it.
TEST(Wire, ARequiredFieldIsLookedForAfterOptionalOnes) {
  const struct {
    std::string frame;
    bool reply;
    bool read;
  } cases[] = {
      {R"({"op":"call","view":1,"method":"m","target":"others"})", false, true},
      {R"({"op":"call","view":1,"method":"m","args":["a"]})", false, false},
      {R"({"op":"call","view":1,"method":"m","sender":2})", true, true},
      {R"({"op":"call","view":1,"method":"m","args":["a"]})", true, false},
      {R"({"op":"joined","room":"r","actor":1,"master":1,"maxPlayers":2,"members":[{"actor":1}]})", true,
       true},
      {R"({"op":"joined","room":"r","created":true,"master":1,"maxPlayers":2,"members":[]})", true, false},
      {R"({"op":"joined","room":"r","created":true,"actor":1,"master":1,"maxPlayers":2})", true, false},
  };
  for (const auto& [frame, reply, read] : cases) {
    EXPECT_EQ(reply ? DecodeReply(frame).has_value() : DecodeRequest(frame).has_value(), read)
        << (reply ? "reply " : "request ") << frame;
  }
}

// Nested objects may use their parent's keys, those that come later in it too, and each other's.
TEST(Wire, AKeyNeedBeUniqueOnlyWithinItsOwnObject) {
  std::string members;
  for (int actor = 1; actor <= 5; ++actor) {
    if (!members.empty()) members += ',';
    members += R"({"nickname":"n)" + std::to_string(actor) + R"(","actor":)" + std::to_string(actor) + "}";
  }
  const std::optional<Reply> reply =
      DecodeReply(R"({"op":"joined","members":[)" + members +
                  R"(],"properties":{"open":"o","actor":"a","room":"x"},)"
                  R"("room":"r","actor":3,"master":1,"maxPlayers":5,"open":false})");
  ASSERT_TRUE(reply && std::holds_alternative<Joined>(*reply));
  const Joined& joined = std::get<Joined>(*reply);
  EXPECT_EQ(joined.actor, 3);
  EXPECT_EQ(joined.room, "r");
  EXPECT_FALSE(joined.open);
  ASSERT_EQ(joined.members.size(), 5u);
  EXPECT_EQ(joined.members[4], (Member{5, "n5"}));
  EXPECT_EQ(joined.properties, (Properties{{"actor", "a"}, {"open", "o"}, {"room", "x"}}));

  // Past the keys that are compared in turn and those held without memory of their own: many keys outside,
  // and an object among them with many of the same, among them some that come later outside.
  const auto keys = [](int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    return text;
  };
  const std::string frame =
      R"({"op":"leave")" + keys(0, 25) + R"(,"x":{"op":0)" + keys(5, 40) + "}" + keys(25, 40) + "}";
  EXPECT_TRUE(DecodeRequest(frame)) << frame;
}

TEST(Wire, AnEventOfAnyContentReadsBackAsItWasSent) {
  for (const Value& content : std::vector<Value>{{"text \"quoted\" é"}, {R"({"a": [1, 2.5]})", false}}) {
    const Event event{30, {{kContentKey, content}, {kSenderKey, {"2", false}}}};
    const std::optional<Reply> reply = DecodeReply(Encode(Reply(event)));
    ASSERT_TRUE(reply && std::holds_alternative<Event>(*reply));
    const Event& read = std::get<Event>(*reply);
    EXPECT_EQ(read.code, 30);
    EXPECT_EQ(read.params.at(kContentKey).text, content.text);
    EXPECT_EQ(read.params.at(kContentKey).isString, content.isString);
    EXPECT_EQ(read.params.at(kSenderKey).text, "2");
  }
}

}  // namespace
}  // namespace kelvor::rooms::wire
