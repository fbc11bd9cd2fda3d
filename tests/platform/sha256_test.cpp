#include "platform/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::string HexOf(const std::string& text) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  // The processor's instructions and plain C++ agree.
  EXPECT_EQ(Sha256(bytes), Sha256Portable(bytes)) << text.size();
  return Sha256Hex(bytes);
}

// The standard test vectors, and the lengths around the padding's edge
// (55, 56 and 64 bytes) against sha256sum's answers.
TEST(Sha256, StandardVectors) {
  EXPECT_EQ(HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(HexOf("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopq"
                  "klmnopqrlmnopqrsmnopqrstnopqrstu"),
            "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
  EXPECT_EQ(HexOf(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_EQ(HexOf(std::string(55, 'a')),
            "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
  EXPECT_EQ(HexOf(std::string(56, 'a')),
            "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
  EXPECT_EQ(HexOf(std::string(64, 'a')),
            "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
  // Every length of one to three blocks, with bytes that vary.
  std::string varied;
  for (int n = 0; n < 200; ++n) {
    HexOf(varied);
    varied += static_cast<char>(n * 37 + 11);
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Given in parts, cut anywhere (inside a block, at its edge, into the
// tail), the digest is the one of the bytes at once.
TEST(Sha256Stream, PartsGiveTheDigestOfTheWhole) {
  std::vector<uint8_t> bytes(300);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  const std::vector<std::vector<std::size_t>> cuts = {
      {}, {0}, {1}, {55}, {56}, {63}, {64}, {65}, {1, 2, 3}, {64, 128, 192}, {100, 101, 299}};
  for (const auto& at : cuts) {
    Sha256Stream stream;
    std::size_t from = 0;
    for (std::size_t cut : at) {
      stream.Add(std::span(bytes).subspan(from, cut - from));
      from = cut;
    }
    stream.Add(std::span(bytes).subspan(from));
    EXPECT_EQ(DigestHex(stream.Digest()), Sha256Hex(bytes)) << at.size();
  }
}

}  // namespace
}  // namespace platform
