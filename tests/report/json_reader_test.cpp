// JSON read back: what the program's own writer writes comes back whole,
// and a text that is not JSON gives nothing with a reason.
#include "report/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "report/json.h"

namespace {

TEST(JsonReader, ReadsBackWhatTheWriterWrites) {
  report::Json j;
  j.BeginObject().Key("turn").Number(-12).Key("name").String("Zürich </script> \u2028 \"x\"\\");
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a number that went through one would
  // come back as 9007199254740992.
  j.Key("list").BeginArray().Bool(true).Bool(false).Null().Number(9007199254740993).EndArray();
  j.Key("empty").BeginObject().EndObject().EndObject();
  std::string why;
  const auto v = report::ParseJson(j.Text(), why);
  ASSERT_TRUE(v) << why;
  EXPECT_EQ(v->Find("turn")->Integer(), -12);
  EXPECT_EQ(v->Find("name")->Text(), "Zürich </script> \u2028 \"x\"\\");
  const auto& list = v->Find("list")->Items();
  // A wrong length ends the test here, since the lines below index the list.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].Truth());
  EXPECT_EQ(list[1].Type(), report::JsonValue::Bool);
  EXPECT_FALSE(list[1].Truth());
  EXPECT_EQ(list[2].Type(), report::JsonValue::Null);
  EXPECT_EQ(list[3].Integer(), 9007199254740993);
  EXPECT_EQ(v->Find("empty")->Type(), report::JsonValue::Object);
  EXPECT_EQ(v->Find("missing"), nullptr);
}

TEST(JsonReader, NumbersWithFractionsAreNoIntegers) {
  std::string why;
  // The spelling decides, not the value: 1e3 and -0.0 are whole, yet an exponent or a fraction is
  // enough for Integer() to give nothing.
  for (const char* text : {"1.5", "1e3", "-0.0", "2E-1"}) {
    const auto v = report::ParseJson(text, why);
    ASSERT_TRUE(v) << text << ": " << why;
    EXPECT_TRUE(v->IsNumber());
    EXPECT_FALSE(v->Integer()) << text;
  }
}

TEST(JsonReader, SurrogatePairsBecomeOneCharacter) {
  std::string why;
  // The raw string leaves the escapes to the reader. The pair gives 0x10000 + (0x3D << 10) + 0x200
  // = 0x1F600, four bytes of UTF-8.
  const auto v = report::ParseJson(R"("\ud83d\ude00 \u00e4")", why);
  ASSERT_TRUE(v) << why;
  EXPECT_EQ(v->Text(), "\xF0\x9F\x98\x80 \xC3\xA4");
}

TEST(JsonReader, RefusesWhatIsNotJson) {
  struct Case {
    std::string Text, Why;
  };
  // Bytes count from 0, and a text cut short is reported at its length, as "[1, 2" at 5. A missing
  // sign is reported where it should stand, but a bad character inside a string one byte past
  // itself: the x of the bad escape is byte 2, the reason says 3.
  const Case cases[] = {
      {"", "the text ends early at byte 0"},
      {"{\"a\": 1", "'}' is missing at byte 7"},
      {"[1, 2", "']' is missing at byte 5"},
      {"{1: 2}", "a key is missing at byte 1"},
      {"{\"a\": 1, ", "the text ends early at byte 9"},
      {"{\"a\" 1}", "':' is missing at byte 5"},
      {"\"open", "a string is not closed at byte 5"},
      {"\"a\nb\"", "a control character in a string at byte 3"},
      {"\"\\x\"", "a bad escape at byte 3"},
      {"\"\\ud800\"", "a lone surrogate at byte 7"},
      {"\"\\u12\"", "a \\u escape ends early at byte 3"},
      {"\"\\u12G4\"", "a bad \\u escape at byte 6"},
      {"01", "a number with a leading zero at byte 2"},
      {"1.", "a number without digits after '.' at byte 2"},
      {"1e", "a number without an exponent at byte 2"},
      {"99999999999999999999", "a number beyond 64 bits at byte 20"},
      {"tru", "not a JSON value at byte 0"},
      {"{} x", "text after the value at byte 3"},
      // 64 levels below the top one are read, the 65th is not.
      {std::string(66, '[') + std::string(66, ']'), "nested too deeply at byte 65"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so that a reason left by the case before cannot pass for this
    // one.
    std::string why;
    EXPECT_FALSE(report::ParseJson(c.Text, why)) << c.Text;
    EXPECT_EQ(why, c.Why) << c.Text;
  }
}

}  // namespace
