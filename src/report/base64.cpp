/*
 * Encodes bytes as Base64 text, either in one piece or cut into lines, the second form being built
 * from the first. Empty input gives an empty string in both.
 */
#include "report/base64.h"

namespace report {

std::string Base64(std::span<const uint8_t> bytes) {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Written in place: a turn's outbox runs tens of megabytes through here.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, o += 4) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    o[0] = Alphabet[v >> 18];
    o[1] = Alphabet[(v >> 12) & 63];
    o[2] = Alphabet[(v >> 6) & 63];
    o[3] = Alphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // One byte left over yields two characters and two bytes yield three; the rest of the group
  // keeps the '=' the string was filled with. The missing low bits count as zero.
  if (rest > 0) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    o[0] = Alphabet[v >> 18];
    o[1] = Alphabet[(v >> 12) & 63];
    if (rest == 2) o[2] = Alphabet[(v >> 6) & 63];
  }
  return out;
}

std::string Base64Lines(std::span<const uint8_t> bytes) {
  const std::string flat = Base64(bytes);
  std::string out;
  out.reserve(flat.size() + flat.size() / 76 * 2 + 2);
  for (std::size_t i = 0; i < flat.size(); i += 76) {
    out.append(flat, i, 76);
    out += "\r\n";
  }
  return out;
}

}  // namespace report
