// Reads and writes plain records as JSON from one description of their fields, strictly enough for text that
// comes from the network. A record type provides, in its own namespace,
//
//   void Describe(auto& field, Point& point) { field.Required("x", point.x); field("label", point.label); }
//
// and any other type a ToJson and a FromJson. For source files only: it brings in the JSON library.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvor::rooms::json {

// Finding a key among very many must stay cheap when reading; writing keeps the order of the description.
using In = nlohmann::json;
using Out = nlohmann::ordered_json;

inline constexpr int kMaxDepth = 8;

// A discarded value when `text` is no JSON or is nested too deeply.
In Parse(std::string_view text, int maxDepth = kMaxDepth);
std::string Dump(const Out& value);

template <class T>
bool Read(const In& in, T& value);
template <class T>
Out Write(const T& value);

struct FieldReader {
  template <class T>
  void operator()(const char* key, T& value) {
    if (const auto found = object.find(key); found != object.end() && !found->is_null()) {
      ok = ok && Read(*found, value);
    }
  }
  template <class T>
  void Required(const char* key, T& value) {
    const auto found = object.find(key);
    ok = ok && found != object.end() && Read(*found, value);
  }
  template <class T>
  void Nullable(const char* key, std::optional<T>& value) {
    (*this)(key, value);
  }

  const In& object;
  bool ok = true;
};

struct FieldWriter {
  template <class T>
  void operator()(const char* key, const T& value) {
    object.emplace(key, Write(value));
  }
  // Left out when it is none.
  template <class T>
  void operator()(const char* key, const std::optional<T>& value) {
    if (value) (*this)(key, *value);
  }
  template <class T>
  void Required(const char* key, const T& value) {
    (*this)(key, value);
  }
  // Null when it is none.
  template <class T>
  void Nullable(const char* key, const std::optional<T>& value) {
    object.emplace(key, value ? Write(*value) : Out());
  }

  Out& object;
};

template <class T>
concept Record = requires(FieldReader& reader, T& value) {
  Describe(reader, value);
};

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
bool Read(const In& in, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    const auto* held = in.get_ptr<const T*>();
    if (held) value = *held;
    return held;
  } else if constexpr (std::is_integral_v<T>) {
    const bool fits = in.is_number_unsigned()
                          ? std::in_range<T>(in.get<std::uint64_t>())
                          : in.is_number_integer() && std::in_range<T>(in.get<std::int64_t>());
    if (fits) value = in.get<T>();
    return fits;
  } else if constexpr (kIs<T, std::optional>) {
    return Read(in, value.emplace());
  } else if constexpr (kIs<T, std::vector>) {
    return in.is_array() && std::all_of(in.begin(), in.end(),
                                        [&](const In& item) { return Read(item, value.emplace_back()); });
  } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
    if (!in.is_object()) return false;
    for (auto item = in.begin(); item != in.end(); ++item) {
      if (!Read(*item, value[item.key()])) return false;
    }
    return true;
  } else if constexpr (Record<T>) {
    FieldReader reader{in, in.is_object()};
    Describe(reader, value);
    return reader.ok;
  } else {
    return FromJson(in, value);
  }
}

// Adds the record's fields to `object`.
template <Record T>
void WriteFields(const T& record, Out& object) {
  // One description serves both directions; the writer only reads the fields.
  FieldWriter writer{object};
  Describe(writer, const_cast<T&>(record));
}

// An empty object with room for the fields of most records, as it copies them all each time that it grows.
Out NewObject();

template <class T>
Out Write(const T& value) {
  if constexpr (kIs<T, std::vector>) {
    Out array = Out::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (Record<T>) {
    Out object = NewObject();
    WriteFields(value, object);
    return object;
  } else if constexpr (requires { ToJson(value); }) {
    return ToJson(value);
  } else {
    return Out(value);
  }
}

}  // namespace kelvor::rooms::json
