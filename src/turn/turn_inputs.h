#pragma once
// What a turn is asked for and everything it reads: the map, last turn's
// files of each empire, the sightings and the players file, each read and
// checked before anything is made, a refusal given back as data.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/world.h"
#include "rules/alliance.h"
#include "rules/game_turn.h"
#include "rules/sightings.h"
#include "rules/turn_number.h"
#include "turn/refusal.h"
#include "turn/turn_folder.h"
#include "turn/turn_mail.h"

namespace turn {

// A turn as the game master asks for it; names are empty when not given.
struct TurnRequest {
  std::string Map;
  std::string Previous;  // last turn's folder
  std::string Out;       // this turn's folder
  std::string Empires;   // the letters in order; empty: every letter that owns a small hex
  std::optional<int> Turn;
  std::string Sightings;
  bool Remember = false;
  // Stops, on purpose, the remembering the last turn did (a turn after a
  // remembering turn is refused without Remember or Forget).
  bool Forget = false;
  std::vector<rules::Share> Shares;
  // Takes files of the previous folder whose names, after their links,
  // give them to another empire than the one that reads them.
  bool OtherEmpires = false;
  int PictureSize = 0;  // the pictures' small-hex size; 0: no pictures
  int Jobs = 1;
  std::string Game = "TARVOLAN";
  std::string Players, From;  // the outbox's players file and sender
  // Called after each step of the folder's commit that touches the file
  // system (a test stops the program there).
  std::function<void()> AfterStep;
};

// Everything a turn reads, checked.
struct TurnInputs {
  model::World Full;
  std::string Empires;  // in the turn's order
  std::vector<rules::Sighting> Sightings;
  std::vector<rules::EmpireHistory> Histories;  // one per empire
  rules::TurnNumber Number;
  std::optional<TurnMail> Mail;
  std::vector<InputFile> Read;     // the inputs, for the manifest
  std::vector<std::string> Names;  // and every name one could have
  // Every other file of the previous folder (its outbox too): no output
  // may lead to one either.
  std::vector<std::string> Previous;
};

// Reads and checks everything r names, in a fixed order, stopping at the
// first fault (a sightings file says all of its faulty lines): nothing
// with the reasons in refused.  Nothing, with refused empty and why in
// nothing, when no empire owns a small hex.
std::optional<TurnInputs> ReadTurnInputs(const TurnRequest& r, Refusals& refused,
                                         std::string& nothing);

// Whether name is a folder (through links).
bool IsFolder(const std::string& name);

// Why empire's file is refused: its name, after its links, is another
// empire's by the turn's naming ("C.vis", "C.seen", "C.map" are C's); empty
// when it is not.
std::string OtherEmpireReason(const std::string& file, char empire);

// "DIR/L.ext".
std::string InFolder(const std::string& folder, char kennung, std::string_view extension);

}  // namespace turn
