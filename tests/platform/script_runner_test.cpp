#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <variant>

#include "platform/machine.h"
#include "support/scratch_dir.h"

namespace {

using platform::MouseDriver;
using platform::Query;
using platform::script::ScriptRunner;

// A runner on a machine of its own, polled by hand as the program would.
class Runner {
 public:
  explicit Runner(std::string_view script) {
    auto parsed = platform::script::ParseScript(script);
    auto* steps = std::get_if<std::vector<platform::script::Step>>(&parsed);
    EXPECT_NE(steps, nullptr);
    runner_ = std::make_unique<ScriptRunner>(steps ? *steps : std::vector<platform::script::Step>{},
                                             "test.txt", *machine_, errors_);
  }

  // The exit code the poll ended the run with, or -1 when it returned.
  int Poll(Query q = Query::Key) {
    try {
      runner_->Poll(q);
    } catch (const platform::ExitRequest& request) {
      return request.Code;
    }
    return -1;
  }
  // Reads the whole keyboard queue, as the program would.
  std::string TakeKeys() {
    std::string bytes;
    while (!machine_->Keys.Empty()) bytes += static_cast<char>(machine_->Keys.Pop());
    return bytes;
  }

  int Finish(int code) { return runner_->Finish(code); }
  platform::Machine& Machine() { return *machine_; }
  std::string Errors() const { return errors_.str(); }
  bool Finished() const { return runner_->Finished(); }

 private:
  std::unique_ptr<platform::Machine> machine_ = std::make_unique<platform::Machine>();
  std::ostringstream errors_;
  std::unique_ptr<ScriptRunner> runner_;
};

void WriteRow(platform::Machine& m, int y, std::string_view text) {
  for (std::size_t x = 0; x < text.size(); ++x) m.Text.Cells[y - 1][x] = text[x];
}

TEST(ScriptRunner, AKeyArrivesOnlyWhenTheQueueIsEmpty) {
  Runner r("key Up\ntype ab\n");
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.Machine().Keys.Pop(), 0);  // both bytes of the key at once
  EXPECT_EQ(r.Poll(), -1);               // 72 still waits: nothing new
  EXPECT_EQ(r.TakeKeys(), "H");
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.TakeKeys(), "a");
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.TakeKeys(), "b");
  EXPECT_TRUE(r.Finished());
}

// After `key Up` the program has the 0 but not yet the scan code: a
// pointer or button step must not reach it before the scan code is read.
TEST(ScriptRunner, PointerAndButtonStepsWaitForEveryByteOfTheKeysBefore) {
  for (const char* step : {"move 5 6", "press", "click 5 6", "drag 1 2 3 4"}) {
    SCOPED_TRACE(step);
    Runner r(std::string("key Up\n") + step + "\n");
    auto& m = r.Machine();
    r.Poll(Query::Key);
    EXPECT_EQ(m.Keys.Pop(), 0);
    for (Query q : {Query::MouseButton, Query::Key, Query::MouseButton, Query::MouseButton}) {
      r.Poll(q);
      EXPECT_EQ(m.Mouse.X, 320);
      EXPECT_EQ(m.Mouse.Buttons, 0);
    }
    EXPECT_EQ(r.TakeKeys(), "H");
    r.Poll(Query::MouseButton);
    r.Poll(Query::MouseButton);
    EXPECT_TRUE(m.Mouse.X != 320 || m.Mouse.Buttons != 0);
  }

  // A held button is not let go while a key typed after the press is unread.
  Runner r("press\ntype a\nrelease\n");
  for (int i = 0; i < 6; ++i) r.Poll(Query::MouseButton);
  EXPECT_EQ(r.Machine().Mouse.Buttons, MouseDriver::Left);
  EXPECT_EQ(r.TakeKeys(), "a");
  r.Poll(Query::MouseButton);
  EXPECT_EQ(r.Machine().Mouse.Buttons, 0);
}

