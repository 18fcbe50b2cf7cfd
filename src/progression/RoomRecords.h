#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "progression/RoomData.h"

namespace slime {

// The saved "rooms" key: a JSON array of room records. Reading never fails: an unreadable text
// or record is kept aside (UnreadableValues) and the readable rooms are used; a level below 1
// counts as 1 and one beyond the level table (roomLevelRows) as its last row, and that is noted
// the same way.
class RoomRecords {
public:
    static std::vector<RoomData> read();
    // The rooms in order, then the records set aside.
    static std::string write(const std::vector<std::unique_ptr<RoomData>>& rooms,
                             const std::vector<JsonValue>& setAside);
};

}  // namespace slime
