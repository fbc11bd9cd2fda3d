/*
 * Joins a number and its noun; only exactly 1 takes the singular, 0 the plural.
 */
#include "report/count_words.h"

namespace report {

std::string Counted(int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace report
