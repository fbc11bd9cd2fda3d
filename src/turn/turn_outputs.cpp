#include "turn/turn_outputs.h"

#include <utility>

namespace turn {

void TurnOutputs::Add(std::string name, std::vector<uint8_t> bytes) {
  files_.push_back({std::move(name), std::move(bytes)});
}

void TurnOutputs::Add(std::string name, std::string_view text) {
  Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

std::string EmpireFile(char kennung, std::string_view extension) {
  return std::string(1, kennung) + std::string(extension);
}

std::string OutboxFile(char kennung) {
  return "outbox/" + EmpireFile(kennung, ".eml");
}

}  // namespace turn
