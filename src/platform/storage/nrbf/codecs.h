// How each kind of C++ member stands in the stream. nrbf.h lists them.
#pragma once

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/storage/nrbf/binding.h"

namespace kelvor::nrbf {

// Carries a number as its bit pattern plus a type tag. Bits is the unsigned type of T's size, as
// std::bit_cast demands equal sizes: an Int32 of -1 is stored as 4294967295, and the cast in
// Decode turns it back into -1.
template <class T, Primitive kType>
struct PrimitiveCodec {
  static Value Encode(T number, Encoder&) { return Scalar{kType, std::bit_cast<Bits>(number)}; }
  static T Decode(const Value& value, Decoder&) {
    const auto* scalar = std::get_if<Scalar>(&value);
    // There is no conversion between number types: an Int32 in the stream is refused for an
    // int64_t member.
    if (!scalar || scalar->type != kType) throw Error("A value has another type than expected");
    if constexpr (std::is_floating_point_v<T>) {
      return std::bit_cast<T>(static_cast<Bits>(scalar->bits));
    } else {
      // For bool, the cast takes any value but 0 as true; a bit_cast of a byte such as 2 would be
      // undefined.
      return static_cast<T>(scalar->bits);
    }
  }

 protected:
  static Type Named(const char* name) { return SystemType(TypeKind::Primitive, name, kType); }

 private:
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint8_t>>;
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {
  static Type Describe() { return Named("Boolean"); }
};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, Primitive::Int32> {
  static Type Describe() { return Named("Int32"); }
};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, Primitive::Int64> {
  static Type Describe() { return Named("Int64"); }
};
template <>
struct Codec<float> : PrimitiveCodec<float, Primitive::Single> {
  static Type Describe() { return Named("Single"); }
};
template <>
struct Codec<double> : PrimitiveCodec<double, Primitive::Double> {
  static Type Describe() { return Named("Double"); }
};

// Text is never written as null, yet null reads as empty; a std::optional<std::string> tells the
// two apart.
template <>
struct Codec<std::string> {
  static Type Describe() { return SystemType(TypeKind::String, "String"); }
  static Value Encode(const std::string& text, Encoder& encoder) { return encoder.AddString(text); }
  static std::string Decode(const Value& value, Decoder& decoder) { return decoder.String(value); }
};

// A type of its own, as std::string already stands for text.
struct Bytes {
  std::string data;
  bool operator==(const Bytes&) const = default;
};

template <>
struct Codec<Bytes> {
  static Type Element() { return SystemType(TypeKind::Primitive, "Byte", Primitive::Byte); }
  static Type Describe() { return ArrayType(Element()); }
  static Value Encode(const Bytes& bytes, Encoder& encoder) {
    // The data is already packed, so it goes in as the array's bytes without the Scalar per
    // element that AddArray would take.
    return encoder.Add({.kind = Object::Kind::Array, .bytes = bytes.data, .elementType = Element()});
  }
  static Bytes Decode(const Value& value, Decoder& decoder) { return {decoder.ByteArray(value)}; }
};

// A record.
template <class T>
struct Codec {
  static Type Describe() { return ClassType(kClassOf<T>); }
  static Value Encode(const T& record, Encoder& encoder) {
    InstanceWriter writer(encoder, Describe());
    // Fields serves both directions; the writer only reads.
    const_cast<T&>(record).Fields(writer);
    return writer.Finish();
  }
  static T Decode(const Value& value, Decoder& decoder) {
    // The reader lives until the members are decoded, so a nested record counts as one level
    // deeper.
    InstanceReader reader = decoder.Instance(value, kClassOf<T>);
    // Members that Fields does not list keep their defaults, while a listed one that the stream
    // lacks throws.
    T record{};
    record.Fields(reader);
    return record;
  }
};

// An enumeration is an instance with the single member value__, an Int32 whatever its underlying
// type, so its values must fit 32 bits. Reading takes the number as it is, whether or not an
// enumerator has it.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static Type Describe() { return ClassType(kClassOf<T>); }
  static Value Encode(T value, Encoder& encoder) {
    return InstanceWriter(encoder, Describe())("value__", static_cast<std::int32_t>(value)).Finish(true);
  }
  static T Decode(const Value& value, Decoder& decoder) {
    std::int32_t number = 0;
    decoder.Instance(value, kClassOf<T>)("value__", number);
    return static_cast<T>(number);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static_assert(!std::is_arithmetic_v<T>, "A primitive cannot be null");

  static Type Describe() { return Codec<T>::Describe(); }
  static Value Encode(const std::optional<T>& value, Encoder& encoder) {
    return value ? Codec<T>::Encode(*value, encoder) : Value();
  }
  static std::optional<T> Decode(const Value& value, Decoder& decoder) {
    if (IsNull(value)) return std::nullopt;
    return Codec<T>::Decode(value, decoder);
  }
};

template <class Pointee>
struct Codec<std::shared_ptr<Pointee>> {
  using T = std::remove_const_t<Pointee>;

