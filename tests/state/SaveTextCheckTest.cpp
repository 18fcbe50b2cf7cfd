/*
 * Checks that a save text is taken only if every value in it is one the game's load could read,
 * and that a refusal names the key at fault. Each case is written out as text and read back
 * through the check, which yields either the values or a message. A store standing in for the
 * game's own stays current throughout, to show that checking leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/SaveText.h"
#include "state/SaveTextCheck.h"

namespace slime {
namespace {

TEST(SaveTextCheckTest, ATextIsRefusedNamingTheFirstValueTheGamesLoadCannotRead) {
    // One value of each form: a number of free length, the largest 64-bit number, a dictionary and
    // an integer counter.
    const SaveText::Values sound{{"Exp", std::string("123")},
                                 {"coin", std::string("9223372036854775807")},
                                 {"intdic", std::string("{\"经验获取\":3}")},
                                 {"LunhuiTimes", 2}};
    // Works on a copy and changes or adds only the given keys, so a refusal can have no other
    // cause.
    const auto soundWith = [&sound](const SaveText::Values& changed) {
        SaveText::Values values = sound;
        for (const auto& [key, value] : changed) values[key] = value;
        return values;
    };
    struct Case {
        const char* name;
        SaveText::Values values;
        const char* refusal;  // empty when the text is taken
    };
    // The limits are missed by exactly one: the 64-bit range ends at 9223372036854775807 and
    // -9223372036854775808. A right value of the wrong kind is refused too, such as the counter 2
    // given as text.
    const Case cases[] = {
        {"sound", sound, ""},
        {"no key at all", {}, "holds no key"},
        {"a coin beyond 64 bits", soundWith({{"coin", std::string("9223372036854775808")}}),
         "\"coin\""},
        {"genes below 64 bits", soundWith({{"dna", std::string("-9223372036854775809")}}),
         "\"dna\""},
        {"fragments as no number", soundWith({{"jiyi", std::string("12x")}}), "\"jiyi\""},
        {"a counter as text", soundWith({{"LunhuiTimes", std::string("2")}}), "\"LunhuiTimes\""},
        {"ad tickets below 0", soundWith({{"AdTime", -1}}), "\"AdTime\""},
        {"a dictionary of the wrong type", soundWith({{"intdic", std::string("{\"a\":\"b\"}")}}),
         "\"intdic\""},
        {"a save time that is no time", soundWith({{"systemtime", std::string("noon")}}),
         "\"systemtime\""},
        {"the first gift's flag as text", soundWith({{"firstgameAAA", std::string("1")}}),
         "\"firstgameAAA\""},
        {"a notation the game has not", soundWith({{"settings.notation", std::string("roman")}}),
         "\"settings.notation\""},
        {"a volume beyond 100", soundWith({{"settings.musicVolume", 101}}),
         "\"settings.musicVolume\""},
        {"a known notation", soundWith({{"settings.notation", std::string("letters")}}), ""},
    };
    // The game's own store, which a check must neither read nor write.
    MemoryPrefsStore game;
    game.setString("coin", "5");
    PrefsStore::setCurrent(&game);
    for (const Case& c : cases) {
        const auto read = SaveTextCheck::read(SaveText::write(c.values));
        if (*c.refusal == '\0') {
            ASSERT_TRUE(std::holds_alternative<SaveText::Values>(read))
                << c.name << ": " << std::get<std::string>(read);
            // An accepted text must give back the same keys, kinds and values, with nothing
            // dropped or added.
            EXPECT_EQ(std::get<SaveText::Values>(read), c.values) << c.name;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.name;
            // Only a part of the message is compared, the key in its quotes, so the wording around
            // it may change.
            EXPECT_NE(std::get<std::string>(read).find(c.refusal), std::string::npos)
                << c.name << ": " << std::get<std::string>(read);
        }
        // Holds after refusals as well: the current store is the same object and still has its
        // single key.
        EXPECT_EQ(&PrefsStore::current(), &game) << c.name;
        EXPECT_EQ(game.keys(), (std::vector<std::string>{"coin"})) << c.name;
    }
    PrefsStore::setCurrent(nullptr);
}

}  // namespace
}  // namespace slime
