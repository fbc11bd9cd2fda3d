#include "platform/script/script_runner.h"

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"

namespace platform::script {

namespace {

// Row y (1..25) as the screen shows it: byte 0 is a blank there.
std::string ShownRow(const TextScreen& text, int y) {
  std::string row(text.Cells[y - 1].begin(), text.Cells[y - 1].end());
  for (char& c : row)
    if (c == '\0') c = ' ';
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

bool WriteTextDump(const std::string& path, const TextScreen& text) {
  std::string dump;
  for (int y = 1; y <= TextScreen::Rows; ++y) dump += cp437::ToUtf8(ShownRow(text, y)) + '\n';
  return WriteFileAtomically(path, std::vector<uint8_t>(dump.begin(), dump.end()));
}

// Index 0..2 of a button bit (left, right, middle).
int ButtonIndex(uint16_t button) {
  return button == MouseDriver::Left ? 0 : button == MouseDriver::Right ? 1 : 2;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Step> steps, std::string name, Machine& machine,
                           std::ostream& errors)
    : steps_(std::move(steps)), name_(std::move(name)), machine_(machine), errors_(errors) {}

void ScriptRunner::Poll(Query q) {
  // A close request not yet taken is input still to be read: the program
  // gets to act on it.
  if (Finished() && machine_.Keys.Empty() && !machine_.Close.Pending)
    Fail(3, nullptr, "the script is used up, but the program asks for more input");

  bool progressed = RunDueChecks();
  if (!Finished() && IsInput(steps_[next_].Kind) && ApplyInput(steps_[next_], q)) {
    // The close request may end the program: the step counts as applied
    // first, so that the checks behind it run on the screen left.
    if (steps_[next_++].Kind == Op::Close) RequestClose(machine_);
    progressed = true;
  }
  // What a button query reports is what the program sees.
  if (q == Query::MouseButton)
    for (int b = 0; b < 3; ++b)
      if (machine_.Mouse.Buttons & (1 << b) && seenDown_[b] < 2) ++seenDown_[b];

  if (progressed) {
    stalled_ = 0;
  } else if (++stalled_ >= StallLimit) {
    if (Finished())
      Fail(3, nullptr,
           std::string(machine_.Close.Pending ? "the program did not take the close request"
                                              : "the program did not read the last keys") +
               " in " + std::to_string(StallLimit) + " polls");
    Fail(3, &steps_[next_],
         "this step could not be applied in " + std::to_string(StallLimit) + " polls");
  }
}

int ScriptRunner::Finish(int code) {
  try {
    RunDueChecks();
    // Keys typed ahead of a program that has ended are simply not read, as
    // at the PC; but checks behind them can no longer run, and passing over
    // them would report a failure as success.
    for (std::size_t i = next_; i < steps_.size() && code == 0; ++i)
      if (!IsInput(steps_[i].Kind))
        Fail(3, &steps_[next_],
             "the program ended before this step, so the checks after it cannot run");
  } catch (const ExitRequest& request) {
    return request.Code;
  }
  return code;
}

// A check or dump is due once every step before it has been applied, the
// program has read every key and taken the close request.
bool ScriptRunner::RunDueChecks() {
  bool ran = false;
  while (!Finished() && !IsInput(steps_[next_].Kind) && machine_.Keys.Empty() &&
         !machine_.Close.Pending) {
    RunCheck(steps_[next_]);
    ++next_;
    ran = true;
  }
  return ran;
}

bool ScriptRunner::ApplyInput(const Step& step, Query q) {
  // Nothing comes after a close request before the program has taken it.
  if (machine_.Close.Pending) return false;
  MouseDriver& mouse = machine_.Mouse;
  switch (step.Kind) {
    case Op::Close:
      // After every key before it has been read, as a hand closes the window.
      return machine_.Keys.Empty();
    case Op::Key:
      // One key at a time: the program reads each before the next arrives.
      if (!machine_.Keys.Empty()) return false;
      for (char b : step.Text) machine_.Keys.Push(static_cast<uint8_t>(b));
      return true;
    case Op::Move:
    case Op::Press:
      // Never before the program has read every byte of the keys before it
      // (a key without a character is two), nor between the column and the
      // row of one reading of the pointer.
      if (!machine_.Keys.Empty() || q == Query::MousePosition) return false;
      if (step.Kind == Op::Move) {
        mouse.MoveTo(step.X, step.Y);
      } else {
        mouse.Buttons |= step.Button;
        seenDown_[ButtonIndex(step.Button)] = 0;
      }
      return true;
    case Op::Release:
      // A hand holds a button for a while: two button queries see it down,
      // so that a tool that declines a press leaves the click to the mode's
      // own loop, as it would be with a real mouse.
      if (mouse.Buttons & step.Button) {
        if (!machine_.Keys.Empty() || q != Query::MouseButton ||
            seenDown_[ButtonIndex(step.Button)] < 2)
          return false;
        mouse.Buttons &= ~step.Button;
      }
      return true;
    default:
      return false;
  }
}

void ScriptRunner::RunCheck(const Step& step) {
  switch (step.Kind) {
    case Op::Screenshot:
      if (!WritePng(step.Text, CaptureScreen(machine_)))
        Fail(4, &step, "cannot write the screenshot " + step.Text);
      break;
    case Op::TextDump:
      if (!WriteTextDump(step.Text, machine_.Text))
        Fail(4, &step, "cannot write the text dump " + step.Text);
      break;
    case Op::Pixel: {
      int found = machine_.Graphics.At(step.X, step.Y);
      if (found != step.Colour)
        Fail(4, &step,
             "pixel (" + std::to_string(step.X) + ", " + std::to_string(step.Y) + ") has colour " +
                 std::to_string(found) + ", expected " + std::to_string(step.Colour));
      break;
    }
    case Op::Expect: {
      std::string row = ShownRow(machine_.Text, step.Y);
      if (row != step.Text)
        Fail(4, &step,
             "row " + std::to_string(step.Y) + " is \"" + cp437::ToUtf8(row) + "\", expected \"" +
                 cp437::ToUtf8(step.Text) + "\"");
      break;
    }
    default:
      break;
  }
}

void ScriptRunner::Fail(int code, const Step* step, const std::string& message) {
  errors_ << "tarchart: " << name_;
  if (step) errors_ << ':' << step->Line;
  errors_ << ": " << message << std::endl;
  Exit(code);
}

}  // namespace platform::script
