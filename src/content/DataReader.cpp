/*
 * Loads and parses a whole file in the constructor, then hands out DataEntry views of the parsed
 * root: one per array element from entries, or a single one from object. The shape of the root is
 * checked by those two and not on loading, so the caller chooses the shape it expects. UniqueField
 * is a separate helper that remembers where each value was first seen.
 */
#include "content/DataReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/DataError.h"
#include "platform/json/JsonReader.h"
#include "platform/text/OneLineText.h"

namespace slime {

// file_ is set before the body runs, because every failure below builds its message from it.
DataReader::DataReader(const std::string& dir, const std::string& fileName)
    : file_((std::filesystem::path(dir) / fileName).string()) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        fail("cannot be opened (missing or unreadable)");
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        fail("cannot be read");
    }
    std::string error;
    auto parsed = parseJson(content.str(), &error);
    if (!parsed) {
        fail("not JSON: " + error);
    }
    root_ = std::move(*parsed);
}

void DataReader::fail(const std::string& what) const { throw DataError(file_ + ": " + what); }

std::vector<DataEntry> DataReader::entries(std::string_view idField) const {
    if (!root_.isArray()) {
        fail("expected an array of entries");
    }
    std::vector<DataEntry> result;
    result.reserve(root_.size());
    for (std::size_t i = 0; i < root_.size(); ++i) {
        const JsonValue& item = root_.items()[i];
        std::string place = file_ + ": entry " + std::to_string(i);
        if (!item.isObject()) {
            fail("entry " + std::to_string(i) + ": expected an object");
        }
        // A missing or non-text id is no fault here: the place then shows the index alone, and the
        // loader's own read of the field can report it properly.
        const JsonValue* id = item.find(idField);
        if (id != nullptr && id->isString()) {
            place += " (" + oneLineQuoted(*id->asString()) + ")";
        }
        result.emplace_back(std::move(place), item);
    }
    return result;
}

DataEntry DataReader::object() const {
    if (!root_.isObject()) {
        fail("expected an object");
    }
    // With a single object there is no index or id to show, so the file name alone is the place.
    return DataEntry(file_, root_);
}

DataReader::UniqueField::UniqueField(std::string_view field, std::string_view role)
    : field_(field), role_(role) {}

void DataReader::UniqueField::check(const DataEntry& entry, std::size_t index,
                                    const std::string& value) {
    // A value already present keeps its first index, which is the one the message names.
    if (auto [it, added] = entryOf_.emplace(value, index); !added) {
        entry.fail(field_, "is already the " + role_ + " of entry " + std::to_string(it->second));
    }
}

}  // namespace slime
