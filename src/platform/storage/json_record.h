// JSON for plain records. A record lists its members once, in the order they are written:
//
//   struct Save {
//     int highScore = 0;
//     std::vector<Entry> entries;
//     void Fields(JsonFields& field) { field("highScore", highScore)("entries", entries); }
//   };
//
// Members can be booleans, numbers, enumerations (as integers), strings, vectors and other records.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelvor {

// The text is not JSON, or a member has the wrong type or is out of range.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Walks a record and a JSON value side by side, copying one way or the other.
class JsonFields {
 public:
  template <class T>
  JsonFields& operator()(const char* name, T& member) {
    if (EnterMember(name)) {
      Visit(member);
      Leave();
    }
    return *this;
  }

  template <class T>
  void Visit(T& value) {
    if constexpr (requires { value.Fields(*this); }) {
      Object();
      value.Fields(*this);
    } else if constexpr (std::is_enum_v<T>) {
      auto number = static_cast<std::underlying_type_t<T>>(value);
      Visit(number);
      value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      std::int64_t wide = value;
      Integer(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
      value = static_cast<T>(wide);
    } else {
      Scalar(value);
    }
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    list.resize(Array(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      EnterElement(i);
      T element = std::move(list[i]);  // by value, for std::vector<bool>
      Visit(element);
      list[i] = std::move(element);
      Leave();
    }
  }

  // Reading leaves an optional absent where its member is missing. Writing takes an absent one as T{}.
  template <class T>
  void Visit(std::optional<T>& value) {
    Visit(value ? *value : value.emplace());
  }

  using Walk = std::function<void(JsonFields&)>;
  static std::string Write(const Walk& walk);
  static void Read(std::string_view text, const Walk& walk);

 protected:
  ~JsonFields() = default;
  virtual bool EnterMember(const char* name) = 0;
  virtual void EnterElement(std::size_t index) = 0;
  virtual void Leave() = 0;
  virtual void Object() = 0;
  virtual std::size_t Array(std::size_t size) = 0;
  virtual void Integer(std::int64_t& value, std::int64_t least, std::int64_t most) = 0;
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(float& value) = 0;
  virtual void Scalar(double& value) = 0;
  virtual void Scalar(std::string& value) = 0;
};

// Without white space.
template <class T>
std::string ToJson(T record) {
  return JsonFields::Write([&](JsonFields& fields) { fields.Visit(record); });
}

// Members that are missing or null keep the values of `record`; unknown ones are ignored. Throws JsonError.
template <class T>
T FromJson(std::string_view text, T record = {}) {
  JsonFields::Read(text, [&](JsonFields& fields) { fields.Visit(record); });
  return record;
}

// None in place of the exception.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace kelvor
