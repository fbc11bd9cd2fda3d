// Saves that the machine refuses: a file-size limit below the size of a map
// ends each save as a failed one, told as such, and the program goes on.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "support/child_process.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

// Without SIGXFSZ ignored, the first write past the limit would end the
// program with that signal.
TEST(WriteFaults, AFileSizeLimitFailsEverySaveAndTheProgramGoesOn) {
  const std::string failure = testing_support::InChild([]() -> std::string {
    scriptrun::ScriptRun run;
    const std::vector<uint8_t> map = model::EncodeMap(fixture::BlankWorld(2, 1));
    run.WriteFile("welt.map", map);
    const rlimit limit{40000, 40000};  // below the 46,692 bytes of a 2 x 1 map
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot lower the limit";
    const int code = run.Run(
        "type 1\nline 2\nline 1\nline j\nline neu.map\n"
        "expect 21   Karte nicht gespeichert!\nkey Enter\n"
        "type 3\nline welt.map\nclick 610 400\nclick 610 400\nclick 610 440\nmove 610 440\n"
        "type 5\nline welt.map\nline k\nline spieler.map\nline\nline\n"
        "click 600 400\nclick 600 440\nmove 600 440\n"
        "expect 2     * * *   TARVOLAN   Map Editor   * * *\ntype 9\n");
    if (code != 0) return "exit code " + std::to_string(code) + ": " + run.Stderr;
    if (run.ReadBytes("welt.map") != map) return "the map changed";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(run.Dir()))
      names.push_back(e.path().filename().string());
    if (names != std::vector<std::string>{"welt.map"}) return "files left: " + names.back();
    const std::string tooLarge = "File too large";
    std::size_t told = 0;
    for (std::size_t at = 0; (at = run.Stderr.find(tooLarge, at)) != std::string::npos; ++at)
      ++told;
    if (told != 4) return "not every failure told: " + run.Stderr;
    return "";
  });
  EXPECT_EQ(failure, "");
}

}  // namespace