  static Type Describe() {
    if constexpr (std::is_abstract_v<T>) {
      return ClassType(kClassOf<T>);
    } else {
      return Codec<T>::Describe();
    }
  }
  static Value Encode(const std::shared_ptr<Pointee>& pointer, Encoder& encoder) {
    if (!pointer) return {};
    const T& target = *pointer;
    // Pointers to one target give links to one object, which Decode restores as one shared object.
    // The address alone identifies it, so targets have to stay alive until encoding ends, or a
    // reused address would be taken for the old object.
    return encoder.Once(&target, [&] {
      if constexpr (std::is_abstract_v<T>) {
        // typeid of the reference gives the dynamic type. The entry's encode casts the pointer
        // from void back to its base, which is right because the lookup matched that base with T.
        return encoder.SubtypeOf(typeid(T), typeid(target)).encode(&target, encoder);
      } else {
        return Codec<T>::Encode(target, encoder);
      }
    });
  }
  static std::shared_ptr<Pointee> Decode(const Value& value, Decoder& decoder) {
    if (IsNull(value)) return nullptr;
    // T has no const, so a shared_ptr<X> and a shared_ptr<const X> to one object share one
    // instance.
    return std::static_pointer_cast<T>(decoder.Once(value, typeid(T), [&]() -> std::shared_ptr<void> {
      if constexpr (std::is_abstract_v<T>) {
        return decoder.SubtypeOf(typeid(T), value).decode(value, decoder);
      } else {
        return std::make_shared<T>(Codec<T>::Decode(value, decoder));
      }
    }));
  }
};

// Set apart from std::vector, which is written as a List, so that a member can ask for a plain
// array.
template <class T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
};

template <class T>
struct Codec<Array<T>> {
  static Type Describe() { return ArrayType(Codec<T>::Describe()); }
  // Takes a range of any type, so that the list and dictionary codecs can pass their own container
  // without building an Array first.
  static Value Encode(const auto& elements, Encoder& encoder) {
    std::vector<Value> values;
    for (const auto& element : elements) values.push_back(Codec<T>::Encode(element, encoder));
    return encoder.AddArray(Codec<T>::Describe(), std::move(values));
  }
  static Array<T> Decode(const Value& value, Decoder& decoder) {
    Array<T> elements;
    for (const Value& element : decoder.Elements(value))
      elements.push_back(Codec<T>::Decode(element, decoder));
    return elements;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Type Describe() { return CollectionType("List`1", {Codec<T>::Describe()}); }
  static Value Encode(const std::vector<T>& list, Encoder& encoder) {
    const auto size = static_cast<std::int32_t>(list.size());
    InstanceWriter writer(encoder, Describe());
    writer.Add("_items", Codec<Array<T>>::Describe(), Codec<Array<T>>::Encode(list, encoder));
    return writer("_size", size)("_version", size).Finish();
  }
  static std::vector<T> Decode(const Value& value, Decoder& decoder) {
    std::vector<T> list;
    if (IsNull(value)) return list;
    InstanceReader reader = decoder.Collection(value, "List`1");
    std::int32_t size = 0;
    reader("_size", size);
    // The array is the list's capacity: what lies beyond its size means nothing.
    const std::vector<Value> items = decoder.Elements(reader.Member("_items"));
    // With 4 items and a size of 3, the first three are read. The check has to come before the
    // loop, which indexes without one.
    if (size < 0 || size > std::ssize(items)) throw Error("A list is longer than its array");
    for (std::int32_t i = 0; i < size; ++i) list.push_back(Codec<T>::Decode(items[i], decoder));
    return list;
  }
};

template <class K, class V>
struct Codec<std::pair<K, V>> {
  static Type Describe() {
    return CollectionType("KeyValuePair`2", {Codec<K>::Describe(), Codec<V>::Describe()});
  }
  static Value Encode(const std::pair<K, V>& pair, Encoder& encoder) {
    return InstanceWriter(encoder, Describe())("key", pair.first)("value", pair.second).Finish(true);
  }
  static std::pair<K, V> Decode(const Value& value, Decoder& decoder) {
    std::pair<K, V> pair;
    decoder.Collection(value, "KeyValuePair`2")("key", pair.first)("value", pair.second);
    return pair;
  }
};

// A dictionary that keeps the order of the stream.
template <class K, class V>
using Entries = std::vector<std::pair<K, V>>;

// Serves std::map and Entries alike: Container needs size, iteration over pairs and a constructor
// from two iterators.
template <class K, class V, class Container>
struct DictionaryCodec {
  using Pairs = Array<std::pair<K, V>>;

