/*
 * Replaces several files in three passes: all are prepared in parallel, then finished in list
 * order on the calling thread, then each folder touched is synced once. After the first failure
 * the rest are discarded, so the files written are the first ones of the list.
 */
#include "platform/write_files.h"

#include <cerrno>
#include <set>

#include "platform/files.h"
#include "platform/thread_pool.h"

namespace platform {

std::size_t WriteFilesAtomically(const std::vector<FileToWrite>& files, int threads,
                                 const std::function<void()>& afterEach) {
  std::vector<PreparedWrite> prepared(files.size());
  RunJobs(files.size(), threads, [&](std::size_t i) {
    static const std::vector<uint8_t> none;
    prepared[i] = PrepareWrite(files[i].Name, files[i].Bytes ? *files[i].Bytes : none);
  });
  std::size_t failed = files.size();
  int cause = 0;
  std::set<std::string> folders;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (failed < files.size()) {
      DiscardWrite(prepared[i]);
      continue;
    }
    if (!FinishWrite(prepared[i])) {
      failed = i, cause = errno;
      continue;
    }
    folders.insert(prepared[i].Folder);
    if (afterEach) afterEach();
  }
  // Makes the renames last.
  for (const std::string& folder : folders) SyncFolder(folder);
  // Restored last, as the calls since the failure may have changed errno.
  errno = cause;
  return failed;
}

}  // namespace platform
