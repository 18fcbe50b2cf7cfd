#pragma once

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

private:
    std::string file_;
    JsonValue root_;
};

}  // namespace slime
