// Writes the seed corpus of every fuzz target: fuzz_seeds DIR makes
// DIR/map, DIR/visibility, DIR/ledger, DIR/sightings, DIR/script,
// DIR/number, DIR/font and DIR/players afresh, each holding well-formed
// inputs for the fuzzer of that name to start from.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graph/hershey_embedded.h"
#include "model/map_image.h"
#include "support/map_fixture.h"

namespace {

namespace fs = std::filesystem;

class Corpus {
 public:
  Corpus(const fs::path& root, const std::string& name) : dir_(root / name) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void Add(const std::string& name, const std::vector<uint8_t>& bytes) const {
    fixture::WriteBytes(dir_ / name, bytes);
  }
  void Add(const std::string& name, const std::string& text) const {
    Add(name, std::vector<uint8_t>(text.begin(), text.end()));
  }

 private:
  fs::path dir_;
};

void MapSeeds(const fs::path& root) {
  Corpus c(root, "map");
  c.Add("blank-2x1", model::EncodeMap(fixture::BlankWorld(2, 1)));
  // One block filled to its edge, one of every block shape, the largest.
  for (auto [x, y] : {std::pair{14, 9}, {16, 10}, {30, 20}, {42, 27}})
    c.Add("patterned-" + std::to_string(x) + "x" + std::to_string(y),
          model::EncodeMap(
              fixture::PatternedWorld(static_cast<uint8_t>(x), static_cast<uint8_t>(y))));
}

// The fuzzer's input: two bytes that choose the world's size, then the file.
void VisibilitySeeds(const fs::path& root) {
  Corpus c(root, "visibility");
  for (auto [x, y] : {std::pair{2, 1}, {16, 10}, {42, 27}}) {
    std::vector<uint8_t> input{static_cast<uint8_t>(x / 2 - 1), static_cast<uint8_t>(y - 1),
                               static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
    for (int i = 0; i < x * y * 6; ++i) input.push_back(static_cast<uint8_t>(i * 37));
    const std::string size = std::to_string(x) + "x" + std::to_string(y);
    c.Add("bitmap-" + size, input);
    input.insert(input.end(), {1, 2, 3});
    c.Add("longer-" + size, input);
  }
}

// Ledgers, written byte by byte as the file's layout says, and the same
// two bytes of world size before them.
void LedgerSeeds(const fs::path& root) {
  Corpus c(root, "ledger");
  for (auto [x, y] : {std::pair{2, 1}, {16, 10}}) {
    std::vector<uint8_t> input{
        static_cast<uint8_t>(x / 2 - 1), static_cast<uint8_t>(y - 1), 'T', 'C', 'S', 'N', 1,
        static_cast<uint8_t>(x),         static_cast<uint8_t>(y),     0,   9,   0};
    const int hexes = x * y * 48;
    for (int i = 0; i < hexes; ++i) input.insert(input.end(), {static_cast<uint8_t>(i % 10), 0});
    for (int i = 0; i < hexes / 8; ++i) input.push_back(static_cast<uint8_t>(i & 0x0E));
    c.Add("ledger-" + std::to_string(x) + "x" + std::to_string(y), input);
  }
}

void SightingsSeeds(const fs::path& root) {
  Corpus c(root, "sightings");
  c.Add("lines", std::string("\x14\x0a# scouts\nA 1/1:1\nB 42/27:48 10\nq 3/4:5 -\n"
                             "C 0/1:1\nA 1/1:49 11 # bad\r\n\n  \tQ 2/2:2 3\n"));
}

void ScriptSeeds(const fs::path& root) {
  Corpus c(root, "script");
  const std::vector<std::pair<std::string, std::string>> scripts = {
      {"type", "type 3\ntype Kärtchen ßÖ?\n"},
      {"line", "line welt.map\nline\n"},
      {"keys",
       "key Enter\nkey Esc\nkey Backspace\nkey Tab\nkey Space\nkey Up\nkey Down\nkey Left\n"
       "key Right\nkey Home\nkey End\nkey PgUp\nkey PgDn\nkey Ins\nkey Del\nkey F1\nkey F5\n"
       "key F10\nkey #0\nkey #255\nkey up\n"},
      {"mouse",
       "move 0 0\nmove 639 479\npress\nrelease\npress right\nrelease right\npress middle\n"
       "release middle\nclick 240 240\ndrag 20 30 400 410\nclose\n"},
      {"checks",
       "screenshot bild.png\ntextdump text.txt\npixel 10 10 15\nexpect 2     * * *   TARVOLAN\n"
       "expect 25\n"},
      {"session",
       "# a terrain edit\r\n\r\ntype 3\r\nline welt.map\r\n  click 610 170\r\n"
       "click 200 200\r\nline Burg\r\nclick 610 400\r\nmove 300 300\r\ntype X\r\n"
       "expect 13         9. Program beenden\r\ntype 9\r\n"},
  };
  for (const auto& [name, text] : scripts) c.Add(name, text);
}

void NumberSeeds(const fs::path& root) {
  Corpus c(root, "number");
  int n = 0;
  for (const char* text :
       {"12", "  42", "-7", "+3", "$1F", "-$ff", "0", "298", "12 ", "", "9223372036854775807",
        "-9223372036854775808", "$7FFFFFFFFFFFFFFF", "abc"})
    c.Add("number-" + std::to_string(n++), std::string(text));
}

// The faces the program carries, and a few glyphs of one.
void FontSeeds(const fs::path& root) {
  Corpus c(root, "font");
  c.Add("triplex", std::string(graph::hershey::EmbeddedTriplex()));
  c.Add("simplex", std::string(graph::hershey::EmbeddedSimplex()));
  c.Add("three-glyphs", std::string(graph::hershey::EmbeddedSimplex().substr(0, 200)));
}

// Players files: entries, comments, a name that needs encoding, and lines
// a message must never carry.
void PlayersSeeds(const fs::path& root) {
  Corpus c(root, "players");
  c.Add("players-list",
        std::string("# Spieler\nA Anna <anna@example.org>\nb \"Bea\" <bea@ex.de>\n"));
  c.Add("players-umlaut", std::string("C J\xC3\xBCrgen M\xC3\xBCller <j@example.org>\r\n"));
  c.Add("players-injection", std::string("A Anna <anna@example.org>\rBcc: x@y.z\n"));
  c.Add("players-twice", std::string("A <a@b.c>\na <d@e.f>\n"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  MapSeeds(root);
  VisibilitySeeds(root);
  ScriptSeeds(root);
  LedgerSeeds(root);
  SightingsSeeds(root);
  NumberSeeds(root);
  FontSeeds(root);
  PlayersSeeds(root);
  return 0;
}