TEST(ScriptRunner, AtMostOneInputStepPerPoll) {
  Runner r("move 10 20\nmove 30 40\npress\n");
  r.Poll(Query::MouseButton);
  EXPECT_EQ(r.Machine().Mouse.X, 10);
  r.Poll(Query::Key);
  EXPECT_EQ(r.Machine().Mouse.X, 30);
  EXPECT_EQ(r.Machine().Mouse.Y, 40);
  EXPECT_EQ(r.Machine().Mouse.Buttons, 0);
  r.Poll(Query::MouseButton);
  EXPECT_EQ(r.Machine().Mouse.Buttons, MouseDriver::Left);
}

// The program reads the column and the row in two questions; the pointer
// must not move between them.
TEST(ScriptRunner, PointerNeverChangesAtAPositionQuery) {
  Runner r("move 10 20\npress\nmove 30 40\n");
  for (int i = 0; i < 5; ++i) r.Poll(Query::MousePosition);
  EXPECT_EQ(r.Machine().Mouse.X, 320);
  EXPECT_EQ(r.Machine().Mouse.Buttons, 0);
  r.Poll(Query::MouseButton);
  r.Poll(Query::MousePosition);
  EXPECT_EQ(r.Machine().Mouse.X, 10);
  EXPECT_EQ(r.Machine().Mouse.Buttons, 0);
  r.Poll(Query::Key);
  EXPECT_EQ(r.Machine().Mouse.Buttons, MouseDriver::Left);
}

TEST(ScriptRunner, ChecksRunAtTheFirstPollAfterTheInputWasRead) {
  Runner r("type 1\nexpect 1 done\ntextdump /nonexistent-dir/never.txt\n");
  EXPECT_EQ(r.Poll(), -1);  // the key arrives
  EXPECT_EQ(r.Poll(), -1);  // not read yet: the check waits
  EXPECT_EQ(r.TakeKeys(), "1");
  WriteRow(r.Machine(), 1, "done");
  // The program answered the key; its next poll runs the check, and the dump
  // after it (which fails: its directory is missing).
  EXPECT_EQ(r.Poll(), 4);
  EXPECT_NE(r.Errors().find("test.txt:3:"), std::string::npos) << r.Errors();
}

TEST(ScriptRunner, ACloseNobodyTakesEndsTheProgramAfterTheKeysBefore) {
  Runner r("type 1\nclose\nexpect 1 left\n");
  EXPECT_EQ(r.Poll(), -1);  // the key arrives
  EXPECT_EQ(r.Poll(), -1);  // the close waits for it to be read
  EXPECT_EQ(r.TakeKeys(), "1");
  WriteRow(r.Machine(), 1, "left");
  EXPECT_EQ(r.Poll(Query::MouseButton), 0);
  EXPECT_EQ(r.Finish(0), 0);  // the check behind it looks at the screen left
}

TEST(ScriptRunner, ATakenCloseHoldsBackWhatFollowsUntilItIsAnswered) {
  Runner r("close\nexpect 1 asked\ntype j\n");
  r.Machine().Close.Taken = true;
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_TRUE(r.Machine().Close.Pending);
  WriteRow(r.Machine(), 1, "not yet");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Poll(), -1);  // neither the check nor the key
  EXPECT_EQ(r.TakeKeys(), "");
  r.Machine().Close.Pending = false;  // the mode takes it and asks
  WriteRow(r.Machine(), 1, "asked  ");
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.TakeKeys(), "j");
  EXPECT_TRUE(r.Finished());
}

