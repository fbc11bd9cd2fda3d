/*
 * Makes, stores and carries forward the record of when each small hex was last in sight.
 * EmptyLedger or DecodeLedger gives a ledger, MatchLedger brings it into line with the
 * exploration, NextLedger derives the new turn's from it, and EncodeLedger turns it into bytes.
 * LastSeen and FromAlly share one index, the visibility bit number. A small hex marked in FromAlly
 * must have a LastSeen other than 0; DecodeLedger refuses bytes that break this.
 */
#include "rules/ledger.h"

#include <algorithm>
#include <utility>

namespace rules {

namespace {

constexpr char Magic[4] = {'T', 'C', 'S', 'N'};

}  // namespace

Ledger EmptyLedger(uint8_t mapXSize, uint8_t mapYSize, uint16_t turn) {
  return {mapXSize, mapYSize, turn,
          std::vector<uint16_t>(VisibSize(mapXSize, mapYSize) * 8, uint16_t{0}),
          ASichtbarFeld(VisibSize(mapXSize, mapYSize), 0)};
}

std::vector<uint8_t> EncodeLedger(const Ledger& l) {
  std::vector<uint8_t> out;
  out.reserve(LedgerHeaderSize + 2 * l.LastSeen.size() + l.FromAlly.size());
  for (char c : Magic) out.push_back(static_cast<uint8_t>(c));
  // The turn goes low byte first: 300 is written as 44, then 1.
  for (uint8_t b : {LedgerVersion, l.MapXSize, l.MapYSize, uint8_t{0}, static_cast<uint8_t>(l.Turn),
                    static_cast<uint8_t>(l.Turn >> 8)})
    out.push_back(b);
  for (uint16_t t : l.LastSeen) {
    out.push_back(static_cast<uint8_t>(t));
    out.push_back(static_cast<uint8_t>(t >> 8));
  }
  out.insert(out.end(), l.FromAlly.begin(), l.FromAlly.end());
  return out;
}

LedgerFault DecodeLedger(const std::vector<uint8_t>& bytes, uint8_t mapXSize, uint8_t mapYSize,
                         Ledger& l) {
  // The order of the checks matters: the header length is tested before bytes 4 to 9 are read, and
  // version and world size before the full length, so that a ledger of a larger world is not
  // called truncated.
  if (bytes.size() < 4 || !std::equal(Magic, Magic + 4, bytes.begin()))
    return LedgerFault::NotALedger;
  if (bytes.size() < LedgerHeaderSize) return LedgerFault::Truncated;
  if (bytes[4] != LedgerVersion) return LedgerFault::OtherVersion;
  if (bytes[5] != mapXSize || bytes[6] != mapYSize) return LedgerFault::OtherSize;
  const std::size_t hexes = VisibSize(mapXSize, mapYSize) * 8;
  const std::size_t size = LedgerSize(mapXSize, mapYSize);
  if (bytes.size() < size) return LedgerFault::Truncated;
  if (bytes.size() > size || bytes[7] != 0) return LedgerFault::Damaged;
  // Filled apart from l, so that a fault found further down leaves the caller's ledger as it was.
  Ledger read{mapXSize, mapYSize, static_cast<uint16_t>(bytes[8] | bytes[9] << 8), {}, {}};
  read.LastSeen.resize(hexes);
  for (std::size_t i = 0; i < hexes; ++i) {
    const std::size_t at = LedgerHeaderSize + 2 * i;
    read.LastSeen[i] = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
    if (read.LastSeen[i] > read.Turn) return LedgerFault::Damaged;
  }
  // The bitmap is the last hexes / 8 bytes. With 48 small hexes the file has 10 + 96 + 6 = 112
  // bytes, and the bitmap begins at 106.
  read.FromAlly.assign(bytes.begin() + static_cast<std::ptrdiff_t>(size - hexes / 8), bytes.end());
  for (std::size_t i = 0; i < hexes; ++i)
    if (TestVisib(read.FromAlly, i) && read.LastSeen[i] == 0) return LedgerFault::Damaged;
  l = std::move(read);
  return LedgerFault::None;
}

std::string LedgerFaultText(LedgerFault f, uint8_t mapXSize, uint8_t mapYSize) {
  switch (f) {
    case LedgerFault::None:
      break;
    case LedgerFault::NotALedger:
      return "is not a ledger";
    case LedgerFault::OtherVersion:
      return "is a ledger of another format version";
    case LedgerFault::OtherSize:
      return "is not a ledger of a " + std::to_string(mapXSize) + " x " + std::to_string(mapYSize) +
             " map";
    case LedgerFault::Truncated:
      return "is a truncated ledger";
    case LedgerFault::Damaged:
      return "is a damaged ledger";
  }
  return {};
}

ASichtbarFeld ExploredOf(const Ledger& l) {
  ASichtbarFeld v(VisibSize(l.MapXSize, l.MapYSize), 0);
  for (std::size_t n = 0; n < l.LastSeen.size(); ++n)
    if (l.LastSeen[n] != 0) SetVisib(v, n);
  return v;
}

void MatchLedger(Ledger& l, const ASichtbarFeld& explored) {
  for (std::size_t n = 0; n < l.LastSeen.size(); ++n) {
    // Both entries are cleared together, since an ally's mark without a last-seen turn would be
    // refused as damaged when decoded.
    if (!TestVisib(explored, n)) {
      l.LastSeen[n] = 0;
      ClearVisib(l.FromAlly, n);
    } else if (l.LastSeen[n] == 0)
      l.LastSeen[n] = l.Turn;
  }
}

Ledger NextLedger(const Ledger& last, uint16_t turn, const ASichtbarFeld& inSight,
                  const ASichtbarFeld& explored) {
  Ledger next{last.MapXSize, last.MapYSize, turn, last.LastSeen, last.FromAlly};
  for (std::size_t n = 0; n < next.LastSeen.size(); ++n) {
    // In turn 8 a small hex in sight gets 8, one explored but out of sight keeps its entry, say 5,
    // and any other gets 0.
    next.LastSeen[n] = TestVisib(inSight, n) ? turn : TestVisib(explored, n) ? next.LastSeen[n] : 0;
    if (TestVisib(inSight, n) || !TestVisib(explored, n)) ClearVisib(next.FromAlly, n);
  }
  return next;
}

}  // namespace rules
