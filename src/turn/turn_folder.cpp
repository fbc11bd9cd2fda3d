#include "turn/turn_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/files.h"
#include "platform/sha256.h"
#include "platform/thread_pool.h"
#include "platform/write_files.h"

namespace turn {

namespace {

namespace fs = std::filesystem;

std::string InFolder(const std::string& folder, std::string_view name) {
  return (fs::path(folder) / name).string();
}

// The outputs' names in the folder, the manifest last.
std::vector<std::string> OutputNames(const std::string& folder, const TurnOutputs& outputs) {
  std::vector<std::string> names;
  for (const OutputFile& f : outputs.Files()) names.push_back(InFolder(folder, f.Name));
  names.push_back(InFolder(folder, ManifestName));
  return names;
}

// A name as sha256sum -c reads it: one with a backslash or a line break is
// escaped, and its line starts with a backslash.
std::string ManifestLine(const std::string& digest, const std::string& name) {
  std::string escaped;
  bool escapes = false;
  for (char c : name) {
    if (c == '\\' || c == '\n' || c == '\r') {
      escapes = true;
      escaped += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : "\\r";
    } else {
      escaped += c;
    }
  }
  return (escapes ? "\\" : "") + digest + "  " + escaped + "\n";
}

}  // namespace

std::optional<OutputClash> FindOutputClash(const std::string& folder, const TurnOutputs& outputs,
                                           const std::vector<std::string>& inputs, int threads) {
  // Each name's file once, so that a turn of many files stays cheap; the
  // looks at the file system, one job per name, come first.
  const std::vector<std::string> names = OutputNames(folder, outputs);
  std::vector<std::string> inputKeys(inputs.size()), writtenKeys(names.size()),
      nameKeys(names.size());
  platform::RunJobs(inputs.size() + names.size(), threads, [&](std::size_t i) {
    if (i < inputs.size()) {
      inputKeys[i] = platform::FileKey(inputs[i]);
      return;
    }
    const std::string& name = names[i - inputs.size()];
    const std::string target = platform::WriteTargetName(name);
    writtenKeys[i - inputs.size()] = platform::FileKey(target.empty() ? name : target);
    nameKeys[i - inputs.size()] = platform::FileKey(name);
  });
  std::map<std::string, std::string> inputOf, outputOf;
  for (std::size_t i = 0; i < inputs.size(); ++i) inputOf.emplace(inputKeys[i], inputs[i]);
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const std::string& key : {writtenKeys[i], nameKeys[i]})
      if (const auto in = inputOf.find(key); in != inputOf.end())
        return OutputClash{names[i], in->second, true};
    const auto [at, fresh] = outputOf.emplace(writtenKeys[i], names[i]);
    if (!fresh) return OutputClash{names[i], at->second, false};
  }
  return std::nullopt;
}

std::optional<WriteFailure> FindRefusedTarget(const std::string& folder, const TurnOutputs& outputs,
                                              int threads) {
  const std::vector<std::string> names = OutputNames(folder, outputs);
  std::vector<int> refused(names.size(), 0);
  platform::RunJobs(names.size(), threads, [&](std::size_t i) {
    errno = 0;
    if (platform::TargetOf(names[i]) == platform::WriteTarget::Refused)
      refused[i] = errno != 0 ? errno : EINVAL;
  });
  for (std::size_t i = 0; i < names.size(); ++i)
    if (refused[i] != 0) return WriteFailure{names[i], refused[i]};
  return std::nullopt;
}

bool ManifestText(const std::string& folder, const TurnOutputs& outputs,
                  const std::vector<InputFile>& inputs, std::string& text, std::string& failed,
                  std::string& why, int threads) {
  text.clear();
  std::error_code ec;
  const fs::path base = fs::absolute(folder, ec);
  // The digests are most of the work and independent of each other: one
  // job per file, the lines in the files' order.
  const std::vector<OutputFile>& files = outputs.Files();
  std::vector<std::string> lines(inputs.size() + files.size());
  std::vector<std::string> unread(inputs.size());
  platform::RunJobs(lines.size(), threads, [&](std::size_t i) {
    if (i >= inputs.size()) {
      const OutputFile& f = files[i - inputs.size()];
      lines[i] = ManifestLine(platform::Sha256Hex(f.Bytes), f.Name);
      return;
    }
    const InputFile& input = inputs[i];
    std::string digest;
    if (input.Bytes.empty()) {
      // Read in parts: the digest covers the whole file, however large.
      platform::Sha256Stream stream;
      errno = 0;
      const platform::ReadResult read = platform::ReadPlainFileInParts(
          input.Name, [&](std::span<const uint8_t> part) { stream.Add(part); });
      if (read != platform::ReadResult::Read) {
        unread[i] = platform::ReadFailureText(read, errno);
        return;
      }
      digest = platform::DigestHex(stream.Digest());
    } else {
      digest = platform::Sha256Hex(input.Bytes);
    }
    std::error_code relativeError;
    const fs::path relative = fs::absolute(input.Name, relativeError).lexically_relative(base);
    lines[i] = ManifestLine(digest, relative.empty() ? input.Name : relative.string());
  });
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (!unread[i].empty()) {
      failed = inputs[i].Name;
      why = unread[i];
      return false;
    }
  for (const std::string& line : lines) text += line;
  return true;
}

std::optional<WriteFailure> CommitTurnFolder(const std::string& folder, const TurnOutputs& outputs,
                                             const std::string& manifest, int threads,
                                             const std::function<void()>& afterStep) {
  auto step = [&] {
    if (afterStep) afterStep();
  };
  const std::string manifestName = InFolder(folder, ManifestName);
  // What a killed run left half written is of no use to anybody.
  for (const std::string& name : OutputNames(folder, outputs))
    if (platform::RemoveTemporaries(name) > 0) step();
  // Without the manifest the folder says that it is incomplete.
  // (A link stays: the manifest is written through it.)
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(manifestName, ec))) {
    if (!fs::remove(manifestName, ec)) return WriteFailure{manifestName, ec.value()};
    // Gone for good before any new file takes its name.
    platform::SyncFolder(folder);
    step();
  }
  // The files together, the manifest once all of them are on disk.
  std::vector<platform::FileToWrite> files;
  for (const OutputFile& f : outputs.Files()) files.push_back({InFolder(folder, f.Name), &f.Bytes});
  if (const std::size_t failed = platform::WriteFilesAtomically(files, threads, step);
      failed < files.size())
    return WriteFailure{files[failed].Name, errno};
  if (!platform::WriteFileAtomically(manifestName, {manifest.begin(), manifest.end()}))
    return WriteFailure{manifestName, errno};
  step();
  return std::nullopt;
}

}  // namespace turn
