#pragma once
// The chronicle of a game: one self-contained page for the game master's
// newsletter with the empires' figures over the turns as charts, every
// turn's political map under a slider, and what mattered in each turn.

#include <cstdint>
#include <string>
#include <vector>

#include "report/chronicle_data.h"
#include "report/chronicle_events.h"

namespace report {

// A turn's political map as a PNG (empty where its folder keeps none).
struct ChronicleMap {
  std::vector<uint8_t> Png;
  int Width = 0, Height = 0;
};

// maps and events per turn of data.Turns.
std::string ChroniclePage(const std::string& game, const ChronicleData& data,
                          const std::vector<ChronicleMap>& maps,
                          const std::vector<std::vector<ChronicleEvent>>& events);

// The German line of an event.
std::string EventText(const ChronicleEvent& e);

}  // namespace report
