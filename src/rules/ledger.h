#pragma once
// The knowledge ledger of one empire, L.seen: for every small hex the last
// turn in which it was in sight (0 = never), carried from turn to turn
// beside the visibility file.  A small hex is explored exactly when its
// last-seen turn is not 0.
//
// File: "TCSN", format version (1 byte), world width and height (1 byte
// each), a zero byte, the ledger's turn (2 bytes, little-endian), then one
// 2-byte little-endian turn per small hex in the visibility file's order
// (great hexes row by row, small hexes 1..48), then a bitmap in the
// visibility file's layout of the small hexes known from an ally.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/visibility.h"

namespace rules {

constexpr int MaxTurn = 65535;
constexpr uint8_t LedgerVersion = 1;
constexpr std::size_t LedgerHeaderSize = 10;

// The whole file's size for a world.
constexpr std::size_t LedgerSize(int mapXSize, int mapYSize) {
  return LedgerHeaderSize + 2 * VisibSize(mapXSize, mapYSize) * 8 + VisibSize(mapXSize, mapYSize);
}

struct Ledger {
  uint8_t MapXSize = 0, MapYSize = 0;
  uint16_t Turn = 0;
  std::vector<uint16_t> LastSeen;  // per small hex, visibility bit order
  ASichtbarFeld FromAlly;          // known from an ally's map, not seen itself
};

// A ledger of a world in which nothing has been seen yet.
Ledger EmptyLedger(uint8_t mapXSize, uint8_t mapYSize, uint16_t turn);

std::vector<uint8_t> EncodeLedger(const Ledger& l);

enum class LedgerFault {
  None,
  NotALedger,    // the magic is missing
  OtherVersion,  // a format this program does not read
  OtherSize,     // made for a world of another size
  Truncated,     // shorter than its world needs
  Damaged,       // longer than its world needs, a hex seen after its turn, or
                 // one known from an ally that was never seen
};

// Decodes a whole file for a world of the given size into l (left alone
// unless the result is None).
LedgerFault DecodeLedger(const std::vector<uint8_t>& bytes, uint8_t mapXSize, uint8_t mapYSize,
                         Ledger& l);

// Why a ledger is refused, for the line that names the file.
std::string LedgerFaultText(LedgerFault f, uint8_t mapXSize, uint8_t mapYSize);

// The explored set a ledger gives: the small hexes seen at some turn.
ASichtbarFeld ExploredOf(const Ledger& l);

// Makes last turn's ledger agree with last turn's exploration (the
// visibility file rules, as the game master may have changed it in menu
// "5"): an explored small hex never seen counts as seen in the ledger's
// turn, an unexplored one as never seen (nor known from an ally).
void MatchLedger(Ledger& l, const ASichtbarFeld& explored);

// This turn's ledger: turn for what is in sight (seen by the empire
// itself), last turn's entry for the rest of what is explored, 0 for what
// is not.
Ledger NextLedger(const Ledger& last, uint16_t turn, const ASichtbarFeld& inSight,
                  const ASichtbarFeld& explored);

}  // namespace rules
