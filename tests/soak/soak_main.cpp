// The random-input soak: sessions of seeded random keys and mouse events,
// each run as a script by the real program in a folder of its own.  A
// session passes when the program ends normally (0) where its script ends
// it, or waits for more input when its script is used up or stuck (3),
// reports nothing from a sanitizer, and leaves only maps and visibility
// files that read; a program that ended before the script's end check
// fails.  The events counted are those the program took.
//
//   tarchart_soak --binary build/tarchart [--seed N] [--events N] [--jobs N]
//                 [--session K] [--dir DIR] [--keep]
//
// A failure names its seed and session; --session K runs that one alone
// and keeps its folder (script.txt, stderr.txt, and the files in work/).

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soak/soak_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int EventsPerSession = 150;
// A session that runs longer than this has hung.
constexpr unsigned TimeoutSeconds = 300;

struct Options {
  std::string Binary;
  uint64_t Seed = 1;
  int Events = 3000;
  int Jobs = 1;
  std::optional<int> Session;
  fs::path Dir;
  bool Keep = false;
};

std::optional<long> Number(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0) return std::nullopt;
  return value;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--keep") {
      o.Keep = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (a == "--binary") {
      o.Binary = value;
    } else if (a == "--dir") {
      o.Dir = value;
    } else if (auto n = Number(value); !n) {
      return std::nullopt;
    } else if (a == "--seed") {
      o.Seed = static_cast<uint64_t>(*n);
    } else if (a == "--events" && *n > 0) {
      o.Events = static_cast<int>(*n);
    } else if (a == "--jobs" && *n > 0) {
      o.Jobs = static_cast<int>(*n);
    } else if (a == "--session") {
      o.Session = static_cast<int>(*n);
    } else {
      return std::nullopt;
    }
  }
  if (o.Binary.empty()) return std::nullopt;
  return o;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How the sessions ended.
struct Tally {
  int Sessions = 0;
  long Events = 0;
  int Ended = 0;   // the program ended (0)
  int UsedUp = 0;  // the script was used up while the program waited (3)
  int Stuck = 0;   // a step found no question to take it (3)
  int Failed = 0;
};

class Soak {
 public:
  explicit Soak(Options o) : o_(std::move(o)) {
    o_.Binary = fs::weakly_canonical(fs::absolute(o_.Binary)).string();
    if (access(o_.Binary.c_str(), X_OK) != 0) throw std::runtime_error("cannot run " + o_.Binary);
    if (o_.Dir.empty()) {
      std::string pattern = (fs::temp_directory_path() / "tarchart-soak-XXXXXX").string();
      if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the soak");
      o_.Dir = pattern;
      ownDir_ = true;
    }
    // The runs work in folders of their own.
    o_.Dir = fs::absolute(o_.Dir);
  }

