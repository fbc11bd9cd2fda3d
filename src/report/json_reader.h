#pragma once
// JSON text read back: the summaries and maps a turn folder keeps, and a
// player's figures of earlier turns.  Plain values in a tree; a text that
// is not JSON, nests deeper than 64 or holds a number beyond 64 bits gives
// nothing and says why.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

class JsonValue {
 public:
  enum Kind : uint8_t { Null, Bool, Number, String, Array, Object };

  Kind Type() const { return kind_; }
  bool IsNumber() const { return kind_ == Number; }
  bool IsString() const { return kind_ == String; }
  // A whole number, or nothing for any other value.
  std::optional<int64_t> Integer() const;
  bool Truth() const { return kind_ == Bool && bool_; }
  // UTF-8, empty for any value but a string.
  const std::string& Text() const { return text_; }
  const std::vector<JsonValue>& Items() const { return items_; }
  // The member of an object by key (the first of that key), or null.
  const JsonValue* Find(std::string_view key) const;

 private:
  friend class JsonReader;
  Kind kind_ = Null;
  bool bool_ = false;
  bool whole_ = false;
  int64_t integer_ = 0;
  std::string text_;
  std::vector<JsonValue> items_;  // an array's, or an object's values
  std::vector<std::string> keys_;
};

std::optional<JsonValue> ParseJson(std::string_view text, std::string& why);

}  // namespace report