  static Type Describe() {
    return CollectionType("Dictionary`2", {Codec<K>::Describe(), Codec<V>::Describe()});
  }
  static Value Encode(const Container& entries, Encoder& encoder) {
    constexpr std::int32_t kSmallestTable = 3;
    const auto size = static_cast<std::int32_t>(entries.size());
    const Type comparer = CollectionType("GenericEqualityComparer`1", {Codec<K>::Describe()});
    InstanceWriter writer(encoder, Describe());
    // The comparer's name holds the key type, so dictionaries with the same type of key share one
    // comparer object.
    writer("Version", size).Add("Comparer", comparer, encoder.Singleton(comparer));
    // One entry gives a HashSize of 3, five give 5. An empty dictionary gets 0 and no
    // KeyValuePairs at all.
    writer("HashSize", size > 0 ? std::max(size, kSmallestTable) : 0);
    if (size > 0)
      writer.Add("KeyValuePairs", Codec<Pairs>::Describe(), Codec<Pairs>::Encode(entries, encoder));
    return writer.Finish();
  }
  static Container Decode(const Value& value, Decoder& decoder) {
    if (IsNull(value)) return {};
    InstanceReader reader = decoder.Collection(value, "Dictionary`2");
    std::int32_t tableSize = 0;
    reader("HashSize", tableSize);
    Pairs pairs;
    // An empty dictionary is written without this member, and asking for a missing one throws.
    if (tableSize != 0) reader("KeyValuePairs", pairs);
    // A std::map keeps one entry per key where the stream repeats a key; Entries keeps them all.
    return {std::make_move_iterator(pairs.begin()), std::make_move_iterator(pairs.end())};
  }
};

template <class K, class V, class Order>
struct Codec<std::map<K, V, Order>> : DictionaryCodec<K, V, std::map<K, V, Order>> {};
// More specialised than the codec of std::vector, so a vector of pairs is written as a dictionary
// and not as a List.
template <class K, class V>
struct Codec<Entries<K, V>> : DictionaryCodec<K, V, Entries<K, V>> {};

}  // namespace kelvor::nrbf