// A close request as the last step is input the program has not taken yet:
// the polls before the mode looks at it do not end the run.
TEST(ScriptRunner, ALastCloseNotYetTakenIsStillInput) {
  Runner r("move 3 4\nclose\n");
  r.Machine().Close.Taken = true;
  EXPECT_EQ(r.Poll(Query::MouseButton), -1);  // the move
  EXPECT_EQ(r.Poll(Query::MouseButton), -1);  // the close
  EXPECT_TRUE(r.Finished());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Poll(Query::Key), -1) << r.Errors();
  r.Machine().Close.Pending = false;  // the mode takes it and asks for a key
  EXPECT_EQ(r.Poll(Query::Key), 3);
  EXPECT_NE(r.Errors().find("used up"), std::string::npos) << r.Errors();
}

TEST(ScriptRunner, ReleaseWaitsUntilTwoButtonQueriesSawThePress) {
  Runner r("press\nrelease\n");
  r.Poll(Query::Key);  // the press
  auto& mouse = r.Machine().Mouse;
  EXPECT_EQ(mouse.Buttons, MouseDriver::Left);
  r.Poll(Query::MousePosition);
  r.Poll(Query::MouseButton);  // seen down once
  r.Poll(Query::Key);
  r.Poll(Query::MouseButton);  // and twice
  EXPECT_EQ(mouse.Buttons, MouseDriver::Left);
  r.Poll(Query::MousePosition);
  EXPECT_EQ(mouse.Buttons, MouseDriver::Left);  // released only at a button query
  r.Poll(Query::MouseButton);
  EXPECT_EQ(mouse.Buttons, 0);
}

// A tool that waits for the press and then gives up returns with the
// button held: the mode's loop must still see it down and take the click.
TEST(ScriptRunner, ClickSurvivesAToolThatDeclinesThePress) {
  Runner r("click 5 6\n");
  r.Poll(Query::MouseButton);  // move
  r.Poll(Query::MouseButton);  // press, seen by the tool's wait
  EXPECT_EQ(r.Machine().Mouse.Buttons, MouseDriver::Left);
  r.Poll(Query::MouseButton);  // the mode's loop sees it down too
  EXPECT_EQ(r.Machine().Mouse.Buttons, MouseDriver::Left);
  r.Poll(Query::MouseButton);
  EXPECT_EQ(r.Machine().Mouse.Buttons, 0);
  EXPECT_EQ(r.Machine().Mouse.X, 5);
}

TEST(ScriptRunner, ReleasingAButtonThatIsUpIsImmediate) {
  Runner r("release right\ntype x\n");
  r.Poll(Query::Key);
  EXPECT_TRUE(r.Finished() == false);
  r.Poll(Query::Key);
  EXPECT_EQ(r.TakeKeys(), "x");
}

TEST(ScriptRunner, UsedUpScriptEndsAtTheNextPoll) {
  Runner r("type a\n");
  EXPECT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.Poll(), -1);  // the key is still unread: the program is busy
  r.TakeKeys();
  EXPECT_EQ(r.Poll(), 3);
  EXPECT_NE(r.Errors().find("used up"), std::string::npos);

  Runner empty("# nothing\n");
  EXPECT_EQ(empty.Poll(Query::MousePosition), 3);
}

TEST(ScriptRunner, AStuckStepEndsTheRunAndIsNamed) {
  Runner keys("type a\n\ntype b\n");
  EXPECT_EQ(keys.Poll(), -1);  // 'a' arrives and is never read
  int code = -1, polls = 0;
  while (code < 0 && polls < 2 * ScriptRunner::StallLimit) {
    code = keys.Poll();
    ++polls;
  }
  EXPECT_EQ(code, 3);
  EXPECT_EQ(polls, ScriptRunner::StallLimit);
  EXPECT_NE(keys.Errors().find("test.txt:3:"), std::string::npos) << keys.Errors();

  // A release that no button query ever allows.
  Runner release("press\nrelease\n");
  code = -1;
  for (polls = 0; code < 0 && polls < 2 * ScriptRunner::StallLimit; ++polls)
    code = release.Poll(Query::Key);
  EXPECT_EQ(code, 3);
}

