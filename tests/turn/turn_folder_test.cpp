// The turn's folder: the manifest's names.

#include "turn/turn_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace turn {
namespace {

TEST(TurnFolder, TheManifestEscapesNamesAsSha256sumReadsThem) {
  TurnOutputs outputs;
  outputs.Add("A.txt", std::string_view("abc"));
  outputs.Add("x\\y\nz", std::string_view(""));
  std::string text, failed;
  ASSERT_TRUE(ManifestText(".", outputs, {}, text, failed));
  EXPECT_EQ(text,
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  A.txt\n"
            "\\e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  x\\\\y\\nz\n");
}

}  // namespace
}  // namespace turn
