/*
 * Writes one table cell; label goes into the attribute unescaped, so it must be plain text without
 * quotes.
 */
#include "report/html_table.h"

namespace report {

std::string Cell(std::string_view label, const std::string& html, bool number) {
  return std::string(number ? "<td class=\"zahl\"" : "<td") + " data-label=\"" +
         std::string(label) + "\">" + html + "</td>";
}

}  // namespace report
