#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/json/JsonValue.h"
#include "progression/RemData.h"

namespace slime {

// Reads saved memories back, keeping what can be read: an entry of a kind the game does not
// know stays as it was saved (no formula reads its bonus), a quality below 0 counts as 0, an
// entry or memory that cannot be read at all is left out. Every such finding goes into
// `notes`, so the caller can report the stored text once.
class RemDataJson {
public:
    using Notes = std::set<std::string>;

    static std::optional<RemData> read(const JsonValue& value, Notes& notes);

private:
    static std::optional<Citiao> readEntry(const JsonValue& value, Notes& notes);
};

}  // namespace slime
