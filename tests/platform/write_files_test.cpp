// Several files written together: all of them, on any number of threads;
// or those before the first that cannot be, none after it, and no
// temporary left.

#include "platform/write_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator gives no fixed order; a temporary left in the folder would
// show up as an extra name.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFiles, AllOfThemOnAnyNumberOfThreads) {
  // One thread, as many as there are files, and more than there are files.
  for (const int threads : {1, 3, 16}) {
    testing_support::ScratchDir dir;
    const std::vector<uint8_t> a{'a'}, b{'b', 'b'}, empty;
    // The unnamed stream closes at the end of this statement, so "old" is on disk before the write
    // that must replace it.
    std::ofstream(dir.Path() / "b.txt") << "old";
    // A plain int, so the count relies on the callback's calls not overlapping, even with 16
    // threads.
    int calls = 0;
    const std::vector<platform::FileToWrite> files{{(dir.Path() / "a.txt").string(), &a},
                                                   {(dir.Path() / "b.txt").string(), &b},
                                                   {(dir.Path() / "c.txt").string(), &empty}};
    EXPECT_EQ(platform::WriteFilesAtomically(files, threads, [&] { ++calls; }), 3u);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(fixture::ReadBytes(dir.Path() / "a.txt"), a);
    EXPECT_EQ(fixture::ReadBytes(dir.Path() / "b.txt"), b);
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
  }
}

TEST(WriteFiles, TheFirstThatCannotBeWrittenStopsTheRest) {
  testing_support::ScratchDir dir;
  // A folder holding the name b.txt makes the second of the three files fail.
  fs::create_directory(dir.Path() / "b.txt");
  const std::vector<uint8_t> bytes{'x'};
  const std::vector<platform::FileToWrite> files{{(dir.Path() / "a.txt").string(), &bytes},
                                                 {(dir.Path() / "b.txt").string(), &bytes},
                                                 {(dir.Path() / "c.txt").string(), &bytes}};
  EXPECT_EQ(platform::WriteFilesAtomically(files, 4), 1u);
  // Checked before Entries, whose own file calls could change errno.
  EXPECT_EQ(errno, EISDIR);
  // Here b.txt is the folder; c.txt must be missing even though four threads could have started on
  // it.
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "b.txt"));
}

}  // namespace
