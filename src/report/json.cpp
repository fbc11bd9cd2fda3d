/*
 * Appends JSON straight to one string, with no tree in memory. A value or key first passes through
 * BeforeValue, which uses the open_ stack and afterKey_ to decide on a comma; the End methods skip
 * it, since a closing bracket takes none. Nesting is not checked: the caller must pair Begin with
 * End and give a key before a member's value.
 */
#include "report/json.h"

#include "platform/cp437.h"

namespace report {

std::string JsonString(std::string_view utf8) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8.
    const bool lineSeparator = c == 0xE2 && i + 2 < utf8.size() &&
                               static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
                               (utf8[i + 2] == '\xA8' || utf8[i + 2] == '\xA9');
    if (lineSeparator) {
      out += utf8[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

// In an object, the first Key finds false and writes no comma, the value after it just clears
// afterKey_, and the next Key finds true and writes one. At the top level open_ is empty and
// nothing is written.
void Json::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!open_.empty()) {
    if (open_.back()) text_ += ',';
    open_.back() = true;
  }
}

Json& Json::BeginObject() {
  BeforeValue();
  text_ += '{';
  open_.push_back(false);
  return *this;
}

Json& Json::EndObject() {
  text_ += '}';
  if (!open_.empty()) open_.pop_back();
  return *this;
}

Json& Json::BeginArray() {
  BeforeValue();
  text_ += '[';
  open_.push_back(false);
  return *this;
}

Json& Json::EndArray() {
  text_ += ']';
  if (!open_.empty()) open_.pop_back();
  return *this;
}

Json& Json::Key(std::string_view key) {
  BeforeValue();
  text_ += JsonString(key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

Json& Json::String(std::string_view utf8) {
  BeforeValue();
  text_ += JsonString(utf8);
  return *this;
}

Json& Json::Cp437(std::string_view text) {
  return String(cp437::ToUtf8(text));
}

Json& Json::Number(int64_t n) {
  BeforeValue();
  text_ += std::to_string(n);
  return *this;
}

Json& Json::Bool(bool b) {
  BeforeValue();
  text_ += b ? "true" : "false";
  return *this;
}

Json& Json::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace report
