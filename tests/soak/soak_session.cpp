#include "soak/soak_session.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "geometry/rounding.h"
#include "model/map_image.h"
#include "model/number_input.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "platform/random.h"
#include "render/screen_areas.h"
#include "support/map_fixture.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// An island of a few empires with places and mines, for the tools and the
// player maps to work on.
model::World Island() {
  model::World w = fixture::BlankWorld(8, 6);
  int n = 0;
  for (auto& block : w.Map)
    for (auto& h : block.Map) {
      const int greatHex = n / model::SmallHexes, small = n % model::SmallHexes;
      if (greatHex % 7 != 0 && small % 11 != 0) {
        h.Terrain = model::GetTType(static_cast<uint8_t>(3 + (greatHex + small / 12) % 20));
        h.Besitzer = greatHex < 30 ? static_cast<char>('A' + greatHex % 3) : ' ';
        if (small == 20) h.Orte = static_cast<uint16_t>(greatHex + 1);
        if (small == 30) h.Orte = static_cast<uint16_t>((1 + greatHex % 6) << 13);
        h.Strassen = small % 5 == 0 ? 0x09 : 0;
        h.Fluesse = small % 7 == 0 ? 0x12 : 0;
      }
      ++n;
    }
  for (int i = 1; i <= 48; ++i) {
    model::Ort& o = w.Orte[i];
    o.OrtType = static_cast<uint8_t>(1 + i % 6);
    o.Besitzer = static_cast<char>('A' + i % 3);
    o.Name = "Stadt " + std::to_string(i);
    o.GrossHexX = static_cast<uint8_t>((i - 1) % 8 + 1);
    o.GrossHexY = static_cast<uint8_t>((i - 1) / 8 + 1);
    o.KleinHex = 21;
  }
  return w;
}

Bytes Visibility(uint8_t x, uint8_t y, std::size_t bitmap, int pattern) {
  Bytes v{x, y};
  for (std::size_t i = 0; i < bitmap; ++i) v.push_back(static_cast<uint8_t>(i * pattern));
  return v;
}

// The files every session starts with, by name.
const std::map<std::string, Bytes>& StartFiles() {
  static const std::map<std::string, Bytes> files = [] {
    std::map<std::string, Bytes> f;
    f["welt.map"] = model::EncodeMap(fixture::PatternedWorld(16, 10));
    f["insel.map"] = model::EncodeMap(Island());
    f["klein.map"] = model::EncodeMap(fixture::BlankWorld(2, 1));
    f["gross.map"] = model::EncodeMap(fixture::PatternedWorld(42, 27));
    f["kaputt.map"] = Bytes(f["welt.map"].begin(), f["welt.map"].begin() + 1000);
    f["sicht.vis"] = Visibility(16, 10, 16 * 10 * 6, 37);
    f["insel.vis"] = Visibility(8, 6, 8 * 6 * 6, 11);
    f["falsch.vis"] = Visibility(4, 4, 4 * 4 * 6, 5);
    f["kurz.vis"] = Visibility(16, 10, 100, 3);
    return f;
  }();
  return files;
}

constexpr const char* Folder = "ordner";

// Seeded choices; the program's own generator gives the same with every
// compiler.  Each session draws from its own stream of the seed.
class Random {
 public:
  Random(uint64_t seed, int session)
      : engine_(platform::SplitMix64(seed).Next() + static_cast<uint64_t>(session)) {}
  int Below(int n) { return static_cast<int>(engine_.Below(static_cast<uint32_t>(n))); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(static_cast<int>(from.size()))];
  }

 private:
  platform::SplitMix64 engine_;
};

enum class Mode { Viewer, Editor, Territory, Player };

struct Point {
  int X, Y;
};

Point Centre(const render::Area& a) {
  return {(a.X1 + a.X2) / 2, (a.Y1 + a.Y2) / 2};
}

bool Inside(const render::Area& a, Point p) {
  return a.Contains(p.X, p.Y);
}

struct Sized {
  std::string Name;
  int X, Y;
};

// Text the terrain editor may take as a place name, or as keys that do
// nothing when it asks for none: no "X", "L" or "F" in either case.
const std::vector<std::string> PlaceNames{"Burg", "Eisenwacht", "Ödmark Süd", "",
                                          "Burgenstadt an der Wiese im Ostreich Groß"};
