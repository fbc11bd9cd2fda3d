#pragma once
// JSON text as what a player or the game master receives holds it: objects
// and arrays written in order, keys in the order given, every string
// escaped so that the text may also stand inside an HTML <script> element.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The JSON string literal of UTF-8 text, quotes included.  Besides what
// JSON requires it escapes <, >, & and the line separators U+2028 and
// U+2029, so that no text can end a <script> element or a line of it.
std::string JsonString(std::string_view utf8);

// Builds one JSON value.  Commas and nesting are its own business; a key is
// given before each member of an object.
class Json {
 public:
  Json& BeginObject();
  Json& EndObject();
  Json& BeginArray();
  Json& EndArray();
  // The key of the next member (plain ASCII names, as the formats use).
  Json& Key(std::string_view key);
  Json& String(std::string_view utf8);
  // A text of the map, in code page 437.
  Json& Cp437(std::string_view text);
  Json& Number(int64_t n);
  Json& Bool(bool b);
  Json& Null();

  // The text so far; complete once every object and array is ended.
  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  std::string text_;
  // Per open object or array: whether a member has been written yet.
  std::vector<bool> open_;
  bool afterKey_ = false;
};

}  // namespace report
