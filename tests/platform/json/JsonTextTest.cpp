/*
 * Checks the appending JsonText writer against writeJson, which serves as the reference. Each case
 * pairs a lambda that drives a JsonText with a JsonValue tree built to hold the same content. The
 * loop runs the lambda on a string that already has text in it, then compares the whole string
 * with that text plus the tree's output. Expected JSON is hardly ever spelled out, so a change to
 * the shared format has to reach both writers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonText.h"

namespace slime {
namespace {

// The appending writer must give the text writeJson gives for the same values: the saves use
// the first, readers of the store and the reports the second.
TEST(JsonTextTest, WritesWhatTheTreeWriterWritesForTheSameValues) {
    struct Case {
        const char* what;
        std::function<void(JsonText&)> append;
        JsonValue tree;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    JsonValue nested = JsonValue::array();
    // Empty containers sit first, in the middle and last, because that is where a writer tracking
    // "is a comma due" slips: closing the empty array under "a" must leave a comma due before "b".
    nested.push_back(JsonValue::object({{"a", JsonValue::array()}, {"b", JsonValue::object()}}));
    nested.push_back(JsonValue::object({{"c", JsonValue::number(std::int64_t{1})}}));
    nested.push_back(JsonValue::array());
    JsonValue numbers = JsonValue::array();
    // 0.1 has no exact binary form, -0.0 must keep what the tree writer makes of its sign, and
    // 5e-324 is the smallest positive double. The same list is repeated in the case below and must
    // stay in step with it.
    for (double value : {0.1, -0.0, 5.0, 1e300, 5e-324, nan, infinity, -infinity}) {
        numbers.push_back(JsonValue::number(value));
    }
    JsonValue integers = JsonValue::array();
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0},
                               std::numeric_limits<std::int64_t>::max()}) {
        integers.push_back(JsonValue::number(value));
    }
    // The NUL is added as a char because a literal passed as const char* would end there. The byte
    // \xff can never occur in valid UTF-8.
    const std::string awkward = std::string("q\" b\\ \n\t nul") + '\0' + "\x1f 史莱姆 \xff end";
    const std::vector<Case> cases = {
        {"empty object", [](JsonText& j) { j.beginObject().endObject(); }, JsonValue::object()},
        {"nested containers, commas only between elements",
         [](JsonText& j) {
             j.beginArray().beginObject().name("a").beginArray().endArray();
             j.name("b").beginObject().endObject().endObject();
             j.beginObject().name("c").integer(1).endObject().beginArray().endArray().endArray();
         },
         nested},
        {"doubles, the non-finite as null",
         [&](JsonText& j) {
             j.beginArray();
             for (double value : {0.1, -0.0, 5.0, 1e300, 5e-324, nan, infinity, -infinity}) {
                 j.number(value);
             }
             j.endArray();
         },
         numbers},
        {"integers at the ends of the range",
         [](JsonText& j) {
             j.beginArray().integer(std::numeric_limits<std::int64_t>::min()).integer(0);
             j.integer(std::numeric_limits<std::int64_t>::max()).endArray();
         },
         integers},
        {"escapes, Chinese and broken UTF-8 in names and values",
         [&](JsonText& j) { j.beginObject().name(awkward).string(awkward).endObject(); },
         JsonValue::object({{awkward, JsonValue::string(awkward)}})},
        {"big integer text, booleans and a value written before",
         [](JsonText& j) {
             j.beginArray().numberText("-123456789012345678901234567890").boolean(true);
             j.raw(R"({"x":[1,2]})").boolean(false).endArray();
         },
         *parseJson(R"([-123456789012345678901234567890,true,{"x":[1,2]},false])")},
    };
    for (const Case& c : cases) {
        // The text in front shows that JsonText appends to the caller's string and neither clears
        // it nor counts it as an element that needs a comma.
        std::string text = "kept:";
        JsonText json(text);
        c.append(json);
        EXPECT_EQ(text, "kept:" + writeJson(c.tree)) << c.what;
    }
}

}  // namespace
}  // namespace slime