TEST(ScriptRunner, ProgressResetsTheStallCount) {
  Runner r("type a\ntype b\n");
  r.Poll();
  for (int i = 0; i < ScriptRunner::StallLimit - 1; ++i) ASSERT_EQ(r.Poll(), -1);
  r.TakeKeys();
  for (int i = 0; i < ScriptRunner::StallLimit - 1; ++i) ASSERT_EQ(r.Poll(), -1);
  EXPECT_EQ(r.TakeKeys(), "b");
}

TEST(ScriptRunner, FailedChecksEndWithFour) {
  Runner row("expect 2 Hallo\n");
  WriteRow(row.Machine(), 2, "Hallo Welt");
  EXPECT_EQ(row.Poll(), 4);
  EXPECT_NE(row.Errors().find("test.txt:1: row 2 is \"Hallo Welt\", expected \"Hallo\""),
            std::string::npos)
      << row.Errors();

  Runner pixel("pixel 3 4 12\n");
  pixel.Machine().Graphics.At(3, 4) = 11;
  EXPECT_EQ(pixel.Poll(), 4);
  EXPECT_NE(pixel.Errors().find("pixel (3, 4) has colour 11, expected 12"), std::string::npos);
}

TEST(ScriptRunner, PassingChecksLetTheScriptGoOn) {
  Runner r("expect 3 Größe\npixel 639 479 7\nexpect 4\ntype 9\n");
  WriteRow(r.Machine(), 3,
           "Gr\x94\xe1"
           "e    ");
  r.Machine().Graphics.At(639, 479) = 7;
  EXPECT_EQ(r.Poll(), -1);  // all three checks, then the key
  EXPECT_EQ(r.TakeKeys(), "9");
  EXPECT_TRUE(r.Finished());
}

TEST(ScriptRunner, TextDumpHasTwentyFiveUtf8Lines) {
  testing_support::ScratchDir dir;
  auto file = dir.Path() / "dump.txt";
  Runner r("textdump " + file.string() + "\n");
  WriteRow(r.Machine(), 1, "  K\x84se  ");
  r.Machine().Text.Cells[24][0] = 0;     // shows as a blank
  r.Machine().Text.Cells[24][1] = 0x01;  // the smiling face
  EXPECT_EQ(r.Poll(), -1);

  std::ifstream in(file, std::ios::binary);
  std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string expected = "  Käse\n" + std::string(23, '\n') + " ☺\n";
  EXPECT_EQ(dump, expected);
}

}  // namespace

namespace {

// What is left of the script when the program ends decides the verdict.
TEST(ScriptRunner, TheEndOfTheProgramSettlesTheRestOfTheScript) {
  struct Case {
    const char* Script;
    bool ReadTheKey;  // whether the program took the key before it ended
    int ProgramCode;
    int Expected;
  };
  const Case cases[] = {
      {"type 9\nexpect 1 done\n", true, 0, 0},          // the check looks at the last screen
      {"type 9\nexpect 1 other\n", true, 0, 4},         // and can fail
      {"type 9\ntype 1\n", true, 0, 0},                 // typed ahead: simply not read
      {"type 9\ntype 1\nexpect 1 done\n", true, 0, 3},  // but a check behind it cannot run
      {"type 9\nexpect 1 done\n", false, 0, 3},         // a key it never read
      {"type 9\ntype 1\n", true, 203, 203},             // a run-time error keeps its number
      {"type 9\nexpect 1 other\n", true, 203, 4},       // unless a check says otherwise
  };
  for (const Case& c : cases) {
    Runner r(c.Script);
    WriteRow(r.Machine(), 1, "done");
    EXPECT_EQ(r.Poll(), -1);
    if (c.ReadTheKey) r.TakeKeys();
    EXPECT_EQ(r.Finish(c.ProgramCode), c.Expected) << c.Script << r.Errors();
    if (c.Expected == 3) {
      EXPECT_NE(r.Errors().find("test.txt:2:"), std::string::npos);
    }
  }
}

}  // namespace