  int Run() {
    std::vector<int> sessions;
    if (o_.Session) {
      sessions.push_back(*o_.Session);
    } else {
      for (int k = 0; k * EventsPerSession < o_.Events; ++k) sessions.push_back(k);
    }
    std::map<pid_t, int> running;
    std::size_t next = 0;
    while (next < sessions.size() || !running.empty()) {
      while (next < sessions.size() && static_cast<int>(running.size()) < o_.Jobs) {
        const int k = sessions[next++];
        running[Start(k)] = k;
      }
      int status = 0;
      const pid_t done = waitpid(-1, &status, 0);
      if (done < 0) {
        if (errno == EINTR) continue;
        throw std::runtime_error("lost the program's runs");
      }
      const int k = running.at(done);
      running.erase(done);
      Finish(k, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    std::cout << "soak: seed " << o_.Seed << ": " << tally_.Sessions << " sessions, "
              << tally_.Events << " events taken; " << tally_.Ended << " ended by the program, "
              << tally_.UsedUp << " used up their script, " << tally_.Stuck
              << " stopped at a step no question took; " << tally_.Failed << " failed\n";
    if (ownDir_ && !o_.Keep && !o_.Session && tally_.Failed == 0) fs::remove_all(o_.Dir);
    return tally_.Failed == 0 ? 0 : 1;
  }

 private:
  fs::path SessionDir(int k) const { return o_.Dir / ("session-" + std::to_string(k)); }

  pid_t Start(int k) {
    const fs::path dir = SessionDir(k);
    fs::remove_all(dir);
    fs::create_directories(dir / "work");
    soak::WriteStartFiles(dir / "work");
    const soak::Script script = soak::SessionScript(o_.Seed, k, EventsPerSession);
    std::ofstream(dir / "script.txt", std::ios::binary) << script.Text;
    scripts_[k] = script;

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      const std::string out = (dir / "stdout.txt").string(), err = (dir / "stderr.txt").string();
      const std::string scriptFile = (dir / "script.txt").string();
      if (chdir((dir / "work").c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) ||
          !std::freopen(err.c_str(), "w", stderr))
        _exit(127);
      alarm(TimeoutSeconds);
      execl(o_.Binary.c_str(), o_.Binary.c_str(), "--script", scriptFile.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    return child;
  }

  void Finish(int k, int code) {
    ++tally_.Sessions;
    const fs::path dir = SessionDir(k);
    const std::string errors = Slurp(dir / "stderr.txt");
    std::vector<std::string> faults;
    if (errors.find("Sanitizer") != std::string::npos ||
        errors.find("runtime error:") != std::string::npos)
      faults.push_back("a sanitizer reported a fault");
    if (code != 0 && code != 3)
      faults.push_back(
          "exit code " + std::to_string(code) +
          (code == 128 + SIGALRM ? " (no end in " + std::to_string(TimeoutSeconds) + " s)" : ""));
    const int line = StoppedAt(errors);
    if (errors.find("the program ended before this step") != std::string::npos)
      faults.push_back("the program ended at line " + std::to_string(line) +
                       ", before the end its script gives it");
    tally_.Events += soak::EventsTaken(scripts_.at(k), code, line);
    scripts_.erase(k);
    for (const std::string& f : soak::CheckLeftFiles(dir / "work")) faults.push_back(f);

    if (!faults.empty()) {
      ++tally_.Failed;
      std::cout << "soak: seed " << o_.Seed << " session " << k << " failed: ";
      for (std::size_t i = 0; i < faults.size(); ++i) std::cout << (i ? "; " : "") << faults[i];
      std::cout << "\n"
                << "  its folder is kept: " << dir.string() << "\n"
                << "  repeat it: tarchart_soak --binary " << o_.Binary << " --seed " << o_.Seed
                << " --session " << k << "\n"
                << "  the program said:\n"
                << errors.substr(0, 4000) << std::endl;
      return;
    }
    if (code == 0)
      ++tally_.Ended;
    else if (errors.find("used up") != std::string::npos)
      ++tally_.UsedUp;
    else
      ++tally_.Stuck;
    if (!o_.Keep && !o_.Session) fs::remove_all(dir);
  }

  // The script line the runner stopped the program at ("NAME:LINE: why"),
  // 0 for none.
  static int StoppedAt(const std::string& errors) {
    const std::string stem = "script.txt:";
    const std::size_t at = errors.find(stem);
    return at == std::string::npos ? 0 : std::atoi(errors.c_str() + at + stem.size());
  }

  Options o_;
  bool ownDir_ = false;
  Tally tally_;
  std::map<int, soak::Script> scripts_;
};

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) {
    std::cerr << "usage: tarchart_soak --binary TARCHART [--seed N] [--events N] [--jobs N]"
                 " [--session K] [--dir DIR] [--keep]\n";
    return 2;
  }
  try {
    return Soak(*options).Run();
  } catch (const std::exception& e) {
    std::cerr << "tarchart_soak: " << e.what() << "\n";
    return 2;
  }
}