const std::vector<std::string> NamedKeys{"Esc",  "Backspace", "Enter", "Tab", "Up",   "Down",
                                         "Left", "Right",     "Home",  "End", "PgUp", "PgDn",
                                         "Ins",  "Del",       "F1",    "F5",  "F10"};
const std::vector<std::string> BadMapNames{"", "fehlt.map", "kaputt.map", Folder, "sicht.vis"};
const std::vector<std::string> BadVisibility{"falsch.vis", "kurz.vis", "fehlt.vis"};
const std::vector<std::string> Empires{"A", "B", "C", "a", "Z"};

// Sizes typed for a new map, taken or refused.
const std::vector<std::string> Widths{"2", "4", "8",  "16",  "42", "  6", "$A",
                                      "0", "3", "44", "abc", "",   "12 "};
const std::vector<std::string> Heights{"1", "5", "9", "10", "27", "0", "28", "-1", ""};

// Writes the script of one session.  It follows what the program does with
// each answer and event (a refused map brings the menu back, a place asks
// for its name, a tool waits for the mouse, the legend for a key), so that
// the keys and clicks after it reach the question or the mode they are
// meant for.
class Writer {
 public:
  Writer(uint64_t seed, int session) : random_(seed, session) {}

  Script Session(int events) {
    while (script_.Events < events && !closed_) MenuCommand();
    if (closed_) return script_;
    // The menu's way out, the window's, or none: the script is used up.
    Check();
    script_.EndsAfter = script_.Events;
    const int roll = random_.Below(100);
    if (roll < 50) {
      Line("type 9");
      script_.EndsAfter = script_.Events;
    } else if (roll < 70) {
      Line("close");
      script_.EndsAfter = script_.Events;
    }
    return script_;
  }

 private:
  void Line(const std::string& text) {
    script_.Text += text + "\n";
    ++script_.Events;
    script_.EventLines.push_back(++lines_);
  }
  // The check that the program is still running where the script ends it.
  void Check() {
    script_.Text += std::string(EndCheck) + "\n";
    ++lines_;
  }
  void Answer(const std::string& text) { Line("line " + text); }
  std::string Fresh(const std::string& stem, const std::string& extension) {
    return stem + std::to_string(++fresh_) + extension;
  }

  // --- Text mode -------------------------------------------------------------

  // A map that loads, or now and then one that does not (empty when so).
  std::optional<Sized> AskMap() {
    if (random_.Chance(88)) {
      const Sized map = random_.Pick(maps_);
      Answer(map.Name);
      return map;
    }
    Answer(random_.Pick(BadMapNames));
    return std::nullopt;
  }

  void MenuCommand() {
    switch (random_.Below(14)) {
      case 0:
      case 1:
        return NewMap();
      case 2:
      case 3:
        return GraphicsCommand('2', Mode::Viewer);
      case 4:
      case 5:
      case 6:
        return GraphicsCommand('3', Mode::Editor);
      case 7:
      case 8:
        return GraphicsCommand('4', Mode::Territory);
      case 9:
      case 10:
        return PlayerMap();
      case 11:
        Line("type 6");
        if (!AskMap()) return;
        Answer(random_.Chance(80) ? random_.Pick(Empires) : "");
        return Line("key Space");
      case 12:
        return Line("type 7");
      default:
        // Any key that starts no command.
        AnyKey("123456789");
        return;
    }
  }

  void GraphicsCommand(char key, Mode mode) {
    Line(std::string("type ") + key);
    if (!AskMap()) return;
    if (mode == Mode::Editor) selected_ = 0;
    Visit(mode);
  }

