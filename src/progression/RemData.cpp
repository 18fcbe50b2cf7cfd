/*
 * Draws the entries of a new memory, raises them with experience and writes the memory as JSON
 * text. The text is built on the first savedText call and kept until AddExp, which drops it and
 * takes a new stamp in the same step, so a holder of the old stamp can tell that the text it wrote
 * is out of date. Code that changes a saved field directly after that call leaves both as they
 * were.
 */
#include "progression/RemData.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "battle/BossDataStatic.h"
#include "platform/check/CacheCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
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

void appendEntry(JsonText& json, const Citiao& entry) {
    json.beginObject().name("data").beginObject();
    json.name("id").string(entry.data.id);
    json.name("expgain").number(entry.data.expgain);
    json.name("jiacheng").number(entry.data.jiacheng);
    json.endObject();
    json.name("color").integer(entry.color);
    json.name("lv").integer(entry.lv);
    json.name("exp").number(entry.exp);
    json.name("totalexp").number(entry.totalexp);
    json.name("expgain").number(entry.expgain);
    json.endObject();
}

}  // namespace

RemData::RemData(std::int32_t entries, std::int32_t minquality, std::int32_t maxquality,
                 const BossDataStatic& bds, const std::vector<CitiaoStatic>& kinds)
    : maxnum(entries), name(bds.Name + "的记忆"), img(bds.sprite), bossid(bds.bossid) {
    // The draw works on a copy and removes each kind it takes, so no element of the list is taken
    // twice. With 5 entries asked and 3 kinds given, the loop ends after 3 while maxnum stays 5.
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
    // The first stamp is 1, which leaves 0 free to mean that nothing was written yet. Relaxed
    // order is enough because only uniqueness matters.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::string& RemData::savedText() const {
    // Empty stands for not built yet, as writtenText gives at least an object's braces.
    if (savedText_.empty()) {
        savedText_ = writtenText();
    } else if (CacheCheck::on()) {
        CacheCheck::expectSame("kept memory text", name, savedText_, writtenText());
    }
    return savedText_;
}

JsonValue RemData::toJson() const { return *parseJson(writtenText()); }

std::string RemData::writtenText() const {
    std::string text;
    JsonText json(text);
    json.beginObject();
    json.name("maxnum").integer(maxnum);
    json.name("name").string(name);
    json.name("datas").beginArray();
    for (const Citiao& entry : datas) appendEntry(json, entry);
    json.endArray();
    json.name("bossid").integer(bossid);
    json.endObject();
    return text;
}

}  // namespace slime
