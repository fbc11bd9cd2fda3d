/*
 * Reads a JSON text into a tree of JsonValue by recursive descent. ParseJson hands the text to a
 * fresh JsonReader, whose Document calls Value, and Value chooses a reader by the first character;
 * objects and arrays call Value again for their members. All of them move one shared position,
 * at_, and return false once Fail has stored the reason in why_. The first failure ends the whole
 * parse, and Document adds the byte position to the reason.
 */
#include "report/json_reader.h"

#include <charconv>

namespace report {

// 2.0 and 1e3 are numbers but give no integer, since NumberValue sets whole_ only for digits
// without fraction or exponent.
std::optional<int64_t> JsonValue::Integer() const {
  if (kind_ != Number || !whole_) return std::nullopt;
  return integer_;
}

// Searches in the order written, so the first of duplicate keys wins. The pointer leads into this
// value and lasts no longer than it does.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind_ != Object) return nullptr;
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &items_[i];
  return nullptr;
}

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  std::optional<JsonValue> Document(std::string& why) {
    JsonValue v;
    if (Value(v, 0)) {
      Space();
      // Only white space may follow the value: the text "1 2" fails here.
      if (at_ == s_.size()) return v;
      why_ = "text after the value";
    }
    why = why_ + " at byte " + std::to_string(at_);
    return std::nullopt;
  }

 private:
  // Bounds the recursion, and with it the stack a deeply nested text can use. The outermost value
  // has depth 0, so a value inside 64 containers passes and one inside 65 fails.
  static constexpr int MaxDepth = 64;
  std::string_view s_;
  std::size_t at_ = 0;
  std::string why_;

  bool Fail(std::string why) {
    why_ = std::move(why);
    return false;
  }
  void Space() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r'))
      ++at_;
  }
  // On a mismatch the position stays at the character found and no reason is stored, so callers
  // can try another character or name the failure themselves.
  bool Take(char c) {
    Space();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view w) {
    if (s_.substr(at_, w.size()) != w) return Fail("not a JSON value");
    at_ += w.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    if (depth > MaxDepth) return Fail("nested too deeply");
    Space();
    if (at_ >= s_.size()) return Fail("the text ends early");
    switch (s_[at_]) {
      case '{':
        return ObjectValue(v, depth);
      case '[':
        return ArrayValue(v, depth);
      case '"':
        v.kind_ = JsonValue::String;
        return StringValue(v.text_);
      case 't':
        v.kind_ = JsonValue::Bool, v.bool_ = true;
        return Word("true");
      case 'f':
        v.kind_ = JsonValue::Bool;
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return NumberValue(v);
    }
  }

  bool ObjectValue(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Object;
    ++at_;
    if (Take('}')) return true;
    // A comma demands another member, so a trailing one as in {"a":1,} fails at the missing key.
    do {
      Space();
      std::string key;
      if (at_ >= s_.size()) return Fail("the text ends early");
      if (s_[at_] != '"') return Fail("a key is missing");
      if (!StringValue(key)) return false;
      if (!Take(':')) return Fail("':' is missing");
      JsonValue member;
      if (!Value(member, depth + 1)) return false;
      v.keys_.push_back(std::move(key));
      v.items_.push_back(std::move(member));
    } while (Take(','));
    return Take('}') || Fail("'}' is missing");
  }

  bool ArrayValue(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Array;
    ++at_;
    if (Take(']')) return true;
    do {
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      v.items_.push_back(std::move(item));
    } while (Take(','));
    return Take(']') || Fail("']' is missing");
  }

  // Shifts bind tighter than & and |, so c >> 6 & 0x3F shifts first. 0x20AC takes the three-byte
  // branch: 0x2 gives E2, 0x02 gives 82 and 0x2C gives AC.
  static void PutUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  bool Hex4(uint32_t& c) {
    if (at_ + 4 > s_.size()) return Fail("a \\u escape ends early");
    c = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = s_[at_++];
      const int d = h >= '0' && h <= '9'   ? h - '0'
                    : h >= 'a' && h <= 'f' ? h - 'a' + 10
                    : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                           : -1;
      if (d < 0) return Fail("a bad \\u escape");
      c = c << 4 | static_cast<uint32_t>(d);
    }
    return true;
  }

  bool StringValue(std::string& out) {
    ++at_;
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '"') return true;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
      // taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash at the very end leaves the loop and is reported as an unclosed string.
      if (at_ >= s_.size()) break;
      const char e = s_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t u = 0;
          if (!Hex4(u)) return false;
          if (u >= 0xD800 && u < 0xDC00) {
            uint32_t low = 0;
            if (s_.substr(at_, 2) != "\\u") return Fail("a lone surrogate");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate");
            // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
          } else if (u >= 0xDC00 && u < 0xE000) {
            return Fail("a lone surrogate");
          }
          PutUtf8(out, u);
          break;
        }
        default:
          return Fail("a bad escape");
      }
    }
    return Fail("a string is not closed");
  }

  bool NumberValue(JsonValue& v) {
    const std::size_t start = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      return at_ - from;
    };
    const std::size_t whole = digits();
    if (whole == 0) return Fail("not a JSON value");
    // at_ - whole is the first digit, after any minus: 0 and -0 pass, 01 and -01 fail.
    if (whole > 1 && s_[at_ - whole] == '0') return Fail("a number with a leading zero");
    bool fraction = false;
    if (at_ < s_.size() && s_[at_] == '.') {
      ++at_;
      if (digits() == 0) return Fail("a number without digits after '.'");
      fraction = true;
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      if (digits() == 0) return Fail("a number without an exponent");
      fraction = true;
    }
    v.kind_ = JsonValue::Number;
    if (fraction) return true;
    // Starts at the minus, so that the smallest 64-bit value still fits; 9223372036854775808
    // without one is out of range and fails the whole text.
    const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + at_, v.integer_);
    if (ec != std::errc() || end != s_.data() + at_) return Fail("a number beyond 64 bits");
    v.whole_ = true;
    return true;
  }
};

// why is written only on failure; on success it keeps what the caller had in it.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& why) {
  return JsonReader(text).Document(why);
}

}  // namespace report
