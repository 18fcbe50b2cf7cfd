#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/DataEntry.h"
#include "platform/json/JsonValue.h"

namespace slime {

// One designer data file of a data folder, parsed. A missing file or a text that is not JSON
// is a DataError naming the file; the entries it hands out name themselves in their errors and
// read the reader's document, so the reader must outlive them.
class DataReader {
public:
    DataReader(const std::string& dir, const std::string& fileName);

    // The file as an array of objects; each entry's place shows its index and, when the object
    // has a text member `idField`, that id.
    std::vector<DataEntry> entries(std::string_view idField) const;
    // The file as one object.
    DataEntry object() const;

    [[noreturn]] void fail(const std::string& what) const;

    // One field whose values must differ from entry to entry (ids, and names that key tables).
    // A repeat fails on the later entry, naming the earlier one.
    class UniqueField {
    public:
        // `role` is what the value is to the game ("id", "name"), for the error.
        UniqueField(std::string_view field, std::string_view role);
        void check(const DataEntry& entry, std::size_t index, const std::string& value);

    private:
        std::string field_;
        std::string role_;
        std::map<std::string, std::size_t> entryOf_;
    };

private:
    std::string file_;
    JsonValue root_;
};

}  // namespace slime
