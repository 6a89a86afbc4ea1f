/*
 * Writes a Graph as a stream, starting from its root and working through a queue. Run writes the
 * header and then each waiting object; WriteObject goes through an object's values, and WriteLink
 * decides whether a linked object is written on the spot or queued behind a reference. Objects,
 * value types and libraries draw their ids from one counter, so the order of the calls fixes the
 * numbers in the output. A class is spelled out once and afterwards named by the id of the object
 * that carried it.
 */
#include <deque>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/storage/nrbf/graph.h"

namespace kelvor::nrbf {
namespace {

// Writes breadth first: strings and value types in place, everything else after the object that refers to it.
class Serializer {
 public:
  explicit Serializer(const Graph& graph) : graph_(graph) {}

  std::string Run() {
    Byte(RecordType::Header);
    // Identify gives the root id 1 here, which the loop below needs: it looks up the id of each
    // waiting object with at.
    for (const std::int32_t field : {Identify(graph_.root).first, -1, 1, 0}) Int(field);
    for (waiting_ = {graph_.root}; !waiting_.empty(); waiting_.pop_front())
      WriteObject(graph_.At(waiting_.front()), ids_.at(waiting_.front().id));
    Byte(RecordType::End);
    return std::move(out_);
  }

 private:
  void Byte(auto value) { out_.push_back(static_cast<char>(value)); }
  void Int(auto value) { Pack(static_cast<std::uint32_t>(value), 4, out_); }
  void Text(std::string_view text) {
    std::size_t length = text.size();
    // Low groups go first, with the top bit set while more follow: 300 becomes AC 02. Byte keeps
    // only the low eight bits of what it is given.
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length);
    out_ += text;
  }

  // An object's id in the stream, and whether it is new. Meeting a known object again skips a number, except
  // straight after itself: any numbering is valid, and this one reproduces the files of earlier versions.
  std::pair<std::int32_t, bool> Identify(Link link) {
    if (std::exchange(lastIdentified_, link.id) == link.id) return {ids_.at(link.id), false};
    // The counter goes up even when the id is known, which is what skips a number: objects met as
    // A, B, A, C get 1, 2, 1, 4.
    const auto [entry, isNew] = ids_.emplace(link.id, ++lastId_);
    return {entry->second, isNew};
  }

  void AnnounceLibrary(const Type& type) {
    if (type.kind != TypeKind::Class || libraries_.contains(type.library)) return;
    Byte(RecordType::Library);
    Int(libraries_[type.library] = ++lastId_);
    Text(type.library);
  }

  void WriteTypeDetails(const Type& type) {
    if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Byte(type.primitive);
    if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) Text(type.name);
    if (type.kind == TypeKind::Class) Int(libraries_.at(type.library));
  }

  // Layouts that agree in name, library and number of members must agree in the members too, as
  // only the first is written out.
  void WriteLayout(const Layout& layout, std::int32_t id) {
    // An empty dictionary has fewer members than a filled one of the same class.
    const auto [known, isNew] =
        layouts_.emplace(std::tuple(layout.type.name, layout.type.library, layout.members.size()), id);
    if (!isNew) {
      Byte(RecordType::ClassWithId);
      Int(id);
      return Int(known->second);
    }
    const bool isSystem = layout.type.kind == TypeKind::SystemClass;
    // The parser takes library records only where a new record may start, so those the layout
    // needs go before its first byte.
    AnnounceLibrary(layout.type);
    for (const auto& member : layout.members) AnnounceLibrary(member.type);
    Byte(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int(id);
    Text(layout.type.name);
    Int(layout.members.size());
    for (const auto& member : layout.members) Text(member.name);
    for (const auto& member : layout.members) Byte(member.type.kind);
    for (const auto& member : layout.members) WriteTypeDetails(member.type);
    if (!isSystem) Int(libraries_.at(layout.type.library));
  }

  void WriteArray(const Object& array, std::int32_t id) {
    const Type& type = array.elementType;
    const RecordType record = type.kind == TypeKind::Primitive ? RecordType::PrimitiveArray
                              : type.kind == TypeKind::String  ? RecordType::StringArray
                              : type.kind == TypeKind::Object  ? RecordType::ObjectArray
                                                               : RecordType::Array;
    AnnounceLibrary(type);
    Byte(record);
    Int(id);
    if (record == RecordType::Array) {
      Byte(type.name.ends_with("[]"));  // jagged or not
      Int(1);                           // dimensions
    }
    // Packed primitives are counted by size, so 12 bytes of Int32 are 3 elements.
    Int(type.kind == TypeKind::Primitive ? array.bytes.size() / SizeOf(type.primitive) : array.values.size());
    if (record == RecordType::Array) Byte(type.kind);
    WriteTypeDetails(type);
    out_ += array.bytes;
    for (const Value& value : array.values) WriteValue(value, type);
  }

  void WriteObject(const Object& object, std::int32_t id) {
    if (object.kind == Object::Kind::Array) return WriteArray(object, id);
    if (object.kind == Object::Kind::String) {
      Byte(RecordType::String);
      Int(id);
      return Text(object.bytes);
    }
    WriteLayout(*object.layout, id);
    for (std::size_t i = 0; i < object.values.size(); ++i)
      WriteValue(object.values[i], object.layout->members.at(i).type);
  }

  void WriteValue(const Value& value, const Type& declared) {
    if (const auto* link = std::get_if<Link>(&value)) return WriteLink(*link);
    const auto* scalar = std::get_if<Scalar>(&value);
    if (!scalar) return Byte(RecordType::Null);
    // A place declared as primitive holds bare bytes. Elsewhere the reader needs the record and
    // primitive type first, so an Int32 takes 6 bytes instead of 4.
    if (declared.kind != TypeKind::Primitive) {
      Byte(RecordType::TypedPrimitive);
      Byte(scalar->type);
    }
    Pack(scalar->bits, SizeOf(scalar->type), out_);
  }

  void WriteLink(Link link) {
    const Object& object = graph_.At(link);
    // A value type gets a fresh negative id that ids_ does not keep, so each link to it writes it
    // out again.
    if (object.isValueType) return WriteObject(object, -++lastId_);
    const auto [id, isNew] = Identify(link);
    if (isNew && object.kind == Object::Kind::String) return WriteObject(object, id);
    // isNew is true once per object, so none is queued twice, even where objects refer to each
    // other in a circle.
    if (isNew) waiting_.push_back(link);
    Byte(RecordType::Reference);
    Int(id);
  }

  const Graph& graph_;
  std::string out_;
  std::int32_t lastId_ = 0;
  std::optional<std::int32_t> lastIdentified_;
  std::map<std::int32_t, std::int32_t> ids_;
  std::map<std::string, std::int32_t> libraries_;
  std::map<std::tuple<std::string, std::string, std::size_t>, std::int32_t> layouts_;
  std::deque<Link> waiting_;
};

}  // namespace

std::string Serialize(const Graph& graph) { return Serializer(graph).Run(); }

}  // namespace kelvor::nrbf
