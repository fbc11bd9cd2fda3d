/*
 * Escapes five markup characters in a single pass; code page 437 text is converted to UTF-8 first,
 * then takes the same path.
 */
#include "platform/markup_text.h"

#include "platform/cp437.h"

namespace platform {

std::string Html(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Going byte by byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or above, so
  // none matches a case.
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlCp437(std::string_view text) {
  return Html(cp437::ToUtf8(text));
}

}  // namespace platform
