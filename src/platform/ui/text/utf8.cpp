/*
 * Walks UTF-8 text front to back with utf8proc, one code point at a time through Take, which
 * shortens the view it is given. FirstCharacterSize joins code points into characters, and
 * counting and cutting are loops over it, so both agree on where a character ends.
 */
#include "platform/ui/text/utf8.h"

#include <utf8proc.h>

namespace kelvor::utf8 {
namespace {

constexpr utf8proc_int32_t kBroken = -1;

// Takes the first code point off `text`; of a broken one, a single byte.
utf8proc_int32_t Take(std::string_view& text) {
  utf8proc_int32_t codePoint = kBroken;
  const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                     static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
  // Dropping a byte even on an error keeps the callers' loops moving. `text` must not be empty
  // here.
  text.remove_prefix(size > 0 ? size : 1);
  return size > 0 ? codePoint : kBroken;
}

}  // namespace

std::string Clean(std::string_view text) {
  std::string clean;
  while (!text.empty()) {
    const char* first = text.data();
    const utf8proc_int32_t codePoint = Take(text);
    if (codePoint == kBroken) {
      clean += "\uFFFD";
    } else if (codePoint != '\n' && utf8proc_category(codePoint) == UTF8PROC_CATEGORY_CC) {
      clean += ' ';
    } else {
      clean.append(first, text.data());
    }
  }
  return clean;
}

std::size_t FirstCharacterSize(std::string_view text) {
  if (text.empty()) return 0;
  std::string_view rest = text;
  utf8proc_int32_t previous = Take(rest);
  utf8proc_int32_t state = 0;
  while (!rest.empty() && previous != kBroken) {
    std::string_view after = rest;
    const utf8proc_int32_t next = Take(after);
    // `rest` moves on only when `next` belongs to the same character: "e" and U+0301 give 1 + 2 =
    // 3 bytes.
    if (next == kBroken || utf8proc_grapheme_break_stateful(previous, next, &state)) break;
    previous = next;
    rest = after;
  }
  return text.size() - rest.size();
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) text.remove_prefix(FirstCharacterSize(text));
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::size_t size = 0;
  for (; count > 0 && size < text.size(); --count) size += FirstCharacterSize(text.substr(size));
  return text.substr(0, size);
}

std::string_view LeadingWord(std::string_view text) {
  std::size_t size = 0;
  // `size` grows only after an accepted code point, so the one that ends the word stays out.
  for (std::string_view rest = text; !rest.empty(); size = text.size() - rest.size()) {
    const utf8proc_int32_t codePoint = Take(rest);
    if (codePoint == kBroken) break;
    const utf8proc_category_t kind = utf8proc_category(codePoint);
    // Relies on the order of utf8proc's enum, where the letters run from LU and the nonspacing and
    // spacing marks follow up to MC.
    const bool isLetterOrMark = kind >= UTF8PROC_CATEGORY_LU && kind <= UTF8PROC_CATEGORY_MC;
    if (!isLetterOrMark && kind != UTF8PROC_CATEGORY_ND && kind != UTF8PROC_CATEGORY_PC && codePoint != '-')
      break;
  }
  return text.substr(0, size);
}

}  // namespace kelvor::utf8