  void NewMap() {
    Line("type 1");
    // The program's own reading of a number decides which answers it takes.
    long x = 0, y = 0;
    const std::string& width = random_.Pick(Widths);
    Answer(width);
    if (!model::ReadWholeNumber(width, x) || !model::ValidWorldSize(x, 1)) return;
    const std::string& height = random_.Pick(Heights);
    Answer(height);
    if (!model::ReadWholeNumber(height, y) || !model::ValidWorldSize(2, y)) return;
    if (random_.Chance(15)) return Answer(random_.Chance(50) ? "n" : "");
    Answer(random_.Chance(50) ? "j" : "J");

    const int roll = random_.Below(100);
    if (roll < 10) return Answer("");  // not saved
    std::string name;
    if (roll < 30) {
      // An existing name asks before it is replaced; declined, the name is
      // asked again.  The worlds with content stay for the other commands.
      name = random_.Pick(maps_).Name;
      if (name == "welt.map" || name == "insel.map" || name == "gross.map") name = "klein.map";
      Answer(name);
      if (random_.Chance(30)) {
        Answer("n");
        return Answer("");
      }
      Answer("j");
    } else {
      name = Fresh(random_.Chance(80) ? "neu" : "Kärtchen", ".map");
      Answer(name);
    }
    Remember(maps_, {name, static_cast<int>(x), static_cast<int>(y)});
  }

  void PlayerMap() {
    Line("type 5");
    const std::optional<Sized> map = AskMap();
    if (!map) return;
    if (random_.Chance(8)) return Answer(random_.Chance(50) ? "1" : "");
    Answer(random_.Pick(Empires));
    if (random_.Chance(8)) return Answer("");
    // The name of the loaded map itself is refused and asked again.
    if (random_.Chance(10)) Answer(map->Name);
    Answer(Fresh("spieler", ".map"));

    std::string old;
    const int roll = random_.Below(100);
    if (roll < 20) return Answer(random_.Pick(BadVisibility));
    if (roll < 60) {
      std::vector<Sized> fitting;
      for (const Sized& v : visibility_)
        if (v.X == map->X && v.Y == map->Y) fitting.push_back(v);
      if (!fitting.empty()) old = random_.Pick(fitting).Name;
    }
    Answer(old);

    if (random_.Chance(10)) Answer(map->Name);
    std::string now;
    if (!old.empty() && random_.Chance(30)) {
      // This turn's file under last turn's name asks first.
      Answer(old);
      if (random_.Chance(50)) {
        Answer("j");
        now = old;
      } else {
        Answer("n");
      }
    }
    if (now.empty()) {
      now = random_.Chance(50) ? Fresh("zug", ".vis") : "";
      Answer(now);
    }
    Visit(Mode::Player);
    if (!now.empty()) Remember(visibility_, {now, map->X, map->Y});
  }

  static void Remember(std::vector<Sized>& files, const Sized& file) {
    for (Sized& f : files)
      if (f.Name == file.Name) {
        f = file;
        return;
      }
    files.push_back(file);
  }

  // Any single key but those listed, a path separator or a dot: a name typed
  // by chance stays in the folder and is never hidden (only the temporaries
  // of a save start with a dot).  Gives the name of a named key, empty for
  // any other.
  std::string AnyKey(std::string_view avoid) {
    auto allowed = [&](int b) {
      return b != 0 && b != '/' && b != '\\' && b != '.' &&
             avoid.find(static_cast<char>(b)) == std::string_view::npos;
    };
    int b = 0;
    switch (random_.Below(4)) {
      case 0: {
        const std::string& name = random_.Pick(NamedKeys);
        Line("key " + name);
        return name;
      }
      case 1:
        while (!allowed(b)) b = random_.Between(1, 255);
        Line("key #" + std::to_string(b));
        return "";
      default:
        while (!allowed(b)) b = random_.Between(33, 126);
        Line(std::string("type ") + static_cast<char>(b));
        return "";
    }
  }

  // --- Graphics ----------------------------------------------------------------

  // Random events in a graphical mode, then its way out.
  void Visit(Mode mode) {
    mode_ = mode;
    for (int n = random_.Between(3, 60); n > 0; --n) GraphicsEvent();
    // Closing the window ends the session; a mode with unsaved changes asks
    // first (and goes on when declined).
    if (random_.Chance(3)) {
      closed_ = true;
      Check();
      Line("close");
      // Without unsaved changes the close ends the program and the answer
      // is never read.
      script_.EndsAfter = script_.Events;
      return Line(random_.Chance(70) ? "type j" : "type n");
    }
    if (random_.Chance(60)) return Line("type X");
    const render::Area& exit = mode == Mode::Viewer ? render::ViewerExitButton : render::ExitButton;
    Click(Centre(exit));
    // The next key then goes to the menu, not to the mode's last pass.
    Line("move 240 240");
  }

