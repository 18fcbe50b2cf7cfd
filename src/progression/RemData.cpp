#include "progression/RemData.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "battle/BossDataStatic.h"
#include "platform/check/CacheCheck.h"
#include "platform/json/JsonWriter.h"
#include "platform/random/Random.h"

namespace slime {

namespace {

// Uniform in [low, high], both ends included; a generator of its own for every draw.
std::int32_t drawInclusive(std::int32_t low, std::int32_t high) {
    Random draw(SeedSource::freshSeed());
    if (high <= low) return low;
    if (high == std::numeric_limits<std::int32_t>::max()) {
        // The exclusive end would overflow; the top value is shared with the one below it.
        return std::max(low, draw.range(low, high));
    }
    return draw.range(low, high + 1);
}

JsonValue entryJson(const Citiao& entry) {
    return JsonValue::object({
        {"data", JsonValue::object({
                     {"id", JsonValue::string(entry.data.id)},
                     {"expgain", JsonValue::number(entry.data.expgain)},
                     {"jiacheng", JsonValue::number(entry.data.jiacheng)},
                 })},
        {"color", JsonValue::number(std::int64_t{entry.color})},
        {"lv", JsonValue::number(std::int64_t{entry.lv})},
        {"exp", JsonValue::number(entry.exp)},
        {"totalexp", JsonValue::number(entry.totalexp)},
        {"expgain", JsonValue::number(entry.expgain)},
    });
}

}  // namespace

RemData::RemData(std::int32_t entries, std::int32_t minquality, std::int32_t maxquality,
                 const BossDataStatic& bds, const std::vector<CitiaoStatic>& kinds)
    : maxnum(entries), name(bds.Name + "的记忆"), img(bds.sprite), bossid(bds.bossid) {
    std::vector<CitiaoStatic> work = kinds;
    for (std::int32_t i = 0; i < maxnum && !work.empty(); ++i) {
        Random draw(SeedSource::freshSeed());
        const auto index = static_cast<std::size_t>(draw.range(0, static_cast<int>(work.size())));
        datas.emplace_back(work[index], drawInclusive(minquality, maxquality));
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void RemData::AddExp(double v) {
    for (Citiao& entry : datas) entry.addExp(v);
    savedText_.clear();
    stamp_ = nextStamp();
}

std::uint64_t RemData::nextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::string& RemData::savedText() const {
    if (savedText_.empty()) {
        savedText_ = writeJson(toJson());
    } else if (CacheCheck::on()) {
        CacheCheck::expectSame("kept memory text", name, savedText_, writeJson(toJson()));
    }
    return savedText_;
}

JsonValue RemData::toJson() const {
    JsonValue entries = JsonValue::array();
    entries.reserve(datas.size());
    for (const Citiao& entry : datas) entries.push_back(entryJson(entry));
    return JsonValue::object({
        {"maxnum", JsonValue::number(std::int64_t{maxnum})},
        {"name", JsonValue::string(name)},
        {"datas", std::move(entries)},
        {"bossid", JsonValue::number(std::int64_t{bossid})},
    });
}

}  // namespace slime
