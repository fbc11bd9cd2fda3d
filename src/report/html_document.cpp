/*
 * Assembles the finished page around a body and an optional script. The policy is computed from
 * the style and script texts first, then the same texts are written into the page, so the
 * browser's hash check matches. The title is escaped here; style, body and script are inserted as
 * they are.
 */
#include "report/html_document.h"

#include <span>

#include "platform/markup_text.h"
#include "platform/sha256.h"
#include "report/base64.h"
#include "report/page_style.h"

namespace report {

using platform::Html;

namespace {

// The single quotes are part of the policy syntax. The hash must cover exactly the bytes between
// the tags, so even an added line break there would block the element.
std::string Hash(std::string_view text) {
  const auto digest =
      platform::Sha256(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return "'sha256-" + Base64(digest) + "'";
}

}  // namespace

std::string HtmlDocument(const HtmlParts& parts) {
  const std::string_view style = PageStyle();
  std::string policy = "default-src 'none'; img-src data:; style-src " + Hash(style) +
                       "; script-src " + (parts.Script.empty() ? "'none'" : Hash(parts.Script)) +
                       "; base-uri 'none'; form-action 'none'";
  std::string page;
  page.reserve(parts.Body.size() + parts.Script.size() + style.size() + 1024);
  page += "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<meta name=\"referrer\" content=\"no-referrer\">\n";
  page += "<title>" + Html(parts.Title) + "</title>\n<style>";
  page += style;
  page += "</style>\n</head>\n<body>\n";
  page += parts.Body;
  if (!parts.Script.empty()) page += "<script>" + parts.Script + "</script>\n";
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace report
