#pragma once
// The headless backend: input comes from a script, and the script's checks
// and dumps look at the machine.  Timing is counted in polls, not in time,
// so that a run repeats exactly.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/script/script.h"

namespace platform::script {

class ScriptRunner final : public Backend {
 public:
  // A step that cannot be applied for this many polls in a row ends the run.
  static constexpr int StallLimit = 100000;

  // `name` names the script in messages; they go to `errors`.
  ScriptRunner(std::vector<Step> steps, std::string name, Machine& machine, std::ostream& errors);

  // At each poll: first the check and dump steps that are due, then at most
  // one input step.  Ends the run (platform::Exit) with 3 when the script is
  // used up or stuck, with 4 when a check fails.
  void Poll(Query q) override;
  void WaitForInput() override {}

  bool Finished() const { return next_ == steps_.size(); }
  // Once the program has ended with `code`: the checks and dumps that are
  // due look at the screen it left.  A failed one gives 4; a check or dump
  // that can no longer run, behind input the program never took, gives 3
  // instead of a normal end, so that no check is silently skipped.  Input
  // alone left over is typed ahead and not read.  Returns the exit code.
  int Finish(int code);

 private:
  bool RunDueChecks();
  bool ApplyInput(const Step& step, Query q);
  void RunCheck(const Step& step);
  [[noreturn]] void Fail(int code, const Step* step, const std::string& message);

  std::vector<Step> steps_;
  std::string name_;
  Machine& machine_;
  std::ostream& errors_;
  std::size_t next_ = 0;
  int stalled_ = 0;
  // For each button, how many button queries (up to 2) have seen it held
  // since its press.
  std::array<uint8_t, 3> seenDown_{};
};

}  // namespace platform::script
