// The two directions between a graph and C++ values. The codecs of codecs.h are written against these.
#pragma once

#include <functional>
#include <initializer_list>
#include <typeindex>

#include "platform/storage/nrbf/graph.h"

namespace kelvor::nrbf {

// A class's name in the stream, and the short name of its library.
struct ClassName {
  const char* name;
  const char* library;
};

// Specialise this for an enumeration, an interface or a record that cannot have a member kClass.
template <class T>
inline constexpr ClassName kClassOf = T::kClass;

Type ClassType(ClassName name);
Type SystemType(TypeKind kind, std::string name, Primitive primitive = Primitive::Byte);
// A class of System.Collections.Generic, such as "List`1", with its type arguments.
Type CollectionType(std::string_view name, std::initializer_list<Type> arguments);
Type ArrayType(const Type& element);

// Has `Type Describe()`, `Value Encode(const T&, Encoder&)` and `T Decode(const Value&, Decoder&)`.
template <class T>
struct Codec;

class Encoder;
class Decoder;

// The classes that may stand behind a std::shared_ptr to an interface. The reader builds no others.
class Subtypes {
 public:
  struct Entry {
    std::type_index base, derived;
    ClassName name;
    // Both pointers are to the base.
    Value (*encode)(const void*, Encoder&);
    std::shared_ptr<void> (*decode)(const Value&, Decoder&);
  };

  template <class Base, class Derived>
  Subtypes& Add() {
    entries.push_back({typeid(Base), typeid(Derived), kClassOf<Derived>,
                       [](const void* base, Encoder& encoder) {
                         const auto& derived = static_cast<const Derived&>(*static_cast<const Base*>(base));
                         return Codec<Derived>::Encode(derived, encoder);
                       },
                       [](const Value& value, Decoder& decoder) -> std::shared_ptr<void> {
                         return std::shared_ptr<Base>(
                             std::make_shared<Derived>(Codec<Derived>::Decode(value, decoder)));
                       }});
    return *this;
  }

  std::vector<Entry> entries;
};

// An instance being put together, a member at a time.
class InstanceWriter {
 public:
  InstanceWriter(Encoder& encoder, Type type) : encoder_(encoder), layout_{std::move(type)} {}

  template <class T>
  InstanceWriter& operator()(const char* name, const T& member) {
    return Add(name, Codec<T>::Describe(), Codec<T>::Encode(member, encoder_));
  }
  InstanceWriter& Add(const char* name, Type type, Value value);
  Value Finish(bool isValueType = false);

 private:
  Encoder& encoder_;
  Layout layout_;
  std::vector<Value> values_;
};

class Encoder {
 public:
  explicit Encoder(const Subtypes& subtypes) : subtypes_(subtypes) {}

  Link Add(Object object);
  Value AddString(const std::string& text);
  Value AddArray(Type elementType, std::vector<Value> elements);
  // The one instance of a class without members.
  Value Singleton(const Type& type);
  // What `encode` gives the first time that this address is met.
  Value Once(const void* address, const std::function<Value()>& encode);
  const Subtypes::Entry& SubtypeOf(std::type_index base, std::type_index derived) const;
  std::string Finish(const Value& root);

 private:
  const Subtypes& subtypes_;
  Graph graph_;
  std::map<std::string, Value> strings_, singletons_;
  std::map<const void*, Value> shared_;
};

// An instance being taken apart. A member that is missing is an error; unknown ones are ignored.
class InstanceReader {
 public:
  InstanceReader(Decoder& decoder, const Object& instance);
  ~InstanceReader();
  InstanceReader(const InstanceReader&) = delete;
  InstanceReader& operator=(const InstanceReader&) = delete;

  template <class T>
  InstanceReader& operator()(const char* name, T& member) {
    member = Codec<T>::Decode(Member(name), decoder_);
    return *this;
  }
  const Value& Member(std::string_view name) const;

 private:
  Decoder& decoder_;
  const Object& instance_;
};

// Charges for all that it hands out, so that references cannot multiply a small file into a large record.
class Decoder {
 public:
  Decoder(std::string_view bytes, const Subtypes& subtypes);

  Value Root() const { return graph_.root; }
  InstanceReader Instance(const Value& value, ClassName expected);
  InstanceReader Collection(const Value& value, std::string_view name);
  // The next three take null as empty.
  std::string String(const Value& value);
  std::string ByteArray(const Value& value);
  std::vector<Value> Elements(const Value& value);
  // What `decode` gives the first time that this object is asked for as `type`.
  std::shared_ptr<void> Once(const Value& value, std::type_index type,
                             const std::function<std::shared_ptr<void>()>& decode);
  const Subtypes::Entry& SubtypeOf(std::type_index base, const Value& value);

 private:
  friend class InstanceReader;
  const Object& Follow(const Value& value, Object::Kind kind);

  const Subtypes& subtypes_;
  Graph graph_;
  std::size_t budget_;
  int depth_ = 0;
  std::map<std::pair<std::int32_t, std::type_index>, std::shared_ptr<void>> shared_;
};

inline bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace kelvor::nrbf
