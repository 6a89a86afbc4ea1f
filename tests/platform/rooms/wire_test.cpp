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
           manyKeys + R"(,"k7":0})",
           // Not UTF-8: an overlong form, a surrogate, beyond U+10FFFF, cut short, and lone escaped halves.
           raise + "\"\xC0\x80\"}", raise + "\"\xE0\x80\x80\"}", raise + "\"\xED\xA0\x80\"}",
           raise + "\"\xF4\x90\x80\x80\"}", raise + "\"\xC3\"}", raise + R"("\ud800"})",
           raise + R"("\udc00"})", raise + R"("\ud800\u0041"})",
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
           R"({"op":"left"})"}) {
    EXPECT_FALSE(DecodeRequest(frame)) << frame;
  }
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
