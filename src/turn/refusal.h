#pragma once
// Why a turn is not made, as data: the turn says nothing itself, the
// command prints each refusal as one line.

#include <string>
#include <utility>
#include <vector>

namespace turn {

struct Refusal {
  enum class Kind {
    Usage,  // a wrong option: "tarchart: turn: REASON (see tarchart turn --help)"
    File,   // "tarchart: FILE: REASON"
    Named,  // a reason that names its own place: "tarchart: REASON"
  };
  Kind What = Kind::File;
  std::string File;  // empty for a usage fault
  std::string Reason;
};

inline Refusal UsageRefusal(std::string reason) {
  return {Refusal::Kind::Usage, {}, std::move(reason)};
}
inline Refusal FileRefusal(std::string file, std::string reason) {
  return {Refusal::Kind::File, std::move(file), std::move(reason)};
}

inline Refusal NamedRefusal(std::string reason) {
  return {Refusal::Kind::Named, {}, std::move(reason)};
}

using Refusals = std::vector<Refusal>;

}  // namespace turn
