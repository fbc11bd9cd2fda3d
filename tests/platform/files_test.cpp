/*
 * Checks the platform's file functions against real files, folders, links, pipes, sockets and
 * devices in scratch directories. Most tests walk a table of cases: each is set up on disk, the
 * function is called, and the result, errno or message is compared along with what the folder
 * holds afterwards. Writes must either replace the target's bytes completely or leave the old file
 * and the folder's names as they were. Conditions that would disturb the test process, such as a
 * size limit, a mount or lost privileges, are set up through the child and unprivileged helpers.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"
#include "support/unprivileged.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// The effective user decides here, since that is what the kernel checks when a device node is
// made.
bool Root() {
  return ::geteuid() == 0;
}

// Every name in a folder: a failed write leaves no temporary file behind.
std::vector<std::string> Names(const fs::path& dir) {
  // A directory iterator gives names in no set order, so they are sorted to be comparable with a
  // written list.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What stands at a name, link and what it leads to, to see that nothing
// was replaced.
struct Entry {
  // Inode and Mode come from the name itself, FinalInode and FinalMode from where its links end.
  // The modes include the file type, so a pipe replaced by a plain file shows even if the inode
  // number were used again.
  ino_t Inode = 0, FinalInode = 0;
  mode_t Mode = 0, FinalMode = 0;
  bool operator==(const Entry&) const = default;
};
// A part that cannot be looked up stays 0: a missing name gives all zeros, a dangling link or a
// loop of links only zero final fields.
Entry EntryAt(const std::string& name) {
  Entry e;
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) e = {st.st_ino, 0, st.st_mode, 0};
  if (::stat(name.c_str(), &st) == 0) {
    e.FinalInode = st.st_ino;
    e.FinalMode = st.st_mode;
  }
  return e;
}

bool MakeSocket(const std::string& name) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The comparison is >= because strcpy also writes a terminating NUL: the longest name that
  // passes is one byte shorter than sun_path.
  if (fd < 0 || name.size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, name.c_str());
  // It is bind that makes the name in the folder, and the name stays there after the descriptor is
  // closed.
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

// The length matters to the file-size test below, where it must be over the limit of 500 bytes.
const std::vector<uint8_t> NewBytes(1000, 0x5A);

// Each case puts something at "t", asks TargetOf about it and then really writes to it, so that
// the forecast and the write are held to the same answer.
TEST(WriteTarget, OnlyNothingOrAPlainFileIsWrittenOver) {
  struct Case {
    const char* What;
    std::function<bool(const ScratchDir&)> Make;  // what stands at "t"
    WriteTarget Target;
    int Error;            // of a refused write
    // Null where the folder's names must not change. For the dangling link it is "later", not "t":
    // the write goes through the link and creates the file it points to.
    const char* Creates;  // the name a write adds to the folder
  };
  const Case cases[] = {
      {"nothing", [](auto&) { return true; }, WriteTarget::Free, 0, "t"},
      {"a plain file",
       [](auto& d) {
         fixture::WriteBytes(d / "t", {1, 2});
         return true;
       },
       WriteTarget::Plain, 0, nullptr},
      {"a link to a plain file",
       [](auto& d) {
         // A relative link is resolved from the folder it stands in, so "real" means the file
         // beside it whatever the working directory is.
         fixture::WriteBytes(d / "real", {1, 2});
         return ::symlink("real", (d / "t").c_str()) == 0;
       },
       WriteTarget::Plain, 0, nullptr},
      {"a dangling link", [](auto& d) { return ::symlink("later", (d / "t").c_str()) == 0; },
       WriteTarget::Free, 0, "later"},
      {"a folder", [](auto& d) { return fs::create_directory(d / "t"); }, WriteTarget::Refused,
       EISDIR, nullptr},
      {"a pipe", [](auto& d) { return ::mkfifo((d / "t").c_str(), 0600) == 0; },
       WriteTarget::Refused, EEXIST, nullptr},
      {"a socket", [](auto& d) { return MakeSocket(d / "t"); }, WriteTarget::Refused, EEXIST,
       nullptr},
      {"a link to the character device /dev/null",
       [](auto& d) { return ::symlink("/dev/null", (d / "t").c_str()) == 0; }, WriteTarget::Refused,
       EEXIST, nullptr},
      {"a character device made here (as root)",
       [](auto& d) {
         // Without root this is false before mknod is tried, and the loop below passes over the
         // case.
         return Root() && ::mknod((d / "t").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
       },
       WriteTarget::Refused, EEXIST, nullptr},
      {"a link to a pipe",
       [](auto& d) {
         return ::mkfifo((d / "pipe").c_str(), 0600) == 0 &&
                ::symlink("pipe", (d / "t").c_str()) == 0;
       },
       WriteTarget::Refused, EEXIST, nullptr},
      {"a loop of links",
       [](auto& d) {
         // The two links point to each other, so following either never ends and the system gives
         // up with ELOOP.
         return ::symlink("t2", (d / "t").c_str()) == 0 && ::symlink("t", (d / "t2").c_str()) == 0;
       },
       WriteTarget::Refused, ELOOP, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    if (!c.Make(dir)) {
      // Root is able to make every case, so there a failed setup is a failure of the test and not
      // a reason to go on.
      ASSERT_FALSE(Root()) << "could not make it";
      continue;  // a device needs root
    }
    const std::string name = dir / "t";
    const Entry before = EntryAt(name);
    const std::vector<std::string> names = Names(dir.Path());
    // Cleared so that an errno left by the setup cannot pass for the one TargetOf has to set.
    errno = 0;
    EXPECT_EQ(TargetOf(name), c.Target);
    if (c.Target == WriteTarget::Refused) {
      EXPECT_EQ(errno, c.Error) << std::strerror(errno);
    }

    // Cleared again: the write must report the error itself, not inherit it from TargetOf.
    errno = 0;
    const bool written = WriteFileAtomically(name, NewBytes);
    EXPECT_EQ(written, c.Target != WriteTarget::Refused);
    if (written) {
      EXPECT_EQ(fixture::ReadBytes(name), NewBytes);
      // A link stays a link; the file it leads to gets the bytes.
      EXPECT_EQ(fs::is_symlink(fs::symlink_status(name)), S_ISLNK(before.Mode));
    } else {
      EXPECT_EQ(errno, c.Error) << std::strerror(errno);
      // Equal inodes and modes, of the name and of what it leads to, show that a refused write did
      // not put a new file in its place.
      EXPECT_EQ(EntryAt(name), before);
    }
    // The names from before plus the one a write may add; a temporary file left behind would be an
    // extra name and fail the comparison.
    std::vector<std::string> after = names;
    if (c.Creates) after.push_back(c.Creates);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Names(dir.Path()), after);
  }
  // Never written to, whoever runs the test.
  struct stat st;
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(WriteTarget, AWriteIntoAMissingFolderFails) {
  ScratchDir dir;
  // Free says only that nothing stands at the name. That the folder is missing too comes out in
  // the write, as ENOENT, and the write must not create the folder.
  EXPECT_EQ(TargetOf(dir / "no/such/t"), WriteTarget::Free);
  EXPECT_FALSE(WriteFileAtomically(dir / "no/such/t", NewBytes));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(WriteFileAtomically("", NewBytes));
  EXPECT_TRUE(Names(dir.Path()).empty());
}

// The temporary beside the target must fit where the target's name does.
TEST(WriteTarget, TheLongestNameAFolderTakesIsWritten) {
  ScratchDir dir;
  // A temporary named like the target with something added would be longer than NAME_MAX and could
  // not be created.
  const std::string name = dir / std::string(NAME_MAX, 'k');
  ASSERT_TRUE(WriteFileAtomically(name, NewBytes)) << std::strerror(errno);
  // The first write found no file, this one has to replace one; both need the temporary.
  ASSERT_TRUE(WriteFileAtomically(name, NewBytes)) << "over the old file";
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{std::string(NAME_MAX, 'k')});
}

TEST(WriteTarget, ReadOnlyFilesAndFoldersAreNotWrittenAsAnUnprivilegedUser) {
  ScratchDir dir;
  fs::create_directory(dir / "closed");
  fixture::WriteBytes(dir / "closed/map", {4, 5});
  fixture::WriteBytes(dir / "locked", {1, 2, 3});
  // Permission bits do not hold root back, so these refusals can only be seen as another user.
  testing_support::RunUnprivileged(dir.Path(), [&] {
    // Renaming a file over another needs write permission on the folder only, so a read-only
    // target would be replaced unless its own mode is checked first.
    fs::permissions(dir / "locked", fs::perms::owner_read);
    // Read permission lets Names list the folder and execute lets ReadBytes reach the map; without
    // write permission no temporary can be created in it.
    fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    errno = 0;
    EXPECT_EQ(TargetOf(dir / "locked"), WriteTarget::Refused);
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(WriteFileAtomically(dir / "locked", NewBytes));
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(WriteFileAtomically(dir / "closed/map", NewBytes));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(fixture::ReadBytes(dir / "locked"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(fixture::ReadBytes(dir / "closed/map"), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(Names(dir / "closed"), std::vector<std::string>{"map"});
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"closed", "locked"}));
    // Entries can be removed only from a writable folder, so the permission is given back for the
    // cleanup.
    fs::permissions(dir / "closed", fs::perms::owner_all);
  });
}

// With SIGXFSZ ignored, as the program has it, a write past the file-size
// limit fails with EFBIG instead of ending the process.
TEST(WriteTarget, AWritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  ScratchDir dir;
  fixture::WriteBytes(dir / "map", {7, 7, 7});
  // Signal handling and limits belong to the whole process, and a lowered hard limit cannot be
  // raised again without privilege, so a child takes them on.
  testing_support::RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // The system may accept the first 500 of the 1000 bytes and give EFBIG only for the next
    // write, so a short write must not count as success.
    const rlimit limit{500, 500};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(WriteFileAtomically(dir / "map", NewBytes));
    EXPECT_EQ(errno, EFBIG) << std::strerror(errno);
    EXPECT_EQ(fixture::ReadBytes(dir / "map"), (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"map"});
    // The limit is on the size of a file, so two bytes still go through, and the failure before
    // has left nothing in the way.
    EXPECT_TRUE(WriteFileAtomically(dir / "map", {1, 2}));
  });
}

// A small file system of its own, mounted in a mount namespace of the
// child, filled to the last block.
TEST(WriteTarget, AWriteToAFullFileSystemFailsAndKeepsTheOldFile) {
  ScratchDir dir;
  testing_support::RunInChild([&] {
    // The order matters: first a mount namespace of its own, then private propagation so that no
    // mount reaches the parent, and only then the tmpfs. SkipChild must not return, or the loop
    // below would fill the real file system.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
      testing_support::SkipChild(std::string("cannot mount a small file system here: ") +
                                 std::strerror(errno));
    // Written after the mount, which hides whatever the directory held before.
    fixture::WriteBytes(dir / "map", {7, 7, 7});
    const int filler = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::vector<char> block(4096, 'f');
    // Runs until write returns -1 because no block is left.
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    // The new bytes need room beside the old file and there is none; the old file is kept because
    // it is not cut or overwritten first.
    EXPECT_FALSE(WriteFileAtomically(dir / "map", std::vector<uint8_t>(8192, 1)));
    EXPECT_EQ(errno, ENOSPC) << std::strerror(errno);
    EXPECT_EQ(fixture::ReadBytes(dir / "map"), (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"filler", "map"}));
  });
}

TEST(ReadPlainFile, ReadsPlainFilesOnlyAndNeverWaits) {
  ScratchDir dir;
  fixture::WriteBytes(dir / "file", {1, 2, 3, 4, 5});
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // no writer: a read would wait
  fs::create_symlink("/dev/zero", dir / "zero");         // a read would never end
  fs::create_symlink("file", dir / "link");
  struct Case {
    std::string Name;
    // A longer file is cut to this many bytes and still counts as Read: a limit of 3 on five bytes
    // gives {1, 2, 3}. ReadWholeFile refuses such a file instead.
    std::size_t Limit;
    ReadResult Result;
    std::vector<uint8_t> Bytes;
  };
  const Case cases[] = {
      {dir / "file", 100, ReadResult::Read, {1, 2, 3, 4, 5}},
      {dir / "file", 3, ReadResult::Read, {1, 2, 3}},
      {dir / "link", 100, ReadResult::Read, {1, 2, 3, 4, 5}},
      {dir / "missing", 100, ReadResult::Missing, {}},
      {dir / "missing/file", 100, ReadResult::Missing, {}},
      {dir / "file/file", 100, ReadResult::Missing, {}},
      {"", 100, ReadResult::Missing, {}},
      {dir / "folder", 100, ReadResult::NotAFile, {}},
      {dir / "pipe", 100, ReadResult::NotAFile, {}},
      {dir / "zero", 100, ReadResult::NotAFile, {}},
  };
  for (const Case& c : cases) {
    // Starts with a stray 9, so a call that fails without emptying the vector is noticed.
    std::vector<uint8_t> bytes{9};
    EXPECT_EQ(ReadPlainFile(c.Name, c.Limit, bytes), c.Result) << c.Name;
    EXPECT_EQ(bytes, c.Bytes) << c.Name;
  }

  ScratchDir own;
  fixture::WriteBytes(own / "secret", {1});
  testing_support::RunUnprivileged(own.Path(), [&] {
    fs::permissions(own / "secret", fs::perms::none);
    std::vector<uint8_t> bytes;
    // The file exists but may not be opened, which has to be told apart from Missing.
    EXPECT_EQ(ReadPlainFile(own / "secret", 10, bytes), ReadResult::Unreadable);
  });
}

// Every refusal in the one wording, a folder and a pipe alike, and a file
// one byte over the limit refused whole.
TEST(ReadWholeFile, ReadsUpToTheLimitAndSaysWhyNotInOneWording) {
  ScratchDir dir;
  fixture::WriteBytes(dir / "file", {1, 2, 3, 4, 5});
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string Name;
    std::size_t Limit;
    // Empty for a file that was read; the text after "too large for" is the description passed in
    // by the caller.
    std::string Why;
    std::vector<uint8_t> Bytes;
  };
  const Case cases[] = {
      {dir / "file", 5, "", {1, 2, 3, 4, 5}},
      {dir / "file", 4, "is larger than 4 bytes, too large for a test file", {}},
      {dir / "file", 0, "is larger than 0 bytes, too large for a test file", {}},
      {dir / "missing", 5, "cannot be opened: No such file or directory", {}},
      {dir / "file/file", 5, "cannot be opened: Not a directory", {}},
      {dir / "folder", 5, "is not a plain file", {}},
      {dir / "pipe", 5, "is not a plain file", {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes{9};
    const WholeFile file = ReadWholeFile(c.Name, c.Limit, "a test file", bytes);
    EXPECT_EQ(file.Why, c.Why) << c.Name;
    EXPECT_EQ(file.Read(), c.Why.empty()) << c.Name;
    EXPECT_EQ(bytes, c.Bytes) << c.Name;
  }
  std::vector<uint8_t> bytes;
  // One byte over 1 MiB. The message names the limit, not the file's size, in a fitting unit: 1 <<
  // 20 becomes "1 MiB", 64 << 10 "64 KiB", and 4 above stays "4 bytes".
  fixture::WriteBytes(dir / "large", std::vector<uint8_t>((1 << 20) + 1, 0));
  EXPECT_EQ(ReadWholeFile(dir / "large", 1 << 20, "a list", bytes).Why,
            "is larger than 1 MiB, too large for a list");
  EXPECT_EQ(ReadWholeFile(dir / "large", 64 << 10, "a list", bytes).Why,
            "is larger than 64 KiB, too large for a list");

  ScratchDir own;
  fixture::WriteBytes(own / "secret", {1});
  testing_support::RunUnprivileged(own.Path(), [&] {
    fs::permissions(own / "secret", fs::perms::none);
    std::vector<uint8_t> none;
    EXPECT_EQ(ReadWholeFile(own / "secret", 10, "a test file", none).Why,
              "cannot be read: Permission denied");
  });
}

TEST(FileSystemName, IsUtf8ForWhatIsTypedInCodePage437) {
  // The literal is split after \xe1 because a hex escape takes every hex digit that follows, and
  // the "e" would become part of it.
  const std::pair<std::string, std::string> cases[] = {
      {"welt.map", "welt.map"},
      {"../Karten/alt 1.map", "../Karten/alt 1.map"},
      {"K\x84rtchen.map", "Kärtchen.map"},
      {"Stra\xe1"
       "e",
       "Straße"},
      {"\x8e\x99\x9a\x84\x94\x81\xe1", "ÄÖÜäöüß"},
      {"\xb0\xdb", "░█"},
  };
  for (const auto& [typed, onDisk] : cases) {
    EXPECT_EQ(FileSystemName(typed), onDisk);
    // Coming back to the typed bytes shows that the conversion lost nothing, so two different
    // typed names cannot end up as one file.
    EXPECT_EQ(cp437::FromUtf8(onDisk), typed);
  }
}

TEST(SameFile, HoweverTheNamesAreWritten) {
  ScratchDir dir;
  fs::create_directory(dir / "dir");
  fixture::WriteBytes(dir / "map", {1, 2});
  // The same bytes as in "map", so a comparison by content would wrongly take the two for one
  // file.
  fixture::WriteBytes(dir / "other", {1, 2});
  fs::create_hard_link(dir / "map", dir / "dir/hard");
  // The link stands in "dir", so it needs "../map" to lead to the file above.
  fs::create_symlink("../map", dir / "dir/soft");
  // Names relative to the working directory, as typed, and one absolute.
  const std::string at = fs::relative(dir.Path()).string() + "/";
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {at + "map", at + "map", true},
      {at + "map", at + "./map", true},
      {at + "map", at + "dir/../map", true},
      {at + "map", dir / "map", true},
      {at + "map", at + "dir/hard", true},
      {at + "map", at + "dir/soft", true},
      {at + "map", at + "other", false},
      {at + "map", at + "dir", false},
      {at + "new", at + "./new", true},  // neither exists yet
      {at + "new", at + "dir/../new", true},
      {at + "new", at + "newer", false},
      {at + "map", "", false},
      {at + "dir/soft", at + "dir/hard", true},
      {at + "dir/new", at + "dir/../dir/new", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " vs " << c.b;
    // The key of a name says the same.
    if (!c.b.empty()) {
      // Keys must be equal exactly when SameFile says yes, including for files that do not exist
      // yet. The empty name is tested with SameFile only.
      EXPECT_EQ(FileKey(c.a) == FileKey(c.b), c.same) << c.a << " vs " << c.b;
    }
  }
}

}  // namespace
}  // namespace platform
