/*
 * Runs one text keeper over a dictionary as it changes, and over unrelated dictionaries, comparing
 * the answer with freshly written JSON or a literal. A keeper that reused text for a value, a key
 * order or a whole dictionary that no longer matches would give a different string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/DictionaryJson.h"
#include "platform/json/DictionaryText.h"

namespace slime {
namespace {

using Reductions = Dictionary<std::string, double>;

// The kept text must be what writing the dictionary afresh gives after every kind of change,
// one after another on the same dictionary.
TEST(DictionaryTextTest, KeptTextFollowsEveryChange) {
    Reductions reductions;
    reductions.set("slime01", 0.5);
    reductions.set("slime02", 0);
    // The steps build on each other, so their order matters: slime02 must still hold 0 when it
    // becomes -0, a change that an ordinary == between doubles would not notice.
    const std::vector<std::pair<const char*, std::function<void(Reductions&)>>> changes = {
        {"nothing", [](Reductions&) {}},
        {"a value", [](Reductions& d) { d.set("slime01", 0.25); }},
        {"0 turned into -0", [](Reductions& d) { d.set("slime02", -0.0); }},
        {"a key added", [](Reductions& d) { d.set("史莱姆", 1e300); }},
        {"the same keys in another order",
         [](Reductions& d) {
             // The value put back is the one just taken out, so nothing but the place of the key
             // can differ.
             d.erase("slime01");
             d.set("slime01", 0.25);
         }},
        {"a key taken out", [](Reductions& d) { d.erase("slime02"); }},
        {"emptied", [](Reductions& d) { d.clear(); }},
        {"filled again", [](Reductions& d) { d.set("slime01", 0.25); }},
    };
    DictionaryText<double> kept{"paramdic"};
    for (const auto& [what, change] : changes) {
        change(reductions);
        EXPECT_EQ(kept.of(reductions), DictionaryJson::text(reductions)) << "after " << what;
    }
}

TEST(DictionaryTextTest, OneKeeperServesAnyDictionaryItIsGiven) {
    Dictionary<std::string, std::string> first;
    first.set("slime01", "NiePan");
    Dictionary<std::string, std::string> second;
    second.set("slime01", "ZiTiFanZhi");
    DictionaryText<std::string> kept{"ExtraSkills"};
    EXPECT_EQ(kept.of(first), R"({"slime01":"NiePan"})");
    EXPECT_EQ(kept.of(second), R"({"slime01":"ZiTiFanZhi"})");
    // A temporary with no entries follows two filled dictionaries, so no text may be left over
    // from them.
    EXPECT_EQ(kept.of(Dictionary<std::string, std::string>()), "{}");
}

}  // namespace
}  // namespace slime
