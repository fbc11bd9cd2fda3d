#pragma once
// Runs the real program on a script: each run gets a fresh directory as its
// current directory (the program's, not the test's), so that a test can put
// map files there first and read back the screenshots, dumps and maps the
// run wrote.
//
//   scriptrun::ScriptRun run;
//   run.WriteFile("welt.map", bytes);
//   run.Run("line welt.map\ntextdump out.txt\ntype 9\n");
//   EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
//   std::string dump = run.ReadFile("out.txt");
//
// Set TARCHART_KEEP_TEST_DIRS=1 to keep the directories for a look.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/program.h"
#include "support/scratch_dir.h"

namespace scriptrun {

class ScriptRun {
 public:
  // Runs that hang are killed after this long (the runner itself ends stuck
  // scripts with exit code 3 long before).
  static constexpr unsigned TimeoutSeconds = 120;

  ScriptRun() { std::filesystem::create_directory(Dir()); }
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  // The run's current directory; the script and stderr are kept beside it.
  std::filesystem::path Dir() const { return root_.Path() / "work"; }
  std::filesystem::path Path(const std::string& name) const { return Dir() / name; }

  void WriteFile(const std::string& name, std::string_view bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    WriteFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  // The whole file, empty when it is missing.
  std::string ReadFile(const std::string& name) const { return Slurp(Path(name)); }
  std::vector<uint8_t> ReadBytes(const std::string& name) const {
    std::string s = ReadFile(name);
    return std::vector<uint8_t>(s.begin(), s.end());
  }

  // Runs tarchart --script on the given script text; sets ExitCode, Stdout
  // and Stderr and returns the exit code.
  int Run(std::string_view script) {
    std::filesystem::path file = root_.Path() / "script.txt";
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(script.data(), static_cast<std::streamsize>(script.size()));
    }
    return RunArguments({"--script", file.string()});
  }

  // Runs tarchart with the given arguments in the run's directory, with
  // Stdin as its standard input.
  int RunArguments(const std::vector<std::string>& arguments) { return Wait(Start(arguments)); }

  // A run started and not yet waited for; its output goes to files of its
  // own, so that several may run at once.
  struct Started {
    pid_t Pid = -1;
    std::filesystem::path Out, Err;
  };
  Started Start(const std::vector<std::string>& arguments, const std::string& tag = "") {
    Started s{-1, root_.Path() / ("stdout" + tag + ".txt"),
              root_.Path() / ("stderr" + tag + ".txt")};
    const std::filesystem::path in = root_.Path() / ("stdin" + tag + ".txt");
    {
      std::ofstream input(in, std::ios::binary | std::ios::trunc);
      input.write(Stdin.data(), static_cast<std::streamsize>(Stdin.size()));
    }
    s.Pid = fork();
    if (s.Pid < 0) throw std::runtime_error("fork failed");
    if (s.Pid == 0) {
      std::vector<char*> argv;
      std::string binary = testing_support::ProgramPath();
      argv.push_back(binary.data());
      std::vector<std::string> copies = arguments;
      for (auto& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      if (chdir(Dir().c_str()) != 0 || !std::freopen(in.c_str(), "r", stdin) ||
          !std::freopen(s.Out.c_str(), "w", stdout) || !std::freopen(s.Err.c_str(), "w", stderr))
        _exit(127);
      alarm(TimeoutSeconds);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    return s;
  }
  // Waits for a started run; sets ExitCode, Stdout and Stderr.
  int Wait(const Started& s) {
    int status = 0;
    while (waitpid(s.Pid, &status, 0) < 0)
      if (errno != EINTR) throw std::runtime_error("lost the program's run");
    ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    Stdout = Slurp(s.Out);
    Stderr = Slurp(s.Err);
    return ExitCode;
  }

  std::string Stdin;  // empty unless a test gives one
  int ExitCode = -1;
  std::string Stdout;
  std::string Stderr;

 private:
  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  testing_support::ScratchDir root_;
};

}  // namespace scriptrun
