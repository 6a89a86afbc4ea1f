/*
 * Implements the small steps that reading and writing a graph share: element sizes, link lookup
 * and little-endian packing.
 */
#include "platform/storage/nrbf/graph.h"

namespace kelvor::nrbf {

std::size_t SizeOf(Primitive primitive) {
  using enum Primitive;
  switch (primitive) {
    case Boolean:
    case Byte:
    case SByte:
      return 1;
    case Int16:
    case UInt16:
      return 2;
    case Int32:
    case UInt32:
    case Single:
      return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime:
      return 8;
    default:
      throw Error("Unsupported primitive type");
  }
}

const Object& Graph::At(Link link) const {
  const auto found = objects.find(link.id);
  if (found == objects.end()) throw Error("A reference leads nowhere");
  return found->second;
}

std::uint64_t Unpack(std::string_view bytes) {
  std::uint64_t bits = 0;
  // Starts at the last byte, so 34 12 gives 0x1234. The unsigned cast keeps a byte from 0x80 up
  // from spreading its sign over the higher bits.
  for (std::size_t i = bytes.size(); i-- > 0;) bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
  return bits;
}

void Pack(std::uint64_t bits, std::size_t size, std::string& out) {
  for (; size > 0; --size, bits >>= 8) out.push_back(static_cast<char>(bits));
}

}  // namespace kelvor::nrbf
