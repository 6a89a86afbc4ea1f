// Records in the MS-NRBF binary format. A record names its class and lists its members once, in stream order:
//
//   struct Round {
//     static constexpr nrbf::ClassName kClass{"Tables.Round", "tables"};
//     std::map<int, std::vector<std::shared_ptr<ICard>>> playedCards;
//     int winner = 0;
//     void Fields(auto& field) { field("playedCards", playedCards)("winner", winner); }
//   };
//
//   bool, int, int64_t, float, double    primitives
//   std::string                          a string
//   enumerations                         named by a specialisation of nrbf::kClassOf
//   nrbf::Bytes, nrbf::Array<T>          arrays
//   std::vector<T>                       a list
//   std::map<K, V>, nrbf::Entries<K, V>  a dictionary
//   std::optional<T>                     T or null; without it, null reads as an empty string or collection
//   std::shared_ptr<T>                   T or null, still shared after reading. For an abstract T,
//                                        kClassOf<T> names the interface and Subtypes lists its classes
#pragma once

#include "platform/storage/nrbf/codecs.h"

namespace kelvor::nrbf {

template <class T>
std::string Write(const T& record, const Subtypes& subtypes = {}) {
  Encoder encoder(subtypes);
  return encoder.Finish(Codec<T>::Encode(record, encoder));
}

// Builds only T and what T is declared to hold. Throws Error, whatever is wrong with the bytes.
template <class T>
T Read(std::string_view bytes, const Subtypes& subtypes = {}) {
  Decoder decoder(bytes, subtypes);
  return Codec<T>::Decode(decoder.Root(), decoder);
}

}  // namespace kelvor::nrbf
