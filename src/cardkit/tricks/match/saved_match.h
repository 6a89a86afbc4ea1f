// The file of an unfinished match: its record as one MS-NRBF object graph. The class names are part of the
// file.
#pragma once

#include "cardkit/tricks/flow/player.h"
#include "platform/storage/nrbf/nrbf.h"

namespace kelvor::nrbf {

template <>
inline constexpr ClassName kClassOf<MORLAK_KIT::ICard>{"MORLAK_KIT.ICard", "MORLAK_KIT"};
template <>
inline constexpr ClassName kClassOf<MORLAK_KIT::CardType>{"MORLAK_KIT.CardType", "MORLAK_KIT"};
template <>
inline constexpr ClassName kClassOf<MORLAK_KIT::RoundData>{"MORLAK_KIT.RoundData", "MORLAK_KIT"};
template <>
inline constexpr ClassName kClassOf<MORLAK_KIT::GameData>{"MORLAK_KIT.GameData", "MORLAK_KIT"};
template <>
inline constexpr ClassName kClassOf<MORLAK_KIT::IGameData>{"MORLAK_KIT.IGameData", "MORLAK_KIT"};

}  // namespace kelvor::nrbf

namespace kelvor::MORLAK_KIT {

// Replaces the file atomically. A failure is logged and thrown on.
void WriteSavedMatch(const std::string& path, const std::shared_ptr<IGameData>& record,
                     const nrbf::Subtypes& classes);

// None where there is no file. A file that is no match for these seats is set aside and also gives none; one
// that cannot be read now throws UnreadableFile.
std::shared_ptr<IGameData> ReadSavedMatch(const std::string& path, const nrbf::Subtypes& classes,
                                          const Seats& seats);

}  // namespace kelvor::MORLAK_KIT
