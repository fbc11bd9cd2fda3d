// Text in a page: markup characters become references, code page 437
// becomes UTF-8 first.

#include "platform/markup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(HtmlText, EveryMarkupCharacterBecomesAReference) {
  const std::pair<std::string, std::string> cases[] = {
      {"Burg", "Burg"},
      {"</script><img src=x onerror=alert(1)>",
       "&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;"},
      {"a & b", "a &amp; b"},
      {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
      {"&amp;", "&amp;amp;"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Html(in), out) << in;
  // ü and ß in code page 437, a markup sign beside them.
  EXPECT_EQ(HtmlCp437("M\x81hle<\xE1"), "M\xC3\xBChle&lt;\xC3\x9F");
}

}  // namespace
}  // namespace platform
