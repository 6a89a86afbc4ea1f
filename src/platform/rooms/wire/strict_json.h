// Reads and writes plain records as JSON from one description of their fields, strictly enough for text that
// comes from the network. A record type provides, in its own namespace,
//
//   void Describe(auto& field, Point& point) { field.Required("x", point.x); field("label", point.label); }
//
// and any other type a ToJson and a FromJson. Reading goes straight from the text into the record in one
// pass, building no tree: the server reads a message for every move.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvor::rooms::json {

inline constexpr int kMaxDepth = 8;

// One JSON text (RFC 8259), read from the front. It refuses what is not JSON, text that is not UTF-8, half of
// a surrogate pair written as an escape, a zero byte whether written or escaped, a key that comes twice in
// one object, a number too large to have a value as a double, and nesting deeper than `maxDepth`. Every read
// returns false on a fault, and the reader then stays failed.
class Reader {
 public:
  Reader(std::string_view text, int maxDepth);

  // Whether the next value is null; it is taken if so.
  bool TakeNull();
  // Whether the next value starts with this character; nothing is taken.
  bool NextIs(char c);

  bool Read(bool& value);
  bool Read(std::string& value);
  // Integers only: a number with a fraction or an exponent is refused, as is one out of range.
  bool Read(std::int64_t& value);
  bool Read(std::uint64_t& value);
  // Any value, which is checked and passed over; `text` is then the value's own text.
  bool Skip();
  bool Skip(std::string_view& text);

  // Calls `item()` for each item of an array, and `member(key)` for each member of an object; each reads the
  // value and says whether it could.
  template <class Item>
  bool Items(Item&& item);
  template <class Member>
  bool Members(Member&& member);

  // Whether all that is left is white space.
  bool AtEnd();

 private:
  bool Fail() { return ok = false; }
  void SkipSpace();
  bool Enter(char open);
  bool Leave(char close);
  bool TakeComma();
  bool Key(std::size_t keysFrom, std::string_view& key);
  bool AreKeysUnique(std::size_t keysFrom) const;
  bool String(std::string* out);
  bool Number(bool& integer);
  bool Literal(std::string_view word);

  const char* at;
  const char* end;
  int depth = 0;
  int maxDepth;
  bool ok = true;
  // The keys of the objects being read, outermost first, for the check against a key said twice. The first
  // few need no memory of their own.
  class Keys {
   public:
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return i < kHeld ? held[i] : more[i - kHeld]; }
    void push_back(std::string_view key) {
      if (count < kHeld) {
        held[count] = key;
      } else {
        more.push_back(key);
      }
      ++count;
    }
    void resize(std::size_t size) {
      count = size;
      more.resize(size > kHeld ? size - kHeld : 0);
    }

   private:
    static constexpr std::size_t kHeld = 24;
    std::array<std::string_view, kHeld> held;
    std::vector<std::string_view> more;
    std::size_t count = 0;
  };
  Keys keys;
  std::list<std::string> unescapedKeys;  // Those keys that were written with escapes.
};

template <class T>
bool Read(Reader& in, T& value);
// Reads a whole text.
template <class T>
bool Decode(std::string_view text, T& value, int maxDepth = kMaxDepth) {
  Reader in(text, maxDepth);
  return Read(in, value) && in.AtEnd();
}

// Appends to `out`. Building no tree first matters here: the server writes several messages for each move.
template <class T>
void Write(const T& value, std::string& out);
// Bytes that are not UTF-8 become U+FFFD.
void WriteString(std::string_view text, std::string& out);

// Reads the field that one member of an object names. Fields are numbered in the order of the description,
// and the reader notes those it has seen.
struct FieldReader {
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (Matches(name)) ok = in.TakeNull() || Read(in, value);
  }
  template <class T>
  void Required(std::string_view name, T& value) {
    if (Matches(name)) ok = Read(in, value);
  }
  template <class T>
  void Nullable(std::string_view name, std::optional<T>& value) {
    (*this)(name, value);
  }

  bool Matches(std::string_view name) {
    const int index = fields++;
    if (matched || name != key) return false;
    seen |= std::uint64_t{1} << index;
    return matched = true;
  }

  Reader& in;
  std::string_view key;
  std::uint64_t& seen;
  int fields = 0;
  bool matched = false;
  bool ok = true;
};

// Whether every required field was among those seen.
struct RequiredFields {
  template <class T>
  void operator()(std::string_view, T&) {
    ++fields;
  }
  template <class T>
  void Required(std::string_view, T&) {
    ok = ok && (seen >> fields++ & 1) != 0;
  }
  template <class T>
  void Nullable(std::string_view, T&) {
    ++fields;
  }

  std::uint64_t seen;
  int fields = 0;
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

template <class Item>
bool Reader::Items(Item&& item) {
  if (!Enter('[')) return false;
  if (!NextIs(']')) {
    do {
      if (!item()) return Fail();
    } while (TakeComma());
  }
  return Leave(']');
}

template <class Member>
bool Reader::Members(Member&& member) {
  if (!Enter('{')) return false;
  const std::size_t keysFrom = keys.size();
  if (!NextIs('}')) {
    do {
      std::string_view key;
      if (!Key(keysFrom, key) || !member(key)) return Fail();
    } while (TakeComma());
  }
  if (!AreKeysUnique(keysFrom)) return Fail();
  keys.resize(keysFrom);
  return Leave('}');
}

template <class T>
bool Read(Reader& in, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return in.Read(value);
  } else if constexpr (std::is_integral_v<T>) {
    const auto read = [&](auto wide) {
      if (!in.Read(wide) || !std::in_range<T>(wide)) return false;
      value = static_cast<T>(wide);
      return true;
    };
    return in.NextIs('-') ? read(std::int64_t{}) : read(std::uint64_t{});
  } else if constexpr (kIs<T, std::optional>) {
    return Read(in, value.emplace());
  } else if constexpr (kIs<T, std::vector>) {
    return in.Items([&] { return Read(in, value.emplace_back()); });
  } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
    return in.Members([&](std::string_view key) { return Read(in, value[std::string(key)]); });
  } else if constexpr (Record<T>) {
    std::uint64_t seen = 0;
    const bool read = in.Members([&](std::string_view key) {
      FieldReader field{in, key, seen};
      Describe(field, value);
      return field.matched ? field.ok : in.Skip();
    });
    RequiredFields required{seen};
    Describe(required, value);
    return read && required.ok;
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
