/*
 * Builds the current boss's record from its definition and the reincarnation count, and carries it
 * to and from the saved JSON. A record read by fromJson() or saved() has no definition yet, so
 * loaddown() must run before fullLife() or anything else that follows dataStatic. Attack and magic
 * come back as they were saved and are not scaled again.
 */
#include "battle/BossDataRuntime.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BossDataStatic.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "state/DataManager.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

// The tenth is truncated before it is multiplied: base 105 after 3 reincarnations gives (10 + 50)
// × 3 + 105 = 285. With none the base is unchanged.
std::int64_t scaled(std::int32_t base, std::int32_t lunhui) {
    // At most about 2^61 for 32-bit inputs: no overflow.
    const std::int64_t ability = base;
    return (ability / 10 + 50) * lunhui + ability;
}

std::optional<BossDataRuntime> refuse(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

BossDataRuntime::BossDataRuntime(const BossDataStatic& definition)
    : dataStatic(&definition), bossid(definition.bossid) {
    // fullLife() reads dataStatic, which the initializer list has already set.
    life = fullLife();
    const std::int32_t lunhui = std::max(DataManager::LunhuiTimes, 0);
    attack = scaled(definition.defaultAttackAbility, lunhui);
    magic = scaled(definition.defaultMagicAbility, lunhui);
}

BigInteger BossDataRuntime::fullLife() const {
    const auto base = BigInteger::parse(dataStatic->maxLife);
    // The data loader checks every life; only a definition made in code can get here.
    if (!base)
        throw std::invalid_argument("boss \"" + dataStatic->Name + "\" has no decimal maxLife");
    // A negative counter can only come from a damaged save; it must not weaken the bosses.
    const std::int32_t lunhui = std::max(DataManager::LunhuiTimes, 0);
    // A base of 1000 after 2 reincarnations gives 3000. The count is widened before the 1 is
    // added, so the largest 32-bit count does not overflow.
    return *base * BigInteger(std::int64_t{lunhui} + 1);
}

void BossDataRuntime::loaddown() {
    // fromJson() rejects only negative ids, as it does not know the list; an id past its end makes
    // at() throw here.
    dataStatic = DataManager::mgr->bossdatas.at(static_cast<std::size_t>(bossid));
}

std::string BossDataRuntime::savedText() const {
    std::string text;
    JsonText json(text);
    json.beginObject().name("bossid").integer(bossid).name("life");
    // Written from its decimal text, since the life may not fit in 64 bits; fromJson() takes the
    // raw number text back for the same reason.
    json.numberText(life.toString());
    json.name("attack").integer(attack).name("magic").integer(magic).endObject();
    return text;
}

JsonValue BossDataRuntime::toJson() const { return *parseJson(savedText()); }

std::optional<BossDataRuntime> BossDataRuntime::fromJson(const JsonValue& json,
                                                         std::string* error) {
    if (!json.isObject()) return refuse(error, "a boss record must be an object");
    const JsonValue* id = json.find("bossid");
    const JsonValue* life = json.find("life");
    const JsonValue* attack = json.find("attack");
    const JsonValue* magic = json.find("magic");
    BossDataRuntime record;
    const auto bossid = id != nullptr ? id->asInt32() : std::nullopt;
    if (!bossid || *bossid < 0)
        return refuse(error, "member \"bossid\" is missing or not a boss index");
    const std::string* lifeText = life != nullptr ? life->rawNumber() : nullptr;
    const auto lifeValue = lifeText != nullptr ? BigInteger::parse(*lifeText) : std::nullopt;
    // Zero is accepted, so a boss saved with no life left still loads.
    if (!lifeValue || lifeValue->sign() < 0) {
        return refuse(error, "member \"life\" is missing or not an integer of at least 0");
    }
    const auto attackValue = attack != nullptr ? attack->asInt64() : std::nullopt;
    const auto magicValue = magic != nullptr ? magic->asInt64() : std::nullopt;
    if (!attackValue || !magicValue) {
        return refuse(error, "members \"attack\" and \"magic\" must be 64-bit integers");
    }
    // Filled only after every member has passed, with dataStatic left null.
    record.bossid = *bossid;
    record.life = *lifeValue;
    record.attack = *attackValue;
    record.magic = *magicValue;
    return record;
}

std::optional<BossDataRuntime> BossDataRuntime::saved() {
    constexpr const char* key = "bossdata";
    constexpr const char* fallback = "the first boss";
    const auto json = SavedValues::json(key, fallback);
    if (!json) return std::nullopt;
    std::string why;
    auto record = fromJson(*json, &why);
    // Reached when the text is valid JSON but not a valid boss record; `why` then holds the reason
    // given by fromJson().
    if (!record) UnreadableValues::keep(key, why, fallback);
    return record;
}

}  // namespace slime
