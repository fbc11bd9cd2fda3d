#pragma once
// A turn's folder takes all of a turn's files together: leftovers of an
// earlier run that was killed are removed, the manifest goes first, the
// files are written together through the atomic writer's two halves, and
// the manifest, which names every input and output with its SHA-256, is
// written last, once they are all on disk.  So a folder
// holds either a complete turn (the manifest is there and `sha256sum -c`
// agrees with it) or one that is recognisably incomplete, and running the
// same turn again completes it with the same bytes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "turn/turn_outputs.h"

namespace turn {

constexpr std::string_view ManifestName = "MANIFEST.sha256";

// An output whose name leads to an input, or two outputs that lead to the
// same file.
struct OutputClash {
  std::string Output;  // folder/name
  std::string Other;   // the input, or the other output
  bool OtherIsInput = true;
};

// Checks, before anything is written, that no output name in folder (the
// manifest included) leads, through links or otherwise, to any of inputs
// (files that do not exist yet included) or to another output.  The names
// are looked up on up to threads threads.
std::optional<OutputClash> FindOutputClash(const std::string& folder, const TurnOutputs& outputs,
                                           const std::vector<std::string>& inputs, int threads = 1);

struct WriteFailure {
  std::string File;
  int Error = 0;  // the system's error number
};

// The first output (the manifest included) that a write would refuse to
// replace (a folder, a device, a file the user may not write), the names
// looked at on up to threads threads.
std::optional<WriteFailure> FindRefusedTarget(const std::string& folder, const TurnOutputs& outputs,
                                              int threads = 1);

// An input of the turn by name, with its whole contents when they have been
// read already (empty: the manifest reads them).
struct InputFile {
  std::string Name;
  std::vector<uint8_t> Bytes;
};

// The manifest's text: "DIGEST  NAME" per input (its name relative to the
// folder) and per output, in that order, as sha256sum -c reads it in the
// folder; each digest covers the whole file.  False, with the input's name
// in failed and the reason in why, when an input to be read cannot be.
// The digests are made on up to threads threads.
bool ManifestText(const std::string& folder, const TurnOutputs& outputs,
                  const std::vector<InputFile>& inputs, std::string& text, std::string& failed,
                  std::string& why, int threads = 1);

// Writes the outputs and then the manifest into folder, which must exist:
// the outputs together on up to threads threads (platform/write_files.h),
// the manifest once they are all on disk.  afterStep, when given, is
// called after each step that touches the file system (a test stops the
// program there).
std::optional<WriteFailure> CommitTurnFolder(const std::string& folder, const TurnOutputs& outputs,
                                             const std::string& manifest, int threads = 1,
                                             const std::function<void()>& afterStep = {});

}  // namespace turn
