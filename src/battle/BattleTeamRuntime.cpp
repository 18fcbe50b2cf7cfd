#include "battle/BattleTeamRuntime.h"

#include <unordered_set>

#include "platform/check/CacheCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/PrefsStore.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

constexpr const char* key = "BattleTeam";

// The saved roster text. A value stored as a number is kept aside and counts as no roster.
std::string savedRosterText() {
    const PrefsStore& store = PrefsStore::current();
    const auto kind = store.kindOf(key);
    if (kind && *kind != PrefsKind::Text) {
        UnreadableValues::keep(key, "stored as a number, expected text", "the initial species");
        return {};
    }
    return store.getString(key);
}

}  // namespace

void BattleTeamRuntime::LoadForm(const std::string& str) {
    if (str.empty()) return;
    std::string error;
    const auto json = parseJson(str, &error);
    if (!json) {
        UnreadableValues::keep(key, "not JSON: " + error, "the initial species");
        return;
    }
    // A stored null counts like empty text: the roster stays and nothing is reported.
    if (json->isNull()) return;
    if (!json->isArray()) {
        UnreadableValues::keep(key, "not a JSON array", "the initial species");
        return;
    }
    udrs.clear();
    setAside.clear();
    std::string firstFault;
    for (std::size_t i = 0; i < json->size(); ++i) {
        std::string why;
        if (auto record = UnitDataRuntime::fromJson(json->items()[i], &why)) {
            udrs.push_back(std::make_unique<UnitDataRuntime>(std::move(*record)));
        } else if (firstFault.empty()) {
            // Only the first fault is reported, since the whole text is kept anyway: with records
            // 1 and 4 unreadable, the reason names record 1 and the others still load.
            firstFault = "record " + std::to_string(i) + ": " + why;
        }
    }
    if (!firstFault.empty()) UnreadableValues::keep(key, firstFault, "the readable records");
}

void BattleTeamRuntime::loadSaved() {
    LoadForm(savedRosterText());
    // A second record of one species is kept aside once with the whole stored roster rather
    // than written back by every save: ten thousand of them made each save slow.
    std::unordered_set<std::string> seen;
    const auto repeats = std::erase_if(
        udrs, [&seen](const auto& record) { return !seen.insert(record->UnitBaseID).second; });
    if (repeats > 0) {
        UnreadableValues::keep(key,
                               std::to_string(repeats) + " records repeat a species of the roster",
                               "the first record of each species");
    }
}

const std::string& BattleTeamRuntime::logStr() const {
    std::string aside;
    for (const JsonValue& record : setAside) {
        aside += ',';
        aside += writeJson(record);
    }
    // Most saves find every record's text as it was: the roster's text is tens of kilobytes.
    bool same = text_ && stamps_.size() == udrs.size() && aside == aside_;
    stamps_.resize(udrs.size());
    for (std::size_t i = 0; i < udrs.size(); ++i) {
        const std::uint64_t stamp = udrs[i]->savedTextStamp();
        same = same && stamps_[i] == stamp;
        stamps_[i] = stamp;
    }
    if (!same) {
        // Written again into the storage of the last one, which has room for it: the roster's
        // text seldom changes its length by much.
        if (!text_) text_.emplace();
        write(aside, *text_);
        aside_ = std::move(aside);
    } else if (CacheCheck::on()) {
        std::string fresh;
        write(aside, fresh);
        CacheCheck::expectSame("kept roster text", key, *text_, fresh);
    }
    return *text_;
}

void BattleTeamRuntime::write(const std::string& aside, std::string& text) const {
    text.clear();
    text += '[';
    for (const auto& record : udrs) {
        if (text.size() > 1) text += ',';
        record->appendSaved(text);
    }
    // The first record set aside needs no comma when no record comes before it.
    text.append(aside, udrs.empty() && !aside.empty() ? 1 : 0);
    text += ']';
}

void BattleTeamRuntime::putAside(const UnitDataRuntime& record) {
    setAside.push_back(record.toJson());
}

}  // namespace slime
