#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/JsonValue.h"
#include "platform/numbers/BigInteger.h"

namespace slime {

class BossDataStatic;

// The current boss: what is saved of it. The definition is not saved; it is reattached from
// bossid after loading.
class BossDataRuntime {
public:
    const BossDataStatic* dataStatic = nullptr;
    std::int32_t bossid = 0;
    BigInteger life;
    std::int64_t attack = 0;
    std::int64_t magic = 0;

    // The empty record the save reader fills.
    BossDataRuntime() = default;
    // A fresh boss of `definition`, made stronger by every complete reincarnation: one base
    // life more each, and a tenth of each base ability plus 50.
    explicit BossDataRuntime(const BossDataStatic& definition);

    // The life of a fresh boss of this definition at the current reincarnation count.
    BigInteger fullLife() const;

    // Reattaches the definition from DataManager's boss list; bossid must lie inside it.
    void loaddown();

    // The saved form {"bossid","life","attack","magic"}, life as an integer of any length.
    std::string savedText() const;
    // The saved form as a tree.
    JsonValue toJson() const;
    // The record from its saved form, or nullopt with the reason in `error` when a member is
    // missing or of the wrong type, the id is negative or the life below zero.
    static std::optional<BossDataRuntime> fromJson(const JsonValue& json, std::string* error);
    // The record of the current store's "bossdata"; nothing when absent or unreadable, and an
    // unreadable one is kept aside (the caller starts at the first boss).
    static std::optional<BossDataRuntime> saved();
};

}  // namespace slime
