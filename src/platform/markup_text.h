#pragma once
// Text inside an HTML page or an SVG drawing: every character that could start markup, end an
// attribute or a reference is written as a character reference.

#include <string>
#include <string_view>

namespace platform {

// UTF-8 text as element content or a quoted attribute value.
std::string Html(std::string_view utf8);
// A text of the map, in code page 437, the same way.
std::string HtmlCp437(std::string_view text);

}  // namespace platform
