#include "platform/rooms/wire/strict_json.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace kelvor::rooms::json {
namespace {

// Up to this many keys in one object, each new one is compared with those before it; above, they are sorted.
constexpr std::size_t kKeysComparedInTurn = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not one: no overlong form, no surrogate, nothing
// above U+10FFFF.
std::size_t SequenceAt(const unsigned char* at, const unsigned char* end) {
  const unsigned char lead = *at;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (end - at < static_cast<std::ptrdiff_t>(length) || at[1] < low || at[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at[i] < 0x80 || at[i] > 0xBF) return 0;
  }
  return length;
}

void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

Reader::Reader(std::string_view text, int maxDepth)
    : at(text.data()), end(text.data() + text.size()), maxDepth(maxDepth) {
  if (text.starts_with(kByteOrderMark)) at += kByteOrderMark.size();
}

void Reader::SkipSpace() {
  while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
}

bool Reader::NextIs(char c) {
  SkipSpace();
  return ok && at != end && *at == c;
}

bool Reader::TakeNull() { return NextIs('n') && Literal("null"); }

bool Reader::AtEnd() {
  SkipSpace();
  return ok && at == end;
}

bool Reader::Enter(char open) {
  if (!NextIs(open) || ++depth > maxDepth) return Fail();
  ++at;
  return true;
}

bool Reader::Leave(char close) {
  if (!NextIs(close)) return Fail();
  ++at;
  --depth;
  return true;
}

bool Reader::TakeComma() {
  if (!NextIs(',')) return false;
  ++at;
  return true;
}

bool Reader::Key(std::size_t keysFrom, std::string_view& key) {
  if (!NextIs('"')) return Fail();
  const char* start = at + 1;
  if (!String(nullptr)) return false;
  key = {start, static_cast<std::size_t>(at - 1 - start)};
  if (key.find('\\') != std::string_view::npos) {
    at = start - 1;
    String(&unescapedKeys.emplace_back());
    key = unescapedKeys.back();
  }
  if (keys.size() - keysFrom < kKeysComparedInTurn) {
    for (std::size_t i = keysFrom; i < keys.size(); ++i) {
      if (keys[i] == key) return Fail();
    }
  }
  keys.push_back(key);
  if (!NextIs(':')) return Fail();
  ++at;
  return true;
}

bool Reader::AreKeysUnique(std::size_t keysFrom) const {
  if (keys.size() - keysFrom <= kKeysComparedInTurn) return true;
  std::vector<std::string_view> sorted;
  sorted.reserve(keys.size() - keysFrom);
  for (std::size_t i = keysFrom; i < keys.size(); ++i) sorted.push_back(keys[i]);
  std::ranges::sort(sorted);
  return std::ranges::adjacent_find(sorted) == sorted.end();
}

bool Reader::Literal(std::string_view word) {
  if (static_cast<std::size_t>(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0)
    return Fail();
  at += word.size();
  return true;
}

// At the opening quote. Appends the string's characters to `out`, if there is one.
bool Reader::String(std::string* out) {
  ++at;
  for (;;) {
    const char* plain = at;
    while (at != end && static_cast<unsigned char>(*at) >= 0x20 && static_cast<unsigned char>(*at) < 0x80 &&
           *at != '"' && *at != '\\')
      ++at;
    if (out) out->append(plain, at);
    if (at == end) return Fail();
    const auto c = static_cast<unsigned char>(*at);
    if (c == '"') {
      ++at;
      return true;
    }
    if (c < 0x20) return Fail();
    if (c >= 0x80) {
      const std::size_t length =
          SequenceAt(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(end));
      if (length == 0) return Fail();
      if (out) out->append(at, length);
      at += length;
      continue;
    }
    // An escape.
    if (end - at < 2) return Fail();
    const char kind = at[1];
    at += 2;
    static constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
    if (const std::size_t simple = kEscaped.find(kind); simple != std::string_view::npos) {
      if (out) *out += kMeant[simple];
      continue;
    }
    if (kind != 'u') return Fail();
    const auto hex = [&](std::uint32_t& code) {
      code = 0;
      if (end - at < 4) return false;
      for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(*at++);
        if (digit < 0) return false;
        code = code << 4 | static_cast<std::uint32_t>(digit);
      }
      return true;
    };
    // A zero byte, which the text would carry to whoever shows it, or the low half of a pair without its
    // high.
    std::uint32_t code = 0;
    if (!hex(code) || code == 0 || (code >= 0xDC00 && code <= 0xDFFF)) return Fail();
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end - at < 2 || at[0] != '\\' || at[1] != 'u') return Fail();
      at += 2;
      if (!hex(low) || low < 0xDC00 || low > 0xDFFF) return Fail();
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (out) AppendUtf8(code, *out);
  }
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, and not so large that it has no value as a double. A
// number's size is told by the place of its first digit that is not zero and by its exponent; only one as
// large as the largest double is converted to tell, which needs no memory and no locale. One too small for a
// double reads as zero, as it always has.
bool Reader::Number(bool& integer) {
  const char* start = at;
  integer = true;
  if (at != end && *at == '-') ++at;
  if (at == end || !IsDigit(*at)) return Fail();
  const char* whole = at;
  if (*at++ != '0') {
    while (at != end && IsDigit(*at)) ++at;
  }
  // The power of ten of the first digit that is not zero, before the exponent; none for zero.
  std::optional<std::int64_t> power;
  if (*whole != '0') power = at - whole - 1;
  if (at != end && *at == '.') {
    integer = false;
    const char* fraction = ++at;
    if (at == end || !IsDigit(*at)) return Fail();
    while (at != end && IsDigit(*at)) {
      if (!power && *at != '0') power = fraction - at - 1;
      ++at;
    }
  }
  std::int64_t exponent = 0;
  if (at != end && (*at == 'e' || *at == 'E')) {
    integer = false;
    bool negative = false;
    if (++at != end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    if (at == end || !IsDigit(*at)) return Fail();
    // Past this, no text that fits in memory brings the number back within a double.
    constexpr std::int64_t kFarBeyond = std::int64_t{1} << 52;
    for (; at != end && IsDigit(*at); ++at) exponent = std::min(kFarBeyond, exponent * 10 + (*at - '0'));
    if (negative) exponent = -exponent;
  }
  if (!power) return true;
  constexpr std::int64_t kLargestPower = std::numeric_limits<double>::max_exponent10;
  const std::int64_t size = *power + exponent;
  if (size != kLargestPower) return size < kLargestPower || Fail();
  double value = 0;
  return std::from_chars(start, at, value).ec == std::errc() || Fail();
}

bool Reader::Read(bool& value) {
  SkipSpace();
  if (!ok || at == end) return Fail();
  if (*at == 't') return Literal("true") && (value = true, true);
  if (*at == 'f') return Literal("false") && (value = false, true);
  return Fail();
}

bool Reader::Read(std::string& value) {
  if (!NextIs('"')) return Fail();
  value.clear();
  return String(&value);
}

bool Reader::Read(std::int64_t& value) {
  SkipSpace();
  const char* start = at;
  bool integer = false;
  if (!ok || !Number(integer) || !integer) return Fail();
  return std::from_chars(start, at, value).ec == std::errc() || Fail();
}

bool Reader::Read(std::uint64_t& value) {
  SkipSpace();
  const char* start = at;
  bool integer = false;
  if (!ok || !Number(integer) || !integer || *start == '-') return Fail();
  return std::from_chars(start, at, value).ec == std::errc() || Fail();
}

bool Reader::Skip() {
  SkipSpace();
  if (!ok || at == end) return Fail();
  bool integer = false;
  switch (*at) {
    case '{':
      return Members([&](std::string_view) { return Skip(); });
    case '[':
      return Items([&] { return Skip(); });
    case '"':
      return String(nullptr);
    case 't':
      return Literal("true");
    case 'f':
      return Literal("false");
    case 'n':
      return Literal("null");
    default:
      return Number(integer);
  }
}

bool Reader::Skip(std::string_view& text) {
  SkipSpace();
  const char* start = at;
  if (!Skip()) return false;
  text = {start, static_cast<std::size_t>(at - start)};
  return true;
}

void WriteString(std::string_view text, std::string& out) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

}  // namespace kelvor::rooms::json
