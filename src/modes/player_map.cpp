// Menu item 5: the player-map generator.  Derives from the full map what the
// player of one empire has explored (last turn's exploration, everything
// within two steps of the empire now, and the user's corrections), writes it
// as the player map on "Save", and carries it to the next turn in a
// visibility file written on leaving.

#include <cstdio>
#include <string>
#include <utility>

#include "model/world.h"
#include "modes/event_loop.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "modes/navigation.h"
#include "modes/player_map_file.h"
#include "modes/visibility.h"
#include "platform/cp437.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "shell/console.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// What the dialogue settles before the working map is built.
struct Answers {
  char Kennung = ' ';
  std::string FileName;  // the player map file
  std::string OldMap;    // last turn's visibility file, empty for none
  std::string NewMap;    // this turn's visibility file, empty for none
};

// A line read after the question; a name that stands for one of the files
// in guard is refused and the question asked again on the next row, so that
// no map is written over by a name.
std::string AskName(std::string_view question, const std::string& guard1,
                    const std::string& guard2 = {}) {
  for (;;) {
    console::Write(question);
    std::string name = console::ReadLine();
    if (name.empty() || (!SameFile(name, guard1) && !SameFile(name, guard2))) return name;
  }
}

// The questions after the map has been loaded from mapName; false when the
// user gives up or last turn's file does not fit.  visibMap is last turn's
// exploration, or nothing explored.
bool AskQuestions(const model::World& w, const std::string& mapName, Answers& a,
                  ASichtbarFeld& visibMap) {
  console::Write("Welche Spielerkarte erzeugen : ");
  a.Kennung = console::UpCase(console::ReadFirstChar());
  if (a.Kennung < 'A' || a.Kennung > 'Z') return false;

  a.FileName = AskName("Name der Spielerkarte : ", mapName);
  if (a.FileName.empty()) return false;

  console::Write("Dateiname der Daten des letzten Zuges (<ENTER> : keiner) : ");
  a.OldMap = console::ReadLine();
  if (a.OldMap.empty()) {
    visibMap.assign(VisibSize(w.MapXSize, w.MapYSize), 0);
  } else if (ReadVisibilityFile(a.OldMap, w.MapXSize, w.MapYSize, visibMap) !=
             VisibilityRead::Loaded) {
    return false;
  }

  // The visibility file must not replace the full map or the player map.
  for (;;) {
    a.NewMap = AskName("Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) : "_cp, mapName,
                       a.FileName);
    if (a.NewMap.empty() || a.NewMap != a.OldMap) break;
    console::Write("Wirklich Überschreiben (j/n) : "_cp);
    if (console::UpCase(console::ReadFirstChar()) == 'J') break;
  }
  return true;
}

// Reveals a concealed small hex under the click and conceals a revealed one.
void Toggle(PlayerMapState& s, const MapView& v, int mx, int my) {
  EraseCoordinateLine();
  const HexHit hit = HitTest(s.Map, v, mx, my);
  if (!hit) return;
  WriteCoordinates(hit, CoordinateStyle::Centred);
  ToggleHex(s, hit.GX, hit.GY, hit.GH);
  mouse::MouseOff();
  render::DrawSingleHex(s.Map, v.Size(), v.TX, v.TY, hit.GX, hit.GY, hit.GH, v.Look);
  render::DrawRaster(s.Map, v.Size());
  mouse::MouseOn();
}

// A failed save leaves any old file as it was, says so on the coordinate
// line, and the user may try again.
void Save(const PlayerMapState& s, const std::string& fileName, bool& failureShown) {
  const bool saved = SavePlayerMap(s, fileName);
  if (!saved) std::fprintf(stderr, "tarchart: player map %s not saved\n", fileName.c_str());
  ShowSaveResult(saved, failureShown);
}

// The graphics part: scrolling, zooming, toggling and saving until "X" or
// "Exit".
void RunScreen(PlayerMapState& s, const std::string& fileName) {
  MapView v;
  v.Zoom = 2;
  v.Look.Reichskennungen = true;
  bool failureShown = false;

  auto click = [&](int mx, int my) {
    if (mx > 470) {
      CompassClick(s.Map, v, mx, my);
      ZoomBarClick(s.Map, v, mx, my);
      if (render::SaveButton.Contains(mx, my)) Save(s, fileName, failureShown);
    }
    if (render::MapFrame.Contains(mx, my)) {
      Toggle(s, v, mx, my);
      failureShown = false;
    }
  };
  RunGraphicalMode(render::ExitButton,
                   {.DrawScreen = [&] { render::InitPlayerScreen(s.Map, v.Size(), v.Look); },
                    .Click = click,
                    .Key = [&](char key) { NavigationKey(s.Map, v, key); }});
}

// This turn's visibility file.  A failed write leaves any old file as it
// was and is told on the text screen until a key is pressed, as the menu
// clears the screen at once.
void WriteThisTurn(const PlayerMapState& s, const std::string& newMap) {
  if (newMap.empty()) return;
  if (WriteVisibilityFile(newMap, s.Map.MapXSize, s.Map.MapYSize, s.VisibMap)) return;
  std::fprintf(stderr, "tarchart: visibility file %s not written\n", newMap.c_str());
  console::Write("Daten des jetztigen Zuges nicht gespeichert!"_cp);
  if (console::ReadKey() == 0) console::ReadKey();
}

}  // namespace

void PlayerMap(model::World& w) {
  std::string mapName;
  if (!modes::LoadMap(w, mapName)) return;

  Answers a;
  ASichtbarFeld visibMap;
  if (!AskQuestions(w, mapName, a, visibMap)) return;

  PlayerMapState s = StartPlayerMap(w, std::move(visibMap), a.Kennung);
  RunScreen(s, a.FileName);
  WriteThisTurn(s, a.NewMap);
  // The world keeps the working map; every mode loads a map before it looks
  // at the world, and the full map goes with s.
}

}  // namespace modes