  Point MapPoint() {
    return {random_.Between(render::MapFrame.X1, render::MapFrame.X2),
            random_.Between(render::MapFrame.Y1, render::MapFrame.Y2)};
  }

  // Anywhere but on a way out of the mode.
  Point ScreenPoint() {
    for (;;) {
      const Point p{random_.Below(640), random_.Below(480)};
      if (!Inside(render::ExitButton, p) && !Inside(render::ViewerExitButton, p)) return p;
    }
  }

  Point CompassPoint() {
    const long double angle = (30 + 60 * random_.Below(6)) * geometry::Pi / 180;
    const int r = random_.Between(10, 50);
    return {render::CompassCentre.X + static_cast<int>(std::lround(r * std::cos(angle))),
            render::CompassCentre.Y - static_cast<int>(std::lround(r * std::sin(angle)))};
  }

  Point ZoomPoint() {
    return {render::ZoomBar.X1 + render::ZoomCellWidth * random_.Below(render::ZoomCells) +
                random_.Below(render::ZoomCellWidth),
            random_.Between(render::ZoomBar.Y1, render::ZoomBar.Y2)};
  }

  static std::string Words(const char* command, std::initializer_list<int> numbers) {
    std::string line = command;
    for (int n : numbers) line += " " + std::to_string(n);
    return line;
  }

  void Click(Point p) {
    Line(Words("click", {p.X, p.Y}));
    Clicked(p);
  }
  void Drag(Point from, Point to) {
    Line(Words("drag", {from.X, from.Y, to.X, to.Y}));
    Clicked(to);  // a click counts where the button is released
  }
  void OtherButtonClick(Point p) {
    const std::string button = random_.Chance(50) ? "right" : "middle";
    Line(Words("move", {p.X, p.Y}));
    Line("press " + button);
    Line("release " + button);
    Clicked(p);
  }

  void GraphicsEvent() {
    const int roll = random_.Below(100);
    if (roll < 30) return Click(MapPoint());
    if (roll < 36) return Drag(MapPoint(), MapPoint());
    if (roll < 44) return Click(CompassPoint());
    if (roll < 50) return Click(ZoomPoint());
    if (roll < 58) return Line(std::string("type ") + "123789+-"[random_.Below(8)]);
    if (roll < 62) return Click(Centre(render::SaveButton));
    if (roll < 70) return ModeEvent();
    if (roll < 76) return TypeName();
    if (roll < 79) return Line(random_.Chance(60) ? "key #26" : "key #25");  // undo, redo
    if (roll < 84) return KeyPressed(AnyKey("XxLlFf"));
    if (roll < 88) return OtherButtonClick(ScreenPoint());
    if (roll < 92) return Line(Words("move", {random_.Below(640), random_.Below(480)}));
    return Click(ScreenPoint());
  }

  void TypeName() {
    const std::string name = random_.Pick(PlaceNames);
    if (!name.empty()) Line("type " + name);
    Line("key Enter");
  }

  // What only one mode's panel offers.
  void ModeEvent() {
    switch (mode_) {
      case Mode::Editor:
        switch (random_.Below(4)) {
          case 0:
            for (int n = random_.Between(1, 8); n > 0; --n)
              Click(Centre(random_.Chance(50) ? render::UpArrow : render::DownArrow));
            return;
          case 1:
            return Click(Centre(random_.Chance(50) ? render::LineButton : render::FillButton));
          default:
            // The tools by their keys.
            if (!TerrainChosen()) return Click(Centre(render::DownArrow));
            if (random_.Chance(50)) {
              Line("type L");
              return Drag(MapPoint(), MapPoint());
            }
            Line("type F");
            return Click(MapPoint());
        }
      case Mode::Territory:
        return Click(Centre(render::IdentifierBox));
      default:
        return Click(MapPoint());
    }
  }

  // --- What a click sets going ------------------------------------------------

