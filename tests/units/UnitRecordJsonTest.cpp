/*
 * Checks how a unit record is turned into JSON for the save and read back. The first group works
 * on one prepared record: its member order and total level, its text after a chain of changes
 * compared with an independent writer, a round trip through text, and a stored total that the
 * reader must not believe. The second group takes a new record's JSON, spoils one thing in it and
 * expects the reader to refuse it with a message that points at the fault. Both groups use a
 * fixture that resets the shared game state around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "UnitTestSupport.h"
#include "platform/json/Json.h"
#include "platform/numbers/BigInteger.h"
#include "units/UnitDataRuntime.h"

namespace slime {
namespace {

// Prepares one record with levels 3 and 2, a known population and a 30-digit cost. gtest runs the
// constructor before SetUp, so the level-ups happen before that test's own reset.
class UnitRecordJsonTest : public FreshGameTest {
protected:
    UnitRecordJsonTest() : species(makeSpecies("json")), record(species) {
        record.levelup(true, 0);
        record.levelup(true, 0);
        record.levelup(false, 0);
        record.Count = 12345;
        // The round trip expects 0 after reading, so only a nonzero value here can show that this
        // field is left out of the save.
        record.attackType = 1;
        // The last slot of the window gets a value far past 64 bits, so a writer that rounds or
        // narrows costs is caught.
        record.levelcost.set(UnitDataRuntime::windowSize - 1,
                             *BigInteger::parse("123456789012345678901234567890"));
    }

    // Must stay declared before record: members are built in declaration order, and record's
    // constructor takes the species.
    UnitDataStatic species;
    UnitDataRuntime record;
};

TEST_F(UnitRecordJsonTest, SavedFieldsInOrderThenTheTotalLevel) {
    const JsonValue json = record.toJson();
    std::vector<std::string> names;
    for (const auto& member : json.members()) names.push_back(member.first);
    EXPECT_EQ(names,
              (std::vector<std::string>{"lv1", "lv2", "Count", "attackAbility", "liveAbility",
                                        "UnitBaseID", "levelcost", "atkgrow", "lifegrow", "lv"}));
    ASSERT_NE(json.find("lv"), nullptr);
    // Levels 3 and 2 give a total of 4, not 5: both levels start at 1, and so does the total.
    EXPECT_EQ(json.find("lv")->asInt32(), 4);
    const std::string text = writeJson(json);
    // The bracket right after the digits shows that the cost is an array's last entry, written in
    // full as a plain number, without quotes or an exponent.
    EXPECT_NE(text.find("123456789012345678901234567890]"), std::string::npos) << text;
}

// The record as the save format lays it out, built from its fields without the record's own
// writer (which keeps texts between saves).
std::string writtenAfresh(const UnitDataRuntime& r) {
    const auto number = [](std::int64_t value) { return JsonValue::number(value); };
    JsonValue costs = JsonValue::array();
    // Costs go in as number text made from their decimal digits, since they can exceed what a
    // 64-bit number holds.
    for (const BigInteger& cost : r.levelcost)
        costs.push_back(JsonValue::numberText(cost.toString()));
    JsonValue attackUps = JsonValue::array();
    for (std::int64_t up : r.atkgrow) attackUps.push_back(number(up));
    JsonValue lifeUps = JsonValue::array();
    for (std::int64_t up : r.lifegrow) lifeUps.push_back(number(up));
    // The member order is part of the result: the test compares whole texts, so it must match the
    // record's own writer.
    return writeJson(JsonValue::object({{"lv1", number(r.lv1)},
                                        {"lv2", number(r.lv2)},
                                        {"Count", number(r.Count)},
                                        {"attackAbility", number(r.attackAbility)},
                                        {"liveAbility", number(r.liveAbility)},
                                        {"UnitBaseID", JsonValue::string(r.UnitBaseID)},
                                        {"levelcost", costs},
                                        {"atkgrow", attackUps},
                                        {"lifegrow", lifeUps},
                                        {"lv", number(r.lv())}}));
}

// The record keeps the texts of its parts between saves: after each kind of change, one at a
// time, the saved text and the tree must still be what writing the record afresh gives.
TEST_F(UnitRecordJsonTest, SavedTextFollowsEveryChangeOfTheRecord) {
    // Changes pile up on the same record in list order, so each is checked on top of the ones
    // before it. The two that change nothing differ: the first meets a record not yet saved in
    // this test, the last one that was just saved. The quotes in the species id make the writer
    // escape it.
    const std::vector<std::pair<const char*, std::function<void(UnitDataRuntime&)>>> changes = {
        {"nothing", [](UnitDataRuntime&) {}},
        {"population", [](UnitDataRuntime& r) { r.Count = 99; }},
        {"attack ability alone", [](UnitDataRuntime& r) { r.attackAbility += 5; }},
        {"survival ability alone", [](UnitDataRuntime& r) { r.liveAbility += 7; }},
        {"attack level-up", [](UnitDataRuntime& r) { r.levelup(true, 0); }},
        {"survival level-up", [](UnitDataRuntime& r) { r.levelup(false, 0); }},
        {"a level set directly", [](UnitDataRuntime& r) { r.lv2 = 40; }},
        {"a cost set in place", [](UnitDataRuntime& r) { r.levelcost.set(5, 7); }},
        {"an attack increase set in place", [](UnitDataRuntime& r) { r.atkgrow.set(0, 1); }},
        {"a survival increase set in place",
         [](UnitDataRuntime& r) { r.lifegrow.set(UnitDataRuntime::windowSize - 1, -3); }},
        {"the species id", [](UnitDataRuntime& r) { r.UnitBaseID = "say \"hi\""; }},
        {"nothing again", [](UnitDataRuntime&) {}},
    };
    for (const auto& [what, change] : changes) {
        change(record);
        // appendSaved must add to the text it is given, not replace it, so the string starts out
        // non-empty.
        std::string saved = "prefix";
        record.appendSaved(saved);
        EXPECT_EQ(saved, "prefix" + writtenAfresh(record)) << "after " << what;
        EXPECT_EQ(writeJson(record.toJson()), writtenAfresh(record)) << "after " << what;
    }
}

TEST_F(UnitRecordJsonTest, RoundTripRestoresEverySavedField) {
    // Goes through written text rather than handing over the tree, so the JSON writer and parser
    // take part in the check.
    const std::optional<JsonValue> parsed = parseJson(writeJson(record.toJson()));
    ASSERT_TRUE(parsed.has_value());
    std::string error;
    const std::optional<UnitDataRuntime> back = UnitDataRuntime::fromJson(*parsed, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->lv1, 3);
    EXPECT_EQ(back->lv2, 2);
    EXPECT_EQ(back->Count, 12345);
    EXPECT_EQ(back->attackAbility, record.attackAbility);
    EXPECT_EQ(back->liveAbility, record.liveAbility);
    EXPECT_EQ(back->UnitBaseID, "json");
    EXPECT_EQ(back->levelcost, record.levelcost);
    EXPECT_EQ(back->atkgrow, record.atkgrow);
    EXPECT_EQ(back->lifegrow, record.lifegrow);
    // Not saved: rebuilt by OnLoadDone.
    EXPECT_EQ(back->unitbase, nullptr);
    EXPECT_EQ(back->attackType, 0);
}

TEST_F(UnitRecordJsonTest, SavedTotalLevelIsIgnored) {
    JsonValue json = record.toJson();
    // 999 contradicts levels 3 and 2; getting 4 back shows that the total comes from them.
    json.set("lv", JsonValue::number(std::int64_t{999}));
    const std::optional<UnitDataRuntime> back = UnitDataRuntime::fromJson(json, nullptr);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lv(), 4);
    // Text in lv1 is refused, as the TextLevel case below expects, but for lv even the type does
    // not matter.
    json.set("lv", JsonValue::string("not a level"));
    EXPECT_TRUE(UnitDataRuntime::fromJson(json, nullptr).has_value());
}

// One way to spoil a record: damage edits its JSON in place, and mentions is a piece of text the
// reader's error must contain. name becomes part of the test's name, so gtest needs it unique and
// without spaces or punctuation.
struct BadRecordCase {
    std::string name;
    std::function<void(JsonValue&)> damage;
    std::string mentions;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRecordCase; without it, failures would print the parameter as raw bytes.
void PrintTo(const BadRecordCase& c, std::ostream* out) { *out << c.name; }

class BadUnitRecordTest : public FreshGameTest,
                          public testing::WithParamInterface<BadRecordCase> {};

// Repeats one entry `size` times, so a case can spoil the length alone or the entries alone.
JsonValue windowOf(std::size_t size, const JsonValue& entry) {
    JsonValue window = JsonValue::array();
    for (std::size_t i = 0; i < size; ++i) window.push_back(entry);
    return window;
}

// Copies the other members in their order into a new object. The source is left alone, so a case
// can assign the result back to the value it read from.
JsonValue withoutMember(const JsonValue& json, const std::string& name) {
    JsonValue copy = JsonValue::object();
    for (const auto& [key, value] : json.members()) {
        if (key != name) copy.set(key, value);
    }
    return copy;
}

TEST_P(BadUnitRecordTest, IsReportedNotRead) {
    const UnitDataStatic species = makeSpecies("bad");
    JsonValue json = UnitDataRuntime(species).toJson();
    GetParam().damage(json);
    std::string error;
    EXPECT_FALSE(UnitDataRuntime::fromJson(json, &error).has_value());
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// 4294967296 is 2^32, which would become 0 if cut to 32 bits, so the range has to be checked
// before narrowing. Cases that spoil window entries use 101 of them, so that the length is not
// what is wrong.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadUnitRecordTest,
    testing::Values(
        BadRecordCase{"MissingCount", [](JsonValue& j) { j = withoutMember(j, "Count"); },
                      "\"Count\""},
        BadRecordCase{"MissingWindow", [](JsonValue& j) { j = withoutMember(j, "lifegrow"); },
                      "\"lifegrow\""},
        BadRecordCase{"TextLevel", [](JsonValue& j) { j.set("lv1", JsonValue::string("3")); },
                      "\"lv1\""},
        BadRecordCase{"FractionalAbility",
                      [](JsonValue& j) { j.set("attackAbility", JsonValue::numberText("7.5")); },
                      "\"attackAbility\""},
        BadRecordCase{"LevelBeyond32Bits",
                      [](JsonValue& j) { j.set("lv2", JsonValue::numberText("4294967296")); },
                      "\"lv2\""},
        BadRecordCase{"NumericSpeciesId",
                      [](JsonValue& j) { j.set("UnitBaseID", JsonValue::number(std::int64_t{1})); },
                      "\"UnitBaseID\""},
        BadRecordCase{"ShortCostWindow",
                      [](JsonValue& j) {
                          // One entry short of 101. The entries are valid numbers, and the message
                          // has to give the length found.
                          j.set("levelcost", windowOf(100, JsonValue::number(std::int64_t{1})));
                      },
                      "100 entries"},
        BadRecordCase{"LongAttackWindow",
                      [](JsonValue& j) {
                          // One entry too many: a longer window is refused, not cut to size.
                          j.set("atkgrow", windowOf(102, JsonValue::number(std::int64_t{1})));
                      },
                      "102 entries"},
        BadRecordCase{
            "FractionalCost",
            [](JsonValue& j) { j.set("levelcost", windowOf(101, JsonValue::numberText("1.5"))); },
            "\"levelcost\""},
        BadRecordCase{
            "TextInWindow",
            [](JsonValue& j) { j.set("lifegrow", windowOf(101, JsonValue::string("1"))); },
            "\"lifegrow\""},
        BadRecordCase{"ZeroLevel",
                      [](JsonValue& j) { j.set("lv1", JsonValue::number(std::int64_t{0})); },
                      "\"lv1\""},
        BadRecordCase{"NegativePopulation",
                      [](JsonValue& j) { j.set("Count", JsonValue::number(std::int64_t{-1})); },
                      "\"Count\""},
        BadRecordCase{"NotAnObject", [](JsonValue& j) { j = JsonValue::array(); }, "object"}),
    [](const testing::TestParamInfo<BadRecordCase>& fault) { return fault.param.name; });

}  // namespace
}  // namespace slime
