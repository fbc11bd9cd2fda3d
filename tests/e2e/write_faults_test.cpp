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
  scriptrun::ScriptRun run;
  const std::vector<uint8_t> map = model::EncodeMap(fixture::BlankWorld(2, 1));
  run.WriteFile("welt.map", map);
  testing_support::RunInChild([&] {
    const rlimit limit{40000, 40000};  // below the 46,692 bytes of a 2 x 1 map
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(run.Run("type 1\nline 2\nline 1\nline j\nline neu.map\n"
                      "expect 21   Karte nicht gespeichert!\nkey Enter\n"
                      "type 3\nline welt.map\nclick 610 400\nclick 610 400\n"
                      "click 610 440\nmove 610 440\n"
                      "type 5\nline welt.map\nline k\nline spieler.map\nline\nline\n"
                      "click 600 400\nclick 600 440\nmove 600 440\n"
                      "expect 2     * * *   TARVOLAN   Map Editor   * * *\ntype 9\n"),
              0)
        << run.Stderr;
  });
  EXPECT_EQ(run.ReadBytes("welt.map"), map);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(run.Dir()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"welt.map"}) << "no temporary file is left";
  // Each of the four saves was told as failed, with its reason (the run was
  // the child's, so its stderr is read from its file).
  const std::vector<uint8_t> err = fixture::ReadBytes(run.Dir().parent_path() / "stderr.txt");
  const std::string stderrText(err.begin(), err.end());
  std::size_t told = 0;
  for (std::size_t at = 0; (at = stderrText.find("File too large", at)) != std::string::npos; ++at)
    ++told;
  EXPECT_EQ(told, 4u) << stderrText;
}

}  // namespace
