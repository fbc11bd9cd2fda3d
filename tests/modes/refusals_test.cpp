/*
 * Looks up the reason WriteRefusal gives for each errno value and compares it with the expected
 * text in code page 437.
 */
#include "modes/refusals.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/cp437.h"

namespace {

TEST(Refusals, EveryWriteErrorHasItsWholeReason) {
  struct Case {
    int Error;
    std::string Why;
  };
  // EACCES, EPERM and EROFS share one reason, while a full disk has a different one.
  const Case cases[] = {
      {EISDIR, "ein Ordner"},
      {EEXIST, "keine Datei"},
      {EACCES, "schreibgeschützt"_cp.str()},
      {EPERM, "schreibgeschützt"_cp.str()},
      {EROFS, "schreibgeschützt"_cp.str()},
      {ENOSPC, "nicht beschreibbar"},
  };
  for (const Case& c : cases) {
    // Copied only here, after the call has returned.
    const std::string_view why = modes::WriteRefusal(c.Error);
    EXPECT_EQ(std::string(why), c.Why) << c.Error;
  }
}

}  // namespace
