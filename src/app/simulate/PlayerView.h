#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"
#include "platform/numbers/BigInteger.h"

namespace slime {

// What a bot sees of the game: the members of the driver's `state` and `panels` answers, from
// the reporters those answers are written from, one member at a
// time and each read once until the game moves again (forget()).
class PlayerView {
public:
    // A member of `state` ("Exp", "roster", "boss", ...), null when there is none.
    const JsonValue& state(std::string_view member);
    // A member of the `panels` answer ("gene", "levelUp", "rooms", ...).
    const JsonValue& panel(std::string_view member);
    // After every command: what was read may have changed.
    void forget();

    // Reading help: a member of an object (null when absent), numbers, texts.
    static const JsonValue& at(const JsonValue& object, std::string_view name);
    static std::int64_t number(const JsonValue& value);
    static std::string text(const JsonValue& value);
    static BigInteger big(const JsonValue& value);
    // The entry of a list of objects whose `key` member is `value`, or null.
    static const JsonValue* entry(const JsonValue& list, std::string_view key,
                                  std::string_view value);

private:
    std::map<std::string, JsonValue, std::less<>> state_;
    std::map<std::string, JsonValue, std::less<>> panels_;
};

}  // namespace slime
