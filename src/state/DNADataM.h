#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Dictionary.h"
#include "platform/json/JsonValue.h"
#include "state/DNAData.h"

namespace slime {

// The process-wide gene-research store, keyed by species id. Records are shared with the
// species' runtime records, so a bought level is seen by the formulas at once.
class DNADataM {
public:
    // Research name → slot of DNAData::intparams (see DNAResearch); filled by csh().
    static Dictionary<std::string, int> strids;
    // Species BaseID → its research levels; cleared by reincarnation, kept by reborn.
    static Dictionary<std::string, std::shared_ptr<DNAData>> datas;

    static void csh();
    // The saved records of the current store, when it holds "DNAUnits"; otherwise datas stays.
    static void loaddata();
    // The records of the current store's "DNAUnits"; what cannot be read is kept aside.
    static Dictionary<std::string, std::shared_ptr<DNAData>> savedRecords();
    static std::shared_ptr<DNAData> getdata(const std::string& str);
    static void savedata();
    // The saved form of every record: {species id: {"intparams": [four levels]}}.
    static const std::string& savedText();
    // The saved form as a tree.
    static JsonValue toJson();
    static void clear();
    static void resetToDefaults();

private:
    using Levels =
        std::vector<std::pair<std::string, std::array<std::int32_t, DNAResearch::count>>>;
    // The levels the saved text was last written from, and that text: a save runs every 5 s and
    // research levels change only when bought.
    static Levels writtenLevels;
    static std::optional<std::string> writtenText;
};

}  // namespace slime
