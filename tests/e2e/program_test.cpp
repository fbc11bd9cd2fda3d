// The command line and the script runner's verdicts, through the real program.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// One ScriptRun serves both runs. The exact comparison after the second holds only if Stdout is
// replaced by each run and not appended to, since the first has already printed the usage text.
TEST(ProgramCommandLine, HelpAndVersion) {
  ScriptRun run;
  EXPECT_EQ(run.RunArguments({"--help"}), 0);
  EXPECT_NE(run.Stdout.find("Usage: tarchart [--script FILE]"), std::string::npos);
  EXPECT_EQ(run.Stderr, "");

  EXPECT_EQ(run.RunArguments({"--version"}), 0);
  EXPECT_EQ(run.Stdout, std::string("tarchart ") + TARCHART_VERSION + "\n");
}

TEST(ProgramCommandLine, WrongArgumentsEndWithTwoAndOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"-x"}, {"--script"}, {"--help", "extra"}, {"--script", "a", "b"}, {"file.map"}};
  for (const auto& arguments : cases) {
    ScriptRun run;
    // No case may be an empty list, because arguments[0] labels the failure.
    EXPECT_EQ(run.RunArguments(arguments), 2) << arguments[0];
    // Exactly one newline means that the message is a single line and that the line is ended.
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    EXPECT_EQ(run.Stdout, "");
  }
}

TEST(ProgramScript, UnreadableScriptEndsWithTwo) {
  ScriptRun run;
  std::filesystem::create_directory(run.Path("folder"));
  const std::pair<const char*, const char*> cases[] = {
      {"no-such-script.txt",
       "tarchart: no-such-script.txt: cannot be opened: No such file or directory\n"},
      {"folder", "tarchart: folder: is not a plain file\n"}};
  for (const auto& [name, message] : cases) {
    EXPECT_EQ(run.RunArguments({"--script", name}), 2) << name;
    EXPECT_EQ(run.Stderr, message);
  }
}

TEST(ProgramScript, MalformedLineIsNamedAndNothingRuns) {
  ScriptRun run;
  EXPECT_EQ(run.Run("# a comment\n\ntextdump early.txt\nkey Nowhere\ntype 9\n"), 2);
  EXPECT_NE(run.Stderr.find(":4:"), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("Nowhere"), std::string::npos) << run.Stderr;
  EXPECT_FALSE(run.Exists("early.txt"));
}

TEST(ProgramScript, UsedUpScriptEndsWithThree) {
  ScriptRun run;
  EXPECT_EQ(run.Run("type 7\n"), 3);
  EXPECT_NE(run.Stderr.find("used up"), std::string::npos) << run.Stderr;
}

TEST(ProgramScript, FailedChecksEndWithFourAndSayWhy) {
  ScriptRun run;
  EXPECT_EQ(run.Run("expect 2 something else\ntype 9\n"), 4);
  EXPECT_NE(run.Stderr.find(":1:"), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("something else"), std::string::npos) << run.Stderr;

  EXPECT_EQ(run.Run("pixel 0 0 9\ntype 9\n"), 4);
  EXPECT_NE(run.Stderr.find("pixel (0, 0)"), std::string::npos) << run.Stderr;
}

TEST(ProgramScript, StepsAfterTheEndAreNeverSkippedSilently) {
  ScriptRun run;
  // The 9 ends the program, yet expect and textdump still work afterwards, on the last screen.
  EXPECT_EQ(run.Run("type 9\nexpect 13         9. Program beenden\ntextdump end.txt\n"), 0)
      << run.Stderr;
  EXPECT_NE(run.ReadFile("end.txt").find("9. Program beenden\n\n"), std::string::npos);

  EXPECT_EQ(run.Run("type 9\nexpect 1 nothing\n"), 4);
  // A key typed ahead is not read; a check behind it cannot run.
  EXPECT_EQ(run.Run("line 9\n"), 0) << run.Stderr;
  EXPECT_EQ(run.Run("type 9\n\nkey Enter\ntextdump late.txt\n"), 3);
  EXPECT_NE(run.Stderr.find(":3: the program ended before this step"), std::string::npos)
      << run.Stderr;
}

TEST(ProgramScript, MenuRunsAndQuitsWithDumps) {
  ScriptRun run;
  ASSERT_EQ(run.Run("expect 2     * * *   TARVOLAN   Map Editor   * * *\n"
                    "textdump menu.txt\n"
                    "screenshot menu.png\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  std::string dump = run.ReadFile("menu.txt");
  // One newline for each of the 25 screen rows, blank ones included.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 25);
  EXPECT_NE(dump.find("        3. Karte ändern\n"), std::string::npos);
  std::string png = run.ReadFile("menu.png");
  // This must stop the test, as substr(1, 3) throws on an empty string. A PNG signature is eight
  // bytes, with the letters after the first.
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

}  // namespace
