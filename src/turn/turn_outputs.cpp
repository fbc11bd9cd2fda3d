#include "turn/turn_outputs.h"

#include <utility>

namespace turn {

void TurnOutputs::Add(std::string name, std::vector<uint8_t> bytes) {
  files_.push_back({std::move(name), std::move(bytes)});
}

void TurnOutputs::Add(std::string name, std::string_view text) {
  Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

void TurnOutputs::Add(TurnOutputs&& more) {
  for (OutputFile& f : more.files_) files_.push_back(std::move(f));
  more.files_.clear();
}

std::string EmpireFile(char kennung, std::string_view extension) {
  // Appended: a string put in front of another draws GCC 12's false
  // -Wrestrict (GCC bug 105329).
  std::string name(1, kennung);
  name += extension;
  return name;
}

std::string OutboxFile(char kennung) {
  return "outbox/" + EmpireFile(kennung, ".eml");
}

}  // namespace turn
