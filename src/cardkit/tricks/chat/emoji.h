// The four messages of the table chat.
#pragma once

namespace kelvor::MORLAK_KIT::Emoji {

inline constexpr const char* kAngry = "Angry";
inline constexpr const char* kCry = "Cry";
inline constexpr const char* kWink = "Wink";
inline constexpr const char* kLaugh = "Laugh";

// In the order of a ChatVisual's animations and sounds.
inline constexpr const char* kAll[] = {kAngry, kCry, kWink, kLaugh};

}  // namespace kelvor::MORLAK_KIT::Emoji
