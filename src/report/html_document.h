#pragma once
// The frame of every page: one self-contained HTML file whose
// Content-Security-Policy forbids every load but its own inline style and
// script (named by their SHA-256) and data: pictures.

#include <string>
#include <string_view>

namespace report {

struct HtmlParts {
  std::string Title;   // UTF-8, escaped here
  std::string Body;    // markup, escaped by its writer
  std::string Script;  // inline script, or empty for none
};

std::string HtmlDocument(const HtmlParts& parts);

}  // namespace report
