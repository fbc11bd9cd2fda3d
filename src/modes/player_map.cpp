// Menu item 5: the player-map generator.  Derives from the full map what the
// player of one empire has explored (last turn's exploration, everything
// within two steps of the empire now, and the user's corrections), writes it
// as the player map on "Save", and carries it to the next turn in a
// visibility file written on leaving.

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/world.h"
#include "modes/event_loop.h"
#include "modes/legend.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "modes/navigation.h"
#include "modes/refusals.h"
#include "modes/undo_step.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "rules/player_map_file.h"
#include "rules/terrain_edits.h"
#include "rules/undo.h"
#include "rules/visibility.h"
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

// A file a name must not stand for, and why.
struct Taken {
  const std::string& Name;
  std::string_view Why;
};

// Why nothing may be written under a typed name: it stands for one of the
// taken files, or for something a write never replaces.  Empty when it may.
std::string_view WhyNot(const std::string& name, std::initializer_list<Taken> taken) {
  const std::string onDisk = platform::FileSystemName(name);
  for (const Taken& t : taken)
    if (platform::SameFile(onDisk, platform::FileSystemName(t.Name))) return t.Why;
  if (platform::TargetOf(onDisk) == platform::WriteTarget::Refused) return WriteRefusal(errno);
  return {};
}

// A line read after the question.  A name that may not be written is
// refused with its reason on the next row and the question asked again, so
// that no map is written over by a name and no save fails for its name only
// at the end.  A name of an existing file is asked about as a save is, and
// "n" asks for the name again; except askedLater, which the caller asks
// about itself.
std::string AskName(std::string_view question, std::initializer_list<Taken> taken,
                    const std::string& askedLater = {}) {
  for (;;) {
    console::Write(question);
    std::string name = console::ReadLine();
    if (name.empty()) return name;
    const std::string_view why = WhyNot(name, taken);
    if (why.empty()) {
      if (name == askedLater || MayWriteOver(name)) return name;
      continue;
    }
    console::Write(Refusal(name, why));
    console::WriteLn();
  }
}

// Last turn's exploration from the file named oldMap into visibMap; empty
// when it was read, else why it cannot be read or does not fit the map.
std::string ReadLastTurn(const model::World& w, const std::string& oldMap,
                         rules::ASichtbarFeld& visibMap) {
  const std::size_t size = 2 + rules::VisibSize(w.MapXSize, w.MapYSize);
  std::vector<uint8_t> bytes;
  const platform::ReadResult read =
      platform::ReadPlainFile(platform::FileSystemName(oldMap), size, bytes);
  if (read != platform::ReadResult::Read) return std::string(ReadRefusal(read));
  switch (rules::DecodeVisibility(bytes, w.MapXSize, w.MapYSize, visibMap)) {
    case rules::VisibilityFit::Fits:
      return {};
    case rules::VisibilityFit::OtherSize:
      return "für eine Karte der Größe "_cp.str() + std::to_string(bytes[0]) + " x " +
             std::to_string(bytes[1]);
    case rules::VisibilityFit::TooShort:
      return "zu kurz (" + std::to_string(bytes.size()) + " von " + std::to_string(size) +
             " Bytes)";
  }
  return "nicht lesbar";
}

// Last turn's file, asked until it is given and fits, or left empty for
// none (nothing explored yet); a file that cannot be taken is refused with
// its reason on the next row, and the answers before it stand.
std::string AskLastTurn(const model::World& w, rules::ASichtbarFeld& visibMap) {
  for (;;) {
    console::Write("Dateiname der Daten des letzten Zuges (<ENTER> : keiner) : ");
    std::string oldMap = console::ReadLine();
    if (oldMap.empty()) {
      visibMap.assign(rules::VisibSize(w.MapXSize, w.MapYSize), 0);
      return oldMap;
    }
    const std::string why = ReadLastTurn(w, oldMap, visibMap);
    if (why.empty()) return oldMap;
    console::Write(Refusal(oldMap, why));
    console::WriteLn();
  }
}

// The questions after the map has been loaded from mapName; false when the
// user gives up.  visibMap is last turn's exploration, or nothing explored.
bool AskQuestions(const model::World& w, const std::string& mapName, Answers& a,
                  rules::ASichtbarFeld& visibMap) {
  console::Write("Welche Spielerkarte erzeugen : ");
  const char typed = console::ReadFirstChar();
  a.Kennung = console::UpCase(typed);
  if (!model::IsEmpire(a.Kennung)) {
    if (typed != '\r')
      TellAtMenu(Refusal("Kennung " + std::string(1, typed), "kein Buchstabe A-Z"));
    return false;
  }

  a.FileName = AskName("Name der Spielerkarte : ", {{mapName, "ist die geladene Karte"}});
  if (a.FileName.empty()) return false;

  a.OldMap = AskLastTurn(w, visibMap);

  // The visibility file must not replace the full map or the player map.
  // Last turn's file is asked about below, as it has always been.
  for (;;) {
    a.NewMap = AskName("Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) : "_cp,
                       {{mapName, "ist die geladene Karte"}, {a.FileName, "ist die Spielerkarte"}},
                       a.OldMap);
    if (a.NewMap.empty() || a.NewMap != a.OldMap) break;
    console::Write("Wirklich Überschreiben (j/n) : "_cp);
    if (console::UpCase(console::ReadFirstChar()) == 'J') break;
  }
  return true;
}

