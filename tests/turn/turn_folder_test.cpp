// The turn's folder: the manifest's names.

#include "turn/turn_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "support/scratch_dir.h"

namespace turn {
namespace {

TEST(TurnFolder, TheManifestEscapesNamesAsSha256sumReadsThem) {
  TurnOutputs outputs;
  outputs.Add("A.txt", std::string_view("abc"));
  outputs.Add("x\\y\nz", std::string_view(""));
  std::string text, failed, why;
  ASSERT_TRUE(ManifestText(".", outputs, {}, text, failed, why));
  EXPECT_EQ(text,
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  A.txt\n"
            "\\e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  x\\\\y\\nz\n");
}

// Two inputs alike in their first GiB and different in their last byte
// have different digests, and one that cannot be read is named with why.
TEST(TurnFolder, TheManifestDigestsEachInputWhole) {
  testing_support::ScratchDir dir;
  for (const char* name : {"a.map", "b.map"}) {
    const int fd = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Sparse: a GiB of zeros that takes no room, then one byte.
    const char last = name[0];
    ASSERT_EQ(::pwrite(fd, &last, 1, off_t{1} << 30), 1);
    ::close(fd);
  }
  std::string text, failed, why;
  ASSERT_TRUE(ManifestText(dir.Path().string(), {}, {{dir / "a.map", {}}, {dir / "b.map", {}}},
                           text, failed, why));
  ASSERT_EQ(text.size(), 2 * (64 + 2 + 6));
  EXPECT_NE(text.substr(0, 64), text.substr(72, 64)) << text;

  EXPECT_FALSE(ManifestText(dir.Path().string(), {}, {{dir / "none.map", {}}}, text, failed, why));
  EXPECT_EQ(failed, dir / "none.map");
  EXPECT_EQ(why, "cannot be opened: No such file or directory");
}

}  // namespace
}  // namespace turn
