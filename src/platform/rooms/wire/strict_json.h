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

using In = nlohmann::json;

inline constexpr int kMaxDepth = 8;

// A discarded value when `text` is no JSON or is nested too deeply.
In Parse(std::string_view text, int maxDepth = kMaxDepth);

template <class T>
bool Read(const In& in, T& value);
// Appends to `out`. Building no tree first matters here: the server writes several messages for each move.
template <class T>
void Write(const T& value, std::string& out);
// Bytes that are not UTF-8 become U+FFFD.
void WriteString(std::string_view text, std::string& out);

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

// Writes one object, which ends when the writer does.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out(out) { out += '{'; }
  ~FieldWriter() { out += '}'; }

  template <class T>
  void Required(std::string_view key, const T& value) {
    if (!std::exchange(first, false)) out += ',';
    WriteString(key, out);
    out += ':';
    Write(value, out);
  }
  template <class T>
  void operator()(std::string_view key, const T& value) {
    Required(key, value);
  }
  // Left out when it is none.
  template <class T>
  void operator()(std::string_view key, const std::optional<T>& value) {
    if (value) Required(key, value);
  }
  // Null when it is none.
  template <class T>
  void Nullable(std::string_view key, const std::optional<T>& value) {
    Required(key, value);
  }
  // One description serves both directions; the writer only reads the fields.
  template <class T>
  void FieldsOf(const T& record) {
    Describe(*this, const_cast<T&>(record));
  }

 private:
  std::string& out;
  bool first = true;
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

template <class T>
void Write(const T& value, std::string& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    WriteString(value, out);
  } else if constexpr (kIs<T, std::optional>) {
    value ? Write(*value, out) : void(out += "null");
  } else if constexpr (kIs<T, std::vector>) {
    out += '[';
    for (const auto& item : value) {
      if (&item != value.data()) out += ',';
      Write(item, out);
    }
    out += ']';
  } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
    FieldWriter field(out);
    for (const auto& [key, item] : value) field(key, item);
  } else if constexpr (Record<T>) {
    FieldWriter(out).FieldsOf(value);
  } else {
    ToJson(value, out);
  }
}

template <class T>
std::string TextOf(const T& value) {
  std::string out;
  Write(value, out);
  return out;
}

}  // namespace kelvor::rooms::json
