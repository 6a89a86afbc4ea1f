/*
 * Turns the bytes of a stream into a Graph in one forward pass. Parse makes a Parser, whose Run
 * reads the header and then one top-level record after another until the end record. ReadObject
 * recurses through instances and arrays and files each finished object under its id, while classes
 * and libraries are remembered for records that name them later. References are only collected on
 * the way and checked at the end, since they may come before the object they name.
 */
#include "platform/storage/nrbf/graph.h"

namespace kelvor::nrbf {
namespace {

// Every member of a class from a library copies that library's name.
constexpr std::size_t kLongestLibraryName = 256;
// A run of nulls takes five bytes however long it is, so array places need a bound of their own.
constexpr std::size_t kArrayPlacesPerByte = 8;

class Parser {
 public:
  // A stream of 100 bytes may fill 800 places, counted over all its arrays of non-primitives
  // together.
  explicit Parser(std::string_view bytes) : rest_(bytes), placesLeft_(bytes.size() * kArrayPlacesPerByte) {}

  Graph Run() {
    if (Enum<RecordType>() != RecordType::Header) throw Error("Not an MS-NRBF stream");
    graph_.root = {Int()};
    Int();  // the headers of a remote call
    if (Int() != 1 || Int() != 0) throw Error("Unknown format version");
    for (RecordType record; (record = NextRecord()) != RecordType::End;) ReadObject(record, 0);
    if (!rest_.empty()) throw Error("Bytes follow the end of the stream");
    for (const Link link : references_) graph_.At(link);
    graph_.At(graph_.root);
    return std::move(graph_);
  }

 private:
  std::string_view Take(std::size_t size) {
    if (size > rest_.size()) throw Error("The stream is cut short");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
  std::int32_t Int() { return static_cast<std::int32_t>(Unpack(Take(4))); }
  template <class E>
  E Enum() {
    // A number without an enumerator passes the cast, so the code that uses the result has to
    // refuse it, as SizeOf and ReadObject do in their default cases.
    return static_cast<E>(Byte());
  }

  std::size_t Count() {
    const std::int32_t count = Int();
    // Checked before the cast, which would turn -1 into the largest size_t.
    if (count < 0) throw Error("A count is negative");
    return static_cast<std::size_t>(count);
  }

  // The length comes seven bits a byte, in five bytes at most.
  std::string Text() {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t byte = Byte();
      // The low group comes first: AC 02 gives 0x2C + (2 << 7) = 300.
      length |= std::size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw Error("A string's length does not end");
  }

  Scalar ReadScalar(Primitive type) { return {type, Unpack(Take(SizeOf(type)))}; }

  // Libraries are announced wherever they are first needed.
  RecordType NextRecord() {
    for (;;) {
      const auto record = Enum<RecordType>();
      if (record != RecordType::Library) return record;
      const std::int32_t id = Int();
      libraries_[id] = Text();
      if (libraries_[id].size() > kLongestLibraryName) throw Error("A library's name is too long");
    }
  }

  const std::string& Library() {
    const auto found = libraries_.find(Int());
    if (found == libraries_.end()) throw Error("Unknown library");
    return found->second;
  }

  void ReadTypeDetails(Type& type) {
    if (type.kind > TypeKind::PrimitiveArray) throw Error("Unknown kind of type");
    if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray)
      type.primitive = Enum<Primitive>();
    if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) type.name = Text();
    if (type.kind == TypeKind::Class) type.library = Library();
  }

  std::shared_ptr<const Layout> ReadLayout(RecordType record, std::int32_t id) {
    if (record == RecordType::ClassWithId) {
      // The number is the id of an object that carried the class in full.
      const auto found = layouts_.find(Int());
      if (found == layouts_.end()) throw Error("An instance names an unknown class");
      return found->second;
    }
    const bool isSystem = record == RecordType::SystemClassWithMembersAndTypes;
    Layout layout{{.kind = isSystem ? TypeKind::SystemClass : TypeKind::Class, .name = Text()}};
    // Each name takes at least its length byte, so a huge count runs into the end of the stream
    // instead of reserving memory ahead. Kinds and details follow in runs of their own, hence
    // three loops.
    for (std::size_t left = Count(); left > 0; --left) layout.members.push_back({Text()});
    for (auto& member : layout.members) member.type.kind = Enum<TypeKind>();
    for (auto& member : layout.members) ReadTypeDetails(member.type);
    if (!isSystem) layout.type.library = Library();
    // Stored before the instance's values are read, so a member nested inside may already name
    // this class by the id.
    return layouts_[id] = std::make_shared<const Layout>(std::move(layout));
  }

