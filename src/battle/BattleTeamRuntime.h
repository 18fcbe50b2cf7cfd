#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "units/UnitDataRuntime.h"

namespace slime {

// The roster: one runtime record per owned species, in the order they were acquired. Cards
// point to their records, so records never move.
class BattleTeamRuntime {
public:
    std::vector<std::unique_ptr<UnitDataRuntime>> udrs;

    // Records that were saved but are not in the battle: their species is no longer defined,
    // or a record of the species came first. They are written back after the others, so a
    // species that returns with a later version of the designer data gets its record back.
    std::vector<JsonValue> setAside;

    // Reads `str`, the stored text of "BattleTeam"; empty text leaves the roster as it is.
    // Text that is not a JSON array, or holds records that cannot be read, is kept whole under
    // a side key (UnreadableValues); the readable records are loaded.
    void LoadForm(const std::string& str);
    // Reads the stored "BattleTeam" of the current store as LoadForm does and keeps the first
    // record of each species: a value stored as a number, and repeats, are kept aside as well.
    void loadSaved();
    // The saved roster: the records in order, then the records set aside. Put together again
    // only when a record's text or the records set aside moved.
    const std::string& logStr() const;

    // Takes `record` out of the battle but keeps it for the save.
    void putAside(const UnitDataRuntime& record);

private:
    // Writes the roster's text from the records' texts and `aside` (the records set aside, each
    // after a comma) over `text`.
    void write(const std::string& aside, std::string& text) const;

    // The last saved text, the stamps of the records' texts it holds, in order, and its part
    // written from the records set aside.
    mutable std::optional<std::string> text_;
    mutable std::vector<std::uint64_t> stamps_;
    mutable std::string aside_;
};

}  // namespace slime
