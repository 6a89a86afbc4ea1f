// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace kelvor::utf8 {

// Valid UTF-8 in which broken bytes have become U+FFFD and control characters other than line ends blanks.
std::string Clean(std::string_view text);

// The bytes of the first character as a reader sees it: a letter with its accents, say. `text` is valid.
std::size_t FirstCharacterSize(std::string_view text);
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

// The letters, digits, underscores and hyphens with which `text` begins, in any script.
std::string_view LeadingWord(std::string_view text);

}  // namespace kelvor::utf8
