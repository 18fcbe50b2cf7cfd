#pragma once

#include <cstdint>
#include <vector>

#include "state/roomleveldata.h"

namespace slime {

// The rows of the incubation-room level table; a room's level is one of the rows after the first.
constexpr std::int32_t roomLevelRows = 1000;

// The incubation-room level table, roomLevelRows rows. Rows whose need no longer fits 64 bits
// hold the largest 64-bit value.
std::vector<roomleveldata> buildRoomLevels();

// The gold price of the next room by the number already built, 100 entries.
std::vector<std::int64_t> buildRoomPrices();

// The gene-point price tables: dnacost (10000 entries), then dnacost2 (20000 entries), whose
// running total carries on from dnacost's.
void buildResearchPrices(std::vector<std::int64_t>& dnacost, std::vector<std::int64_t>& dnacost2);

}  // namespace slime
