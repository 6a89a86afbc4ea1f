// An MS-NRBF stream as inert data: strings, instances and arrays that point at one another. Names in it are
// only text; nrbf.h turns a graph into the records that a caller asks for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvor::nrbf {

// The stream is cut, damaged, too large for its length, or holds another type than the one asked for.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kDeepestNesting = 64;

// The numbers of these three are the format's.
enum class Primitive : std::uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};
enum class TypeKind : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};
enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes,
  String,
  Array,
  TypedPrimitive,
  Reference,
  Null,
  End,
  Library,
  NullRun256,
  NullRun,
  PrimitiveArray,
  ObjectArray,
  StringArray,
};

// In bytes. Throws for characters and decimals, which no record of ours holds, and for unknown numbers.
std::size_t SizeOf(Primitive primitive);

struct Type {
  TypeKind kind = TypeKind::Object;
  Primitive primitive = Primitive::Byte;  // of a primitive or an array of them
  std::string name;                       // of a class; for writing, of every type
  std::string library;                    // in full; empty for the system's own
};

struct Scalar {
  Primitive type;
  std::uint64_t bits;
};

// An object of the same graph.
struct Link {
  std::int32_t id;
};

// The first alternative is null.
using Value = std::variant<std::monostate, Scalar, Link>;

struct Layout {
  struct Member {
    std::string name;
    Type type;
  };
  Type type;
  std::vector<Member> members;
};

struct Object {
  enum class Kind { String, Instance, Array };

  Kind kind = Kind::String;
  std::string bytes;                     // a string's UTF-8, or the packed elements of an array of primitives
  std::shared_ptr<const Layout> layout;  // of an instance
  Type elementType;                      // of an array
  std::vector<Value> values;             // an instance's members, or another array's elements
  bool isValueType = false;              // for writing: it stands in place instead of being referred to
};

struct Graph {
  std::map<std::int32_t, Object> objects;
  Link root{};

  const Object& At(Link link) const;
};

// Takes time and memory in proportion to the length of `bytes`. Throws Error.
Graph Parse(std::string_view bytes);
std::string Serialize(const Graph& graph);

// Little-endian, up to eight bytes.
std::uint64_t Unpack(std::string_view bytes);
void Pack(std::uint64_t bits, std::size_t size, std::string& out);

}  // namespace kelvor::nrbf
