/*
 * Carries a record's members into a JSON tree or out of one. Write and Read each make a walker and
 * run the callback once; the record's own Fields then drives it through the virtual calls of
 * JsonFields. Both walkers keep a stack whose top is the value being visited: entering a member or
 * an element pushes, Leave pops, so the two must stay paired. Reading checks type and range before
 * it assigns.
 */
#include "platform/storage/json_record.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kelvor {
namespace {

class Writer final : public JsonFields {
 public:
  // Broken UTF-8 in a string becomes the replacement character; with the library's default setting
  // dump would throw.
  std::string Text() const { return root_.dump(-1, ' ', false, Json::error_handler_t::replace); }

 private:
  using Json = nlohmann::ordered_json;

  Json& Here() { return *path_.back(); }
  bool EnterMember(const char* name) override {
    // operator[] adds a missing member as null, which the visit then fills. The pointers on the
    // stack stay valid because a parent gains members only while none of its children is on the
    // stack.
    path_.push_back(&Here()[name]);
    return true;
  }
  void EnterElement(std::size_t index) override { path_.push_back(&Here()[index]); }
  void Leave() override { path_.pop_back(); }
  void Object() override { Here() = Json::object(); }
  std::size_t Array(std::size_t size) override {
    Here() = Json::array();
    return size;
  }
  void Integer(std::int64_t& value, std::int64_t, std::int64_t) override { Here() = value; }
  void Scalar(bool& value) override { Here() = value; }
  void Scalar(double& value) override { Here() = value; }
  void Scalar(std::string& value) override { Here() = value; }
  // Through its shortest decimal form, so that 0.1f is not written as 0.10000000149011612.
  void Scalar(float& value) override {
    const std::string digits = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    Here() = wide;
  }

  Json root_;
  std::vector<Json*> path_{&root_};
};

class Reader final : public JsonFields {
 public:
  // Not ordered_json: that one copies nested values as it grows, which deep nesting turns into a stack
  // overflow.
  using Json = nlohmann::json;
  explicit Reader(const Json& root) : path_{{&root, "the text"}} {}

 private:
  struct Step {
    const Json* value;
    const char* name;
  };

  const Json& Here() const { return *path_.back().value; }
  // The message names the innermost step alone: a text among numbers gives "an element must be a
  // whole number".
  const Json& Expect(bool fits, const char* what) const {
    if (!fits) throw JsonError(fmt::format("{} must be {}", path_.back().name, what));
    return Here();
  }
  bool EnterMember(const char* name) override {
    const auto member = Here().find(name);
    // Nothing is pushed on false, and JsonFields then calls neither Visit nor Leave, so the member
    // keeps its value.
    if (member == Here().end() || member->is_null()) return false;
    path_.push_back({&*member, name});
    return true;
  }
  void EnterElement(std::size_t index) override { path_.push_back({&Here()[index], "an element"}); }
  void Leave() override { path_.pop_back(); }
  void Object() override { Expect(Here().is_object(), "an object"); }
  std::size_t Array(std::size_t) override { return Expect(Here().is_array(), "a list").size(); }
  // 3400, 3400.0 and 3.4e3 alike.
  void Integer(std::int64_t& value, std::int64_t least, std::int64_t most) override {
    if (Here().is_number_float()) {
      const double number = Here().get<double>();
      Expect(std::trunc(number) == number, "a whole number");
      // The bound above is exact where `most` is not: 2^63 is a double, 2^63 - 1 is none.
      Expect(number >= static_cast<double>(least) && number < static_cast<double>(most) + 1, "in range");
      value = static_cast<std::int64_t>(number);
      return;
    }
    const auto number = Expect(Here().is_number_integer(), "a whole number").get<std::int64_t>();
    // get wraps an unsigned number above the signed range: 18446744073709551615 becomes -1, which
    // an int could hold, so the sign is what gives it away.
    const bool wrapped = Here().is_number_unsigned() && number < 0;
    Expect(!wrapped && number >= least && number <= most, "in range");
    value = number;
  }
  void Scalar(bool& value) override { Expect(Here().is_boolean(), "true or false").get_to(value); }
  void Scalar(double& value) override { Expect(Here().is_number(), "a number").get_to(value); }
  void Scalar(std::string& value) override { Expect(Here().is_string(), "a text").get_to(value); }
  void Scalar(float& value) override {
    double wide = 0;
    Scalar(wide);
    // 1e39 is a valid double but overflows a float, where the cast would be undefined.
    Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "in range");
    value = static_cast<float>(wide);
  }

  std::vector<Step> path_;
};

}  // namespace

std::string JsonFields::Write(const Walk& walk) {
  Writer writer;
  walk(writer);
  return writer.Text();
}

void JsonFields::Read(std::string_view text, const Walk& walk) {
  // With exceptions off, a syntax error comes back as a discarded value. The tree has to outlive
  // the reader, which keeps pointers into it.
  const auto root = Reader::Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw JsonError("not valid JSON");
  Reader reader(root);
  walk(reader);
}

}  // namespace kelvor
