#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <variant>

#include "platform/store/PrefsStore.h"
#include "platform/store/SaveText.h"
#include "support/FileText.h"

namespace slime {

// A committed store dump, "key|kind|value" a line (as sqlite3 prints the prefs table), of int
// and text values.
inline SaveText::Values valuesOfDump(const std::filesystem::path& dump) {
    SaveText::Values values;
    std::istringstream lines(contentOf(dump.string()));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t kindAt = line.find('|') + 1;
        const std::size_t valueAt = line.find('|', kindAt) + 1;
        const std::string key = line.substr(0, kindAt - 1);
        const std::string kind = line.substr(kindAt, valueAt - kindAt - 1);
        const std::string value = line.substr(valueAt);
        if (kind == "int") {
            values[key] = std::stoi(value);
        } else {
            EXPECT_EQ(kind, "text") << line;
            values[key] = value;
        }
    }
    return values;
}

// Sets every int and text of `values` in `store`.
inline void putValues(PrefsStore& store, const SaveText::Values& values) {
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) {
            store.setInt(key, *whole);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            store.setString(key, *text);
        }
    }
}

}  // namespace slime
