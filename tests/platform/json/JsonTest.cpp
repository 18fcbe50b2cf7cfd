/*
 * Exercises a JSON reader and writer by taking text to a JsonValue and back. Parsed numbers keep
 * their source digits, and typed reads such as asInt64() answer with an empty optional when the
 * value does not fit or is of another kind. Text that fails to parse gives an empty optional and a
 * message with its position, while misuse of the building calls throws. Many tests go through
 * parseOrFail(), which reports a parse failure and lets the test run on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/json/Json.h"

namespace slime {
namespace {

// The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After a
// failure the caller gets a null value, so callers that index into the result assert its size
// first.
JsonValue parseOrFail(std::string_view text) {
    std::string error;
    std::optional<JsonValue> value = parseJson(text, &error);
    EXPECT_TRUE(value.has_value()) << text << ": " << error;
    return value.value_or(JsonValue());
}

// A trip through double would lose text here: 2.50 would come back as 2.5, and the 60-digit number
// would keep only about 17 significant digits.
TEST(JsonTest, NumbersOfAnyLengthRoundTripTextExact) {
    const char* const numbers[] = {
        "1000000000000000000000000000000",
        "-1000000000000000000000000000000",
        "123456789012345678901234567890123456789012345678901234567890",
        "0",
        "-0",
        "1.5e-7",
        "2.50",
    };
    for (const char* number : numbers) {
        const std::string text = std::string("[") + number + "]";
        const JsonValue value = parseOrFail(text);
        ASSERT_EQ(value.size(), 1u);
        ASSERT_NE(value.items()[0].rawNumber(), nullptr);
        EXPECT_EQ(*value.items()[0].rawNumber(), number);
        EXPECT_EQ(writeJson(value), text);
    }
    // Numbers built from text must be written with the same digits as parsed ones.
    JsonValue built = JsonValue::array();
    built.push_back(JsonValue::numberText("1000000000000000000000000000000"));
    built.push_back(JsonValue::numberText("-1000000000000000000000000000000"));
    EXPECT_EQ(writeJson(built),
              "[1000000000000000000000000000000,-1000000000000000000000000000000]");
}

// The limits are tested on both sides: 2147483648 is one above the largest 32-bit value, so it
// reads as 64-bit only, and 9223372036854775808 is one above the largest 64-bit value, so both
// reads are empty. The form counts too: 12.0 and 1e3 are whole numbers, but a fraction or an
// exponent in the text makes both reads refuse them.
TEST(JsonTest, IntegerReadsAreCheckedAgainstTheirRange) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> int64;
        std::optional<std::int32_t> int32;
    };
    const Case cases[] = {
        {"42", 42, 42},
        {"-2147483648", -2147483648LL, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 2147483648LL, std::nullopt},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1000000000000000000000000000000", std::nullopt, std::nullopt},
        {"12.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"\"12\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const JsonValue value = parseOrFail(c.text);
        EXPECT_EQ(value.asInt64(), c.int64) << c.text;
        EXPECT_EQ(value.asInt32(), c.int32) << c.text;
    }
    EXPECT_DOUBLE_EQ(*parseOrFail("1000000000000000000000000000000").asDouble(), 1e30);
    // 1e400 is beyond the largest double, about 1.8e308; the read gives nothing rather than
    // infinity.
    EXPECT_EQ(parseOrFail("1e400").asDouble(), std::nullopt);
    EXPECT_EQ(parseOrFail("\"1\"").asDouble(), std::nullopt);
}

TEST(JsonTest, DoublesAreWrittenInTheShortestFormThatReadsBack) {
    // Includes the smallest positive double, 5e-324, and the largest one, where a lost digit or a
    // wrong rounding is likely to show. The comparison below is exact, without a tolerance.
    const double values[] = {
        0.1, 5.0, -2.5, 1e25, 1.0 / 3.0, 5e-324, std::numeric_limits<double>::max()};
    for (double value : values) {
        const std::string text = writeJson(JsonValue::number(value));
        EXPECT_EQ(parseOrFail(text).asDouble(), value) << text;
    }
    EXPECT_EQ(writeJson(JsonValue::number(0.1)), "0.1");
    EXPECT_EQ(writeJson(JsonValue::number(5.0)), "5");
    // No JSON form: written as null so the document stays readable.
    EXPECT_TRUE(JsonValue::number(std::nan("")).isNull());
    EXPECT_TRUE(JsonValue::number(-std::numeric_limits<double>::infinity()).isNull());
}

TEST(JsonTest, NumberTextRejectsWhatIsNotAJsonNumber) {
    // "1 " is refused although the parser accepts blanks around a value: the text given here must
    // be the number and nothing else.
    for (const char* text : {"", "abc", "1 ", "+1", "01", "1.", ".5", "0x10", "NaN"}) {
        EXPECT_THROW(JsonValue::numberText(text), std::invalid_argument) << text;
    }
}

TEST(JsonTest, MembersKeepTheirOrder) {
    const std::string text = R"({"lv1":12,"Count":3,"attackAbility":5,"UnitBaseID":"slime03"})";
    JsonValue value = parseOrFail(text);
    ASSERT_EQ(value.size(), 4u);
    EXPECT_EQ(value.members()[1].first, "Count");
    EXPECT_EQ(writeJson(value), text);

    // Setting an existing name replaces the value where it stands, so Count stays second; a new
    // name, lv, goes to the end.
    value.set("Count", JsonValue::number(std::int64_t{9}));
    value.set("lv", JsonValue::number(std::int64_t{18}));
    EXPECT_EQ(writeJson(value),
              R"({"lv1":12,"Count":9,"attackAbility":5,"UnitBaseID":"slime03","lv":18})");
    ASSERT_NE(value.find("UnitBaseID"), nullptr);
    EXPECT_EQ(*value.find("UnitBaseID")->asString(), "slime03");
    EXPECT_EQ(value.find("missing"), nullptr);
}

TEST(JsonTest, RepeatedNameKeepsFirstPlaceAndLastValue) {
    // The name a takes the values 1, 3 and 5 in turn, keeping its first place before b and ending
    // with 5.
    EXPECT_EQ(writeJson(parseOrFail(R"({"a":1,"b":2,"a":3,"c":4,"a":5})")),
              R"({"a":5,"b":2,"c":4})");
}

TEST(JsonTest, CompactDefaultForm) {
    JsonValue levels = JsonValue::array();
    for (std::int64_t level : {2, 0, 5, 1}) levels.push_back(JsonValue::number(level));
    JsonValue record = JsonValue::object();
    record.set("intparams", std::move(levels));
    JsonValue store = JsonValue::object();
    store.set("slime03", std::move(record));
    store.set("empty", JsonValue::object());
    store.set("none", JsonValue());
    store.set("on", JsonValue::boolean(true));
    EXPECT_EQ(writeJson(store),
              R"({"slime03":{"intparams":[2,0,5,1]},"empty":{},"none":null,"on":true})");
    // Blanks, tabs and line ends between tokens leave no trace, so both texts must give equal
    // values.
    EXPECT_EQ(parseOrFail(" {\n\t\"a\" : [ 1 , 2 ] ,\r\n \"b\" : { } } "),
              parseOrFail(R"({"a":[1,2],"b":{}})"));
}

TEST(JsonTest, ChineseTextRoundTripsAsRawUtf8) {
    const std::string chinese = "离线时长:史莱姆😀";
    const std::string text = writeJson(JsonValue::string(chinese));
    EXPECT_EQ(text, "\"" + chinese + "\"");
    EXPECT_EQ(*parseOrFail(text).asString(), chinese);
    // The last two escapes are a surrogate pair for one character: 0x10000 + 0x3D * 0x400 + 0x200
    // = 0x1F600. The reader must join them before encoding UTF-8.
    EXPECT_EQ(*parseOrFail(R"("\u79bb\u7ebf\ud83d\ude00")").asString(), "离线😀");
}

TEST(JsonTest, EscapesAreWrittenAndRead) {
    // The zero byte is added as a char because a string literal converted to std::string would end
    // at it.
    const std::string raw = std::string("q\" b\\ n\n t\t r\r b\b f\f nul") + '\0' + "\x01\x1f/";
    const std::string text = writeJson(JsonValue::string(raw));
    EXPECT_EQ(text, R"("q\" b\\ n\n t\t r\r b\b f\f nul\u0000\u0001\u001f/")");
    EXPECT_EQ(*parseOrFail(text).asString(), raw);
    // The slash is written plain but must also be read in its escaped form.
    EXPECT_EQ(*parseOrFail(R"("\/\u0041\u00e9")").asString(), "/Aé");
}

TEST(JsonTest, BrokenUtf8IsWrittenAsReplacementCharacter) {
    // The literal is split because b is a hex digit and would otherwise be taken into the \xff
    // escape.
    const std::string text =
        writeJson(JsonValue::string("a\xff"
                                    "b\xe5\x8f"));
    // One replacement character stands for each bad byte: one for \xff, then two for \xe5\x8f, a
    // three-byte sequence that lacks its last byte.
    EXPECT_EQ(text,
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_TRUE(parseJson(text).has_value());
}

TEST(JsonTest, MalformedTextsGiveAnErrorWithPosition) {
    // The byte cases near the end are an overlong slash (c0 af), an encoded surrogate (ed a0 80),
    // a code point above U+10FFFF (f4 90 80 80), a sequence cut short (e5 8f) and a leading byte
    // order mark. The control character is written in octal because \x01b would take in the b.
    const char* const texts[] = {
        "",
        "   ",
        "{",
        "[",
        "]",
        "[1,]",
        "[,1]",
        R"({"a":1,})",
        "{'a':1}",
        R"({"a" 1})",
        R"({"a":})",
        "{1:2}",
        "[01]",
        "[1.]",
        "[-]",
        "[.5]",
        "[1e]",
        "[1e+]",
        "[+1]",
        "tru",
        "nul",
        "True",
        "NaN",
        "[Infinity]",
        "[1 2]",
        "[1] x",
        "{}{}",
        "// note\n1",
        "\"abc",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        "\"a\001b\"",
        "\"tab\there\"",
        "\"\xff\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe5\x8f\"",
        "\xef\xbb\xbf{}",
    };
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error).has_value()) << text;
        EXPECT_NE(error.find("JSON error at line"), std::string::npos) << text << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(parseJson("{\n  \"名\": tru\n}", &error));
    // The error is at the t of tru. The column counts characters from 1, so the Chinese one counts
    // once and t is the eighth; the byte offset counts from 0 over the whole text, where that
    // character takes three bytes.
    EXPECT_NE(error.find("line 2, column 8 (byte 11)"), std::string::npos) << error;
}

TEST(JsonTest, NestingBeyondTheLimitIsRefused) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    // The limit itself is still accepted; one level more is refused with a message that names it.
    EXPECT_TRUE(parseJson(nested(kJsonMaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(parseJson(nested(kJsonMaxDepth + 1), &error).has_value());
    EXPECT_NE(error.find("nesting deeper than 512"), std::string::npos) << error;
    // Input this deep must come back as an ordinary failure, not exhaust the stack.
    EXPECT_FALSE(parseJson(std::string(1'000'000, '[')).has_value());
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(parseJson(objects).has_value());
}

TEST(JsonTest, BuildingTheWrongKindIsAProgrammingError) {
    JsonValue number = JsonValue::number(std::int64_t{1});
    EXPECT_THROW(number.push_back(JsonValue()), std::logic_error);
    EXPECT_THROW(number.set("a", JsonValue()), std::logic_error);
    EXPECT_THROW(number.reserve(4), std::logic_error);
    // Reading the wrong kind is no error: a number simply shows no items and no members.
    EXPECT_TRUE(number.items().empty());
    EXPECT_TRUE(number.members().empty());
}

}  // namespace
}  // namespace slime