// Reveals a concealed small hex under the click and conceals a revealed one.
void Toggle(rules::PlayerMapState& s, const MapView& v, int mx, int my, rules::Journal& journal) {
  EraseCoordinateLine();
  const HexHit hit = HitTest(s.Map, v, mx, my);
  if (!hit) return;
  WriteCoordinates(hit, CoordinateStyle::Centred);
  rules::ToggleHex(s, hit.GX, hit.GY, hit.GH, &journal);
  journal.Commit(s.Map);
  mouse::MouseOff();
  render::DrawSingleHex(s.Map, v.Size(), v.TX, v.TY, hit.GX, hit.GY, hit.GH, v.Look);
  render::DrawRaster(s.Map, v.Size());
  mouse::MouseOn();
}

// A failed save leaves any old file as it was, says so on the coordinate
// line, and the user may try again.
void Save(const rules::PlayerMapState& s, const std::string& fileName, rules::Journal& journal) {
  const std::string onDisk = platform::FileSystemName(fileName);
  const bool saved = rules::SavePlayerMap(s, onDisk);
  if (saved) journal.MarkSaved();
  if (!saved)
    std::fprintf(stderr, "tarchart: player map %s not saved: %s\n", onDisk.c_str(),
                 platform::WriteErrorText(errno).c_str());
  ShowSaveResult(saved);
}

// Ctrl+Z and Ctrl+Y: the records come back from the history, and the bits
// follow them.
void UndoToggle(rules::PlayerMapState& s, const MapView& v, rules::Journal& journal, bool redo) {
  for (const model::HexRef& h : UndoStep(s.Map, v, journal, redo))
    rules::MatchVisibility(s, h.GX, h.GY, h.GH);
}

// The graphics part: scrolling, zooming, toggling and saving until "X" or
// "Exit".  This turn's visibility file, written on leaving, counts as
// unsaved work until then, so that closing the window asks first.
void RunScreen(rules::PlayerMapState& s, const std::string& fileName, bool thisTurnPending) {
  MapView v;
  v.Zoom = 2;
  v.Look.Reichskennungen = true;
  rules::Journal journal;

  auto click = [&](int mx, int my) {
    if (render::InPanel(mx)) {
      CompassClick(s.Map, v, mx, my);
      ZoomBarClick(s.Map, v, mx, my);
      if (render::SaveButton.Contains(mx, my)) Save(s, fileName, journal);
    }
    if (render::MapFrame.Contains(mx, my)) Toggle(s, v, mx, my, journal);
  };
  RunGraphicalMode(
      render::ExitButton,
      {.DrawScreen = [&] { render::InitPlayerScreen(s.Map, v.Size(), v.Look); },
       .Click = click,
       .Key = [&](char key) { NavigationKey(s.Map, v, key); },
       .Jump = [&] { JumpToGreatHex(s.Map, v); },
       .Undo = [&] { UndoToggle(s, v, journal, false); },
       .Redo = [&] { UndoToggle(s, v, journal, true); },
       .Unsaved = [&] { return thisTurnPending || journal.Unsaved(); },
       // Leaving writes this turn's file: only toggles since the last
       // "Save" would be lost.
       .LeaveUnsaved = [&] { return journal.Unsaved(); },
       .LegendKeys = {JumpLegend(), "Schraffiert : unerkundet, der Spieler sieht es nicht"_cp.str(),
                      "Klick auf ein kleines Hex : aufdecken oder wieder verbergen"_cp.str(),
                      "Strg+Z : rückgängig    Strg+Y : wiederholen"_cp.str()}});
}

// This turn's visibility file.  A failed write leaves any old file as it
// was and is told on the text screen until a key is pressed, as the menu
// clears the screen at once.
void WriteThisTurn(const rules::PlayerMapState& s, const std::string& newMap) {
  if (newMap.empty()) return;
  const std::string onDisk = platform::FileSystemName(newMap);
  if (rules::WriteVisibilityFile(onDisk, s.Map.MapXSize, s.Map.MapYSize, s.VisibMap)) return;
  std::fprintf(stderr, "tarchart: visibility file %s not written: %s\n", onDisk.c_str(),
               platform::WriteErrorText(errno).c_str());
  console::Write("Daten des jetztigen Zuges nicht gespeichert!"_cp);
  if (console::ReadKey() == 0) console::ReadKey();
}

}  // namespace

void PlayerMap(model::World& w) {
  std::string mapName;
  if (!modes::LoadMap(w, mapName)) return;

  Answers a;
  rules::ASichtbarFeld visibMap;
  if (!AskQuestions(w, mapName, a, visibMap)) return;

  rules::PlayerMapState s = rules::StartPlayerMap(w, std::move(visibMap), a.Kennung);
  RunScreen(s, a.FileName, !a.NewMap.empty());
  WriteThisTurn(s, a.NewMap);
  rules::ReturnFullMap(s);
}

}  // namespace modes