  Object ReadInstance(RecordType record, std::int32_t id, int depth) {
    Object instance{.kind = Object::Kind::Instance, .layout = ReadLayout(record, id)};
    for (const auto& [name, type] : instance.layout->members) {
      // A primitive member is bare bytes with no record type before them, as the layout gives its
      // type. Runs of nulls count only in arrays: here ReadObject refuses them.
      instance.values.push_back(type.kind == TypeKind::Primitive ? ReadScalar(type.primitive)
                                                                 : ReadValue(NextRecord(), depth));
    }
    return instance;
  }

  Object ReadArray(RecordType record, int depth) {
    Object array{.kind = Object::Kind::Array};
    Type& type = array.elementType;
    if (record == RecordType::Array) {
      constexpr std::uint8_t kJagged = 1;
      if (Byte() > kJagged || Int() != 1) throw Error("Only arrays of one dimension are supported");
    }
    const std::size_t length = Count();
    // Only the general Array record states its element kind, and it does so after the length.
    type.kind = record == RecordType::Array            ? Enum<TypeKind>()
                : record == RecordType::PrimitiveArray ? TypeKind::Primitive
                : record == RecordType::StringArray    ? TypeKind::String
                                                       : TypeKind::Object;
    ReadTypeDetails(type);
    if (type.kind == TypeKind::Primitive) {
      // Elements stay packed: three Int32 make 12 bytes. Take compares the size with what is left
      // before anything is copied.
      array.bytes = Take(length * SizeOf(type.primitive));
    } else {
      ReadElements(array.values, length, depth);
    }
    return array;
  }

  void ReadElements(std::vector<Value>& values, std::size_t length, int depth) {
    if (length > placesLeft_) throw Error("An array is too long for the stream");
    // Taken off before the elements are read, so arrays nested inside share what remains.
    placesLeft_ -= length;
    while (values.size() < length) {
      const RecordType record = NextRecord();
      if (record != RecordType::NullRun && record != RecordType::NullRun256) {
        values.push_back(ReadValue(record, depth));
        continue;
      }
      const std::size_t nulls = record == RecordType::NullRun ? Count() : Byte();
      // With a length of 5 and two elements read, a run of up to 3 fits; resize then adds that
      // many nulls.
      if (nulls > length - values.size()) throw Error("A run of nulls overflows its array");
      values.resize(values.size() + nulls);
    }
  }

  Value ReadValue(RecordType record, int depth) {
    if (record == RecordType::Null) return {};
    if (record == RecordType::TypedPrimitive) return ReadScalar(Enum<Primitive>());
    if (record == RecordType::Reference) return references_.emplace_back(Link{Int()});
    return ReadObject(record, depth + 1);
  }

  Link ReadObject(RecordType record, int depth) {
    // Bounds the recursion through ReadInstance and ReadArray, and so the stack: depth 64 passes,
    // 65 throws.
    if (depth > kDeepestNesting) throw Error("Objects are nested too deeply");
    const std::int32_t id = Int();
    Object object;
    switch (record) {
      case RecordType::String:
        object.bytes = Text();
        break;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        object = ReadInstance(record, id, depth);
        break;
      case RecordType::Array:
      case RecordType::PrimitiveArray:
      case RecordType::ObjectArray:
      case RecordType::StringArray:
        object = ReadArray(record, depth);
        break;
      default:
        throw Error("Unexpected record");
    }
    // An object is entered after everything nested in it. emplace leaves an existing entry alone,
    // so a repeated id is noticed rather than overwritten.
    if (!graph_.objects.emplace(id, std::move(object)).second) throw Error("Two objects share an id");
    return {id};
  }

  std::string_view rest_;
  std::size_t placesLeft_;
  Graph graph_;
  std::map<std::int32_t, std::string> libraries_;
  std::map<std::int32_t, std::shared_ptr<const Layout>> layouts_;
  std::vector<Link> references_;
};

}  // namespace

Graph Parse(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace kelvor::nrbf
