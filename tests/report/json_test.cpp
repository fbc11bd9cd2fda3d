/*
 * Pins down the exact text of the JSON writer: single strings through the free function, nested
 * objects and arrays through one chained writer that sets the commas itself.
 */
#include "report/json.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace report {
namespace {

TEST(JsonString, EscapesWhatJsonAndAScriptElementRequire) {
  // The nul case gives its length, 9, because a string made from the bare literal would end at the
  // nul.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nnext\ttab", R"("line\nnext\ttab")"},
      {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
      {"</script><img src=x onerror=alert(1)>",
       R"("\u003c/script\u003e\u003cimg src=x onerror=alert(1)\u003e")"},
      {"A & B", R"("A \u0026 B")"},
      {"M\xC3\xBC"
       "hle",
       "\"M\xC3\xBC"
       "hle\""},
      {"x\xE2\x80\xA8y\xE2\x80\xA9z", R"("x\u2028y\u2029z")"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(Json, NestsWithCommasInTheirPlaces) {
  Json j;
  j.BeginObject().Key("turn").Number(3).Key("empty").BeginArray().EndArray();
  j.Key("places").BeginArray();
  for (int n : {1, 2})
    j.BeginObject().Key("number").Number(n).Key("hidden").Bool(n == 2).EndObject();
  // FromUtf8 turns ß into a single code page byte; Cp437 must write it back as the two UTF-8 bytes
  // C3 9F.
  j.EndArray().Key("none").Null().Key("name").Cp437(cp437::FromUtf8("Straße")).EndObject();
  EXPECT_EQ(j.Text(), R"({"turn":3,"empty":[],"places":[{"number":1,"hidden":false},)"
                      R"({"number":2,"hidden":true}],"none":null,"name":"Stra)"
                      "\xC3\x9F"
                      R"(e"})");
}

}  // namespace
}  // namespace report
