/*
 * Builds an object graph from C++ values and takes one apart again. InstanceWriter gathers a
 * record's members, whose own objects the Encoder has by then stored, and adds the record after
 * them; the Encoder's Finish serialises the graph from its root. Decoding parses the whole stream
 * first, then reaches an object's content through Follow, which checks its kind and charges the
 * budget. Maps on both sides remember what shared pointers lead to, so that sharing survives the
 * trip.
 */
#include "platform/storage/nrbf/binding.h"

namespace kelvor::nrbf {
namespace {

constexpr std::string_view kCollections = "System.Collections.Generic.";
constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr const char* kLibrarySuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// How many bytes and values the reader hands out for each byte of the stream.
constexpr std::size_t kBudgetPerByte = 64;
// A reference takes five bytes, so sharing no longer strings than this keeps what we write within the budget.
constexpr std::size_t kLongestSharedString = 256;

bool IsClass(const Type& type, ClassName expected) {
  return type.name == expected.name && type.library.substr(0, type.library.find(',')) == expected.library;
}

}  // namespace

Type ClassType(ClassName name) {
  return {.kind = TypeKind::Class, .name = name.name, .library = name.library + std::string(kLibrarySuffix)};
}

Type SystemType(TypeKind kind, std::string name, Primitive primitive) {
  return {kind, primitive, "System." + std::move(name)};
}

// Two arguments A and B give "Name[[A, library],[B, library]]" after the prefix. At least one is
// needed, as the first opens the outer bracket that the return closes. An argument without a
// library is taken to be the system's.
Type CollectionType(std::string_view name, std::initializer_list<Type> arguments) {
  std::string full = std::string(kCollections).append(name);
  for (const Type& argument : arguments) {
    full += &argument == arguments.begin() ? "[[" : ",[";
    full += argument.name + ", " + (argument.library.empty() ? kSystemLibrary : argument.library) + "]";
  }
  return {.kind = TypeKind::SystemClass, .name = full + "]"};
}

Type ArrayType(const Type& element) {
  const TypeKind kind = element.kind == TypeKind::Primitive ? TypeKind::PrimitiveArray
                        : element.kind == TypeKind::String  ? TypeKind::StringArray
                        : element.kind == TypeKind::Object  ? TypeKind::ObjectArray
                        : element.kind == TypeKind::Class   ? TypeKind::Class
                                                            : TypeKind::SystemClass;
  return {kind, element.primitive, element.name + "[]", element.library};
}

InstanceWriter& InstanceWriter::Add(const char* name, Type type, Value value) {
  layout_.members.push_back({name, std::move(type)});
  values_.push_back(value);
  return *this;
}

Value InstanceWriter::Finish(bool isValueType) {
  return encoder_.Add({.kind = Object::Kind::Instance,
                       .layout = std::make_shared<const Layout>(std::move(layout_)),
                       .values = std::move(values_),
                       .isValueType = isValueType});
}

// Ids run from 1 in the order of adding; objects are not removed, so size + 1 is free.
Link Encoder::Add(Object object) {
  const Link link{static_cast<std::int32_t>(graph_.objects.size() + 1)};
  graph_.objects.emplace(link.id, std::move(object));
  return link;
}

Value Encoder::AddString(const std::string& text) {
  // Five bytes of reference earn 5 * 64 = 320 of the reader's budget, and a string of 256 costs
  // 257 each time it is followed. A longer one is stored anew at each use, so that its own bytes
  // pay for it.
  if (text.size() > kLongestSharedString) return Add({.bytes = text});
  Value& known = strings_[text];
  if (IsNull(known)) known = Add({.bytes = text});
  return known;
}

Value Encoder::AddArray(Type elementType, std::vector<Value> elements) {
  Object array{.kind = Object::Kind::Array, .elementType = std::move(elementType)};
  // Primitives are packed end to end, so three Int32 values become 12 bytes; Decoder::Elements
  // splits them again. An element that is not a Scalar makes std::get throw.
  if (array.elementType.kind == TypeKind::Primitive) {
    for (const Value& element : elements)
      Pack(std::get<Scalar>(element).bits, SizeOf(array.elementType.primitive), array.bytes);
  } else {
    array.values = std::move(elements);
  }
  return Add(std::move(array));
}

Value Encoder::Singleton(const Type& type) {
  // Keyed by name alone, so types of one name count as one whatever their library.
  Value& known = singletons_[type.name];
  if (IsNull(known)) known = InstanceWriter(*this, type).Finish();
  return known;
}

Value Encoder::Once(const void* address, const std::function<Value()>& encode) {
  // The entry stands as null while encode runs. Meeting the same address in that time finds the
  // null and throws, where a cycle would otherwise recurse without end. Map iterators survive the
  // insertions that nested calls make.
  const auto [entry, isNew] = shared_.try_emplace(address);
  if (isNew) entry->second = encode();
  if (IsNull(entry->second)) throw Error("A record contains itself");
  return entry->second;
}

const Subtypes::Entry& Encoder::SubtypeOf(std::type_index base, std::type_index derived) const {
  for (const Subtypes::Entry& entry : subtypes_.entries) {
    if (entry.base == base && entry.derived == derived) return entry;
  }
  throw Error(std::string("Not among the subtypes: ") + derived.name());
}

std::string Encoder::Finish(const Value& root) {
  if (!std::holds_alternative<Link>(root)) throw Error("The root must be an object");
  graph_.root = std::get<Link>(root);
  return Serialize(graph_);
}

InstanceReader::InstanceReader(Decoder& decoder, const Object& instance)
    : decoder_(decoder), instance_(instance) {
  // This also ends a cycle of references.
  if (decoder_.depth_ >= kDeepestNesting) throw Error("Objects are nested too deeply");
  // Counted after the check: when a constructor throws, its destructor does not run, so a count
  // raised earlier would not be lowered again.
  ++decoder_.depth_;
}

InstanceReader::~InstanceReader() { --decoder_.depth_; }

const Value& InstanceReader::Member(std::string_view name) const {
  for (std::size_t i = 0; i < instance_.values.size(); ++i) {
    if (instance_.layout->members[i].name == name) return instance_.values[i];
  }
  throw Error("Missing member " + std::string(name));
}

Decoder::Decoder(std::string_view bytes, const Subtypes& subtypes)
    : subtypes_(subtypes), graph_(Parse(bytes)), budget_(bytes.size() * kBudgetPerByte) {}

const Object& Decoder::Follow(const Value& value, Object::Kind kind) {
  const auto* link = std::get_if<Link>(&value);
  const Object* object = link ? &graph_.At(*link) : nullptr;
  if (!object || object->kind != kind) throw Error("A value has another type than expected");
  // Charged at each visit, so 50 references to a string of 1000 bytes cost 50 * 1001. Comparing
  // before subtracting keeps the unsigned budget from wrapping.
  const std::size_t cost = 1 + object->bytes.size() + object->values.size();
  if (cost > budget_) throw Error("The record is too large for the stream");
  budget_ -= cost;
  return *object;
}

InstanceReader Decoder::Instance(const Value& value, ClassName expected) {
  const Object& instance = Follow(value, Object::Kind::Instance);
  if (!IsClass(instance.layout->type, expected)) throw Error(std::string("Expected a ") + expected.name);
  // The reader cannot be copied, so the braces build it in the caller's own variable; the depth
  // stays raised for as long as that lives.
  return {*this, instance};
}

// The type arguments are left unchecked: they name library versions, and every element is checked anyway.
InstanceReader Decoder::Collection(const Value& value, std::string_view name) {
  const Object& instance = Follow(value, Object::Kind::Instance);
  const std::string expected = std::string(kCollections).append(name);
  if (!instance.layout->type.name.starts_with(expected)) throw Error("Expected a " + expected);
  return {*this, instance};
}

std::string Decoder::String(const Value& value) {
  return IsNull(value) ? std::string() : Follow(value, Object::Kind::String).bytes;
}

std::string Decoder::ByteArray(const Value& value) {
  if (IsNull(value)) return {};
  const Object& array = Follow(value, Object::Kind::Array);
  if (array.elementType.kind != TypeKind::Primitive || array.elementType.primitive != Primitive::Byte)
    throw Error("Expected an array of bytes");
  return array.bytes;
}

std::vector<Value> Decoder::Elements(const Value& value) {
  if (IsNull(value)) return {};
  const Object& array = Follow(value, Object::Kind::Array);
  if (array.elementType.kind != TypeKind::Primitive) return array.values;
  const Primitive type = array.elementType.primitive;
  std::vector<Value> elements;
  // Takes one element off the front per turn, so the byte count has to be a multiple of the
  // element's size.
  for (std::string_view rest = array.bytes; !rest.empty(); rest.remove_prefix(SizeOf(type)))
    elements.push_back(Scalar{type, Unpack(rest.substr(0, SizeOf(type)))});
  return elements;
}

std::shared_ptr<void> Decoder::Once(const Value& value, std::type_index type,
                                    const std::function<std::shared_ptr<void>()>& decode) {
  const auto* link = std::get_if<Link>(&value);
  if (!link) return decode();
  // The type is part of the key because the result is a pointer to void, which the caller casts
  // back to that type. A cycle finds the entry still empty and decodes again until the nesting
  // limit stops it; the reference stays valid meanwhile, as std::map does not move its entries.
  std::shared_ptr<void>& known = shared_[{link->id, type}];
  if (!known) known = decode();
  return known;
}

const Subtypes::Entry& Decoder::SubtypeOf(std::type_index base, const Value& value) {
  const Type& type = Follow(value, Object::Kind::Instance).layout->type;
  for (const Subtypes::Entry& entry : subtypes_.entries) {
    if (entry.base == base && IsClass(type, entry.name)) return entry;
  }
  throw Error("The stream holds a class that was not asked for");
}

}  // namespace kelvor::nrbf
