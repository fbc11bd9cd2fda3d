#pragma once
// Every file the program opens, reads or writes goes through here: plain
// files only are read, a write never leaves a half-written file behind and
// never replaces anything but a plain file, and names typed in the program
// reach the file system in its own encoding.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file system's name (UTF-8) for a name typed in the program (code page
// 437).  ASCII stays as it is.
std::string FileSystemName(std::string_view typed);

enum class ReadResult {
  Read,
  Missing,     // nothing of that name, or a folder on the way is missing
  NotAFile,    // a folder, a device, a pipe or a socket
  Unreadable,  // no permission, or a read failed
};

// Reads at most limit bytes of name into bytes (bytes after them are not
// read).  The open never waits, so a pipe or a device given as the name
// cannot stop the program.  bytes is left empty unless the result is Read.
ReadResult ReadPlainFile(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes);

// Reads the whole of plain file name part by part, handing each to take
// (a file of any size, never held at once); the result as ReadPlainFile
// gives it.
ReadResult ReadPlainFileInParts(const std::string& name,
                                const std::function<void(std::span<const uint8_t>)>& take);

// Why a read ended with result, errno being error as the read left it, in
// the words every message of the program uses: "cannot be opened: No such
// file or directory", "is not a plain file", "cannot be read: Permission
// denied"; empty for Read.
std::string ReadFailureText(ReadResult result, int error);

// A file read whole, or why not.
struct WholeFile {
  ReadResult Result = ReadResult::Read;
  bool TooLarge = false;
  // Empty when the file was read; else ReadFailureText's words, or "is
  // larger than 16 MiB, too large for a sightings file".
  std::string Why;
  bool Read() const { return Why.empty(); }
};

// Reads name whole when it holds at most limit bytes; what names what it
// should be ("a sightings file") for the refusal of a larger one, which is
// not read in part.  bytes is empty unless the file was read.
WholeFile ReadWholeFile(const std::string& name, std::size_t limit, std::string_view what,
                        std::vector<uint8_t>& bytes);

enum class WriteTarget {
  Free,     // nothing stands at the name (a dangling link included)
  Plain,    // a plain file that a write may replace
  Refused,  // something a write never replaces; errno says why
};

// What a write under name would meet, symbolic links followed.  Refused,
// with errno: EISDIR for a folder, EEXIST for a device, a pipe or a socket,
// EACCES for a file the user may not write, ELOOP for a loop of links.
WriteTarget TargetOf(const std::string& name);

// A refused or failed write's errno in words, for messages.
std::string WriteErrorText(int error);

// Writes bytes to name through a temporary file beside it, renamed over it
// once every byte is on disk.  Refuses what TargetOf refuses.  False (target
// untouched, no temporary left) on any failure, with errno telling why.
bool WriteFileAtomically(const std::string& name, const std::vector<uint8_t>& bytes);

// The two halves of that write, for writing several files with fewer
// waits for the disk: the bytes written and synced to a temporary beside
// the target (nothing left on failure, Error the errno), then the rename
// over the target (the temporary removed on failure, errno set), after
// which the target's folder must be synced for the rename to last.
struct PreparedWrite {
  std::string Temporary, Target, Folder;
  int Error = 0;
  bool Ready() const { return !Temporary.empty(); }
};
PreparedWrite PrepareWrite(const std::string& name, const std::vector<uint8_t>& bytes);
bool FinishWrite(const PreparedWrite& w);
// Removes a prepared write's temporary.
void DiscardWrite(const PreparedWrite& w);
// Waits until the folder's entries (renames, removals) are on disk.
void SyncFolder(const std::string& folder);

// The name a write under name finally lands on, symbolic links followed
// (a dangling link included); empty for a loop of links or an unreadable
// link.
std::string WriteTargetName(const std::string& name);

// Removes what a write under name that was killed half way left behind:
// the temporary files beside its target, named ".NAME.tarchart-" and six
// letters or digits, and nothing else (a user's ".NAME.backup" or ".NAME~"
// stays).  Gives how many it removed.
int RemoveTemporaries(const std::string& name);

// The one rule of a file's identity: a text that is the same for two names
// exactly when they stand for the same file, however they are written
// ("map", "./map", "dir/../map", a link to it, a second hard link), whether
// or not it exists yet: the device and inode of an existing file, else its
// absolute name with the links and "." and ".." of its folder resolved.
// Many names are compared with many through their keys.
std::string FileKey(const std::string& name);

// FileKey(a) == FileKey(b), for two names that are not empty.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace platform
