#pragma once

#include <memory>
#include <string>

#include "platform/json/Dictionary.h"
#include "platform/json/JsonValue.h"
#include "progression/DNAData.h"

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
    static void loaddata();
    static std::shared_ptr<DNAData> getdata(const std::string& str);
    static void savedata();
    // The saved form of every record: {species id: {"intparams": [four levels]}}.
    static std::string savedText();
    // The saved form as a tree.
    static JsonValue toJson();
    static void clear();
    static void resetToDefaults();
};

}  // namespace slime
