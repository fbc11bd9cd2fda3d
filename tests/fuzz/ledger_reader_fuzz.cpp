// The reader of last turn's ledger on any bytes, for a world of any valid
// size.  Input: two bytes that choose the world's size, then the file.  A
// ledger that is read writes back as the bytes it came from and sees no
// small hex after its turn; one that is refused leaves the ledger alone.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "rules/ledger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  if (size < 2) return 0;
  const uint8_t mapXSize = static_cast<uint8_t>(2 + 2 * (data[0] % 21));
  const uint8_t mapYSize = static_cast<uint8_t>(1 + data[1] % 27);
  const std::vector<uint8_t> file(data + 2, data + size);
  rules::Ledger l = rules::EmptyLedger(2, 1, 77);
  const rules::Ledger before = l;
  const rules::LedgerFault fault = rules::DecodeLedger(file, mapXSize, mapYSize, l);
  if (fault != rules::LedgerFault::None) {
    Require(l.Turn == before.Turn && l.LastSeen == before.LastSeen && l.FromAlly == before.FromAlly,
            "a refused ledger leaves the ledger alone");
    Require(!rules::LedgerFaultText(fault, mapXSize, mapYSize).empty(), "a refusal has a reason");
    return 0;
  }
  Require(file.size() == rules::LedgerSize(mapXSize, mapYSize), "a ledger read is whole");
  Require(rules::EncodeLedger(l) == file, "a ledger read writes back as its bytes");
  for (uint16_t seen : l.LastSeen) Require(seen <= l.Turn, "nothing is seen after the turn");
  rules::MatchLedger(l, rules::ExploredOf(l));
  Require(rules::EncodeLedger(l) == file, "a ledger agrees with its own exploration");
  return 0;
}
