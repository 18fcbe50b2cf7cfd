/*
 * Keeps one shared research record per species in datas and converts them to and from the JSON
 * text stored as "DNAUnits". csh fills the name table and then loads; after that getdata hands out
 * the live records. Whoever holds a record can change its levels directly, so savedText detects
 * changes by comparing levels with those of its last text. savedata and toJson both take their
 * content from that text.
 */
#include "state/DNADataM.h"

#include <algorithm>

#include "platform/check/CacheCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/store/PrefsStore.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

Dictionary<std::string, int> DNADataM::strids;
Dictionary<std::string, std::shared_ptr<DNAData>> DNADataM::datas;
DNADataM::Levels DNADataM::writtenLevels;
std::optional<std::string> DNADataM::writtenText;

namespace {

const char* const storeKey = "DNAUnits";

// The saved form of `records`.
std::string textOf(const Dictionary<std::string, std::shared_ptr<DNAData>>& records) {
    std::string text;
    JsonText json(text);
    json.beginObject();
    for (const auto& [species, record] : records) {
        json.name(species).beginObject().name("intparams").beginArray();
        for (std::int32_t level : record->intparams) json.integer(level);
        json.endArray().endObject();
    }
    json.endObject();
    return text;
}

// One saved gene record: {"intparams": [up to four 32-bit levels]}; missing levels are 0.
std::shared_ptr<DNAData> recordFromJson(const JsonValue& value) {
    // A null result makes savedRecords leave the species out, whereas a missing or null level list
    // still gives a valid record of four zeros.
    if (!value.isObject()) {
        return nullptr;
    }
    auto record = std::make_shared<DNAData>();
    const JsonValue* levels = value.find("intparams");
    if (levels == nullptr || levels->isNull()) {
        return record;
    }
    // Shorter lists are accepted, so [3, 1] loads as 3, 1, 0, 0; a fifth entry would have no slot
    // and refuses the whole record.
    if (!levels->isArray() || levels->size() > record->intparams.size()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const auto level = levels->items()[i].asInt32();
        if (!level) {
            return nullptr;
        }
        record->intparams[i] = *level;
    }
    return record;
}

}  // namespace

void DNADataM::csh() {
    strids.set("伤害衰减", DNAResearch::damageDecay);
    strids.set("伤害抵抗", DNAResearch::damageResistance);
    strids.set("种群孵化", DNAResearch::hatching);
    strids.set("攻速惩罚", DNAResearch::attackSpeedPenalty);
    loaddata();
}

void DNADataM::loaddata() {
    if (!PrefsStore::current().hasKey(storeKey)) {
        return;
    }
    // Replaces the whole map, so a record handed out before this point is no longer the one that
    // gets saved.
    datas = savedRecords();
}

Dictionary<std::string, std::shared_ptr<DNAData>> DNADataM::savedRecords() {
    Dictionary<std::string, std::shared_ptr<DNAData>> loaded;
    if (auto saved = SavedValues::json(storeKey, "no research")) {
        bool complete = saved->isObject();
        for (const auto& [species, value] : saved->members()) {
            if (auto record = recordFromJson(value)) {
                loaded.set(species, std::move(record));
            } else {
                complete = false;
            }
        }
        if (!complete) {
            UnreadableValues::keep(storeKey, "not an object of gene records",
                                   "the readable records");
        }
    }
    return loaded;
}

std::shared_ptr<DNAData> DNADataM::getdata(const std::string& str) {
    // The reference points into the map, so a record created below is kept for later callers;
    // merely asking for a new species adds it to the next save.
    std::shared_ptr<DNAData>& record = datas[str];
    if (!record) {
        record = std::make_shared<DNAData>();
    }
    return record;
}

void DNADataM::savedata() { PrefsStore::current().setString(storeKey, savedText()); }

const std::string& DNADataM::savedText() {
    // The sizes are compared first because std::equal gets no end for writtenLevels and would read
    // past a shorter list.
    const bool unchanged =
        writtenText && writtenLevels.size() == datas.size() &&
        std::equal(datas.begin(), datas.end(), writtenLevels.begin(),
                   [](const auto& now, const auto& then) {
                       return now.first == then.first && now.second->intparams == then.second;
                   });
    if (unchanged) {
        if (CacheCheck::on()) {
            CacheCheck::expectSame("kept gene text", storeKey, *writtenText, textOf(datas));
        }
        return *writtenText;
    }
    // Levels are copied by value; holding the shared records instead would compare each with
    // itself and never notice a change.
    writtenLevels.clear();
    for (const auto& [species, record] : datas)
        writtenLevels.emplace_back(species, record->intparams);
    writtenText = textOf(datas);
    return *writtenText;
}

JsonValue DNADataM::toJson() { return *parseJson(savedText()); }

// The kept text needs no reset: if it described any species, the sizes now differ and savedText
// writes it anew.
void DNADataM::clear() { datas.clear(); }

void DNADataM::resetToDefaults() {
    strids.clear();
    datas.clear();
    writtenLevels.clear();
    writtenText.reset();
}

}  // namespace slime