  // The ring of 38 entries that the editor's arrows walk: 22 terrains, the
  // waste-land mark, six places, six mines, wall, road, river.
  static constexpr int RingSize = 38, FirstPlace = 23, LastPlace = 28;
  bool TerrainChosen() const { return selected_ < 22; }
  bool PlaceChosen() const { return selected_ >= FirstPlace && selected_ <= LastPlace; }

  void Clicked(Point p) {
    switch (mode_) {
      case Mode::Editor:
        if (Inside(render::UpArrow, p)) selected_ = (selected_ + RingSize - 1) % RingSize;
        if (Inside(render::DownArrow, p)) selected_ = (selected_ + 1) % RingSize;
        // A tool waits for the press that starts its line or its fill.
        if (Inside(render::LineButton, p) && TerrainChosen()) return Drag(MapPoint(), MapPoint());
        if (Inside(render::FillButton, p) && TerrainChosen()) return Click(MapPoint());
        // A new place asks for its name.
        if (Inside(render::MapFrame, p) && PlaceChosen()) TypeName();
        return;
      case Mode::Territory:
        // The box takes one key as the new identifier ("X" too).
        if (Inside(render::IdentifierBox, p))
          Line(std::string("type ") + "ABCXZ q1"[random_.Below(8)]);
        return;
      default:
        return;
    }
  }

  // What a named key sets going in a mode.
  void KeyPressed(const std::string& name) {
    // The legend stands until a key.
    if (name == "F1") return Line("key Space");
    if (mode_ != Mode::Editor) return;
    // The cursor keys step the editor's selection as its arrows do.
    const int step = name == "Up"     ? -1
                     : name == "Down" ? 1
                     : name == "PgUp" ? -5
                     : name == "PgDn" ? 5
                                      : 0;
    selected_ = (selected_ + step + RingSize) % RingSize;
  }

  Random random_;
  Script script_;
  int fresh_ = 0;
  bool closed_ = false;
  int lines_ = 0;
  Mode mode_ = Mode::Viewer;
  int selected_ = 0;
  std::vector<Sized> maps_{
      {"welt.map", 16, 10}, {"insel.map", 8, 6}, {"klein.map", 2, 1}, {"gross.map", 42, 27}};
  std::vector<Sized> visibility_{{"sicht.vis", 16, 10}, {"insel.vis", 8, 6}};
};

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsVisibilityFile(const Bytes& bytes) {
  return bytes.size() >= 2 && model::ValidWorldSize(bytes[0], bytes[1]) &&
         bytes.size() == 2 + std::size_t{bytes[0]} * bytes[1] * 6;
}

}  // namespace

Script SessionScript(uint64_t seed, int session, int events) {
  return Writer(seed, session).Session(events);
}

int EventsTaken(const Script& script, int exitCode, int line) {
  if (line > 0)
    return static_cast<int>(
        std::lower_bound(script.EventLines.begin(), script.EventLines.end(), line) -
        script.EventLines.begin());
  return exitCode == 0 && script.EndsAfter > 0 ? script.EndsAfter : script.Events;
}

void WriteStartFiles(const fs::path& dir) {
  for (const auto& [name, bytes] : StartFiles()) fixture::WriteBytes(dir / name, bytes);
  fs::create_directory(dir / Folder);
}

std::vector<std::string> CheckLeftFiles(const fs::path& dir) {
  std::vector<std::string> faults;
  std::error_code ec;
  if (!fs::is_directory(dir / Folder, ec))
    faults.push_back("the folder " + std::string(Folder) + " is gone");
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == Folder) continue;
    // Saves write a hidden temporary beside their target and rename it.
    if (name.front() == '.') {
      faults.push_back("a temporary " + name + " is left");
      continue;
    }
    if (!entry.is_regular_file(ec)) {
      faults.push_back(name + " is not a plain file");
      continue;
    }
    const Bytes bytes = ReadAll(entry.path());
    auto start = StartFiles().find(name);
    if (start != StartFiles().end() && start->second == bytes) continue;
    model::World w;
    std::string reason;
    if (model::DecodeMap(bytes, w, reason) || IsVisibilityFile(bytes)) continue;
    faults.push_back(name + " is neither a map nor a visibility file (" + reason + ")");
  }
  if (ec) faults.push_back("cannot list the folder: " + ec.message());
  return faults;
}

}  // namespace soak
