/*
 * Checks how numbers are written in the four notations, mostly by a table of boundary values run
 * through formatText. A row sets the process-wide notation, passes its decimal text on as a 64-bit
 * integer, a BigInteger or a double, and compares the result with the expected text. Further tests
 * cover the end of the letter units, the layouts a notation leaves alone, and the lookup of
 * notations by name. The fixture puts the notation back to full after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/numbers/BigInteger.h"
#include "platform/text/NumberNotation.h"
#include "platform/text/TextFormat.h"

namespace slime {
namespace {

// The rows of docs/numbers.md: each notation at its boundaries, for each kind of input.
enum class Input { integer, big, real };

// The value is kept as text so that one table can hold numbers far beyond 64 bits; shown turns it
// into the type named by input.
struct Case {
    Notation notation;
    Input input;
    std::string value;  // decimal text of the input
    std::string n0;     // what "{0:N0}" shows
};

// digitsTimesTen("12345", 26) gives 31 digits, that is 1.2345e30.
std::string digitsTimesTen(const char* lead, int zeros) { return lead + std::string(zeros, '0'); }

// An integer row must fit in 64 bits, or std::stoll throws, and a big row must be valid decimal
// text, since the result of parse is dereferenced unchecked.
std::string shown(const Case& c, const char* pattern) {
    switch (c.input) {
        case Input::integer:
            return formatText(pattern, {static_cast<std::int64_t>(std::stoll(c.value))});
        case Input::big:
            return formatText(pattern, {*BigInteger::parse(c.value)});
        case Input::real:
            break;
    }
    return formatText(pattern, {std::stod(c.value)});
}

class NumberNotationTest : public ::testing::Test {
protected:
    // The notation outlives a test, so without this a later one would start in whatever was set
    // last.
    void TearDown() override { setNotation(Notation::full); }
};

TEST_F(NumberNotationTest, EachNotationAtItsBoundaries) {
    using enum Notation;
    using enum Input;
    const std::string thousandDigits = digitsTimesTen("1", 999);
    // Below 100,000 in size, numbers keep all their digits; from there the short notations show
    // four. Rounding can carry into the next unit: 999949 is 9.99949e5 and stays 9.999e5, while
    // 999950 is 9.9995e5 and becomes 1.000e6. Likewise 99995000 is 9999.5万, which rounds to 10000万
    // and is written 1.000亿. Letter units start with aa at 10^15 and go up by 10^3, so az is
    // 10^(15 + 25 * 3) = 10^90 and ba is 10^93.
    const Case cases[] = {
        {full, integer, "0", "0"},
        {full, integer, "99999", "99,999"},
        {full, integer, "100000", "100,000"},
        {full, big, "-160000", "-160,000"},
        {full, big, digitsTimesTen("1", 24), "1,000,000,000,000,000,000,000,000"},

        {scientific, integer, "0", "0"},
        {scientific, integer, "99999", "99,999"},
        {scientific, integer, "-99999", "-99,999"},
        {scientific, integer, "100000", "1.000e5"},
        {scientific, integer, "123456", "1.235e5"},
        {scientific, integer, "999949", "9.999e5"},
        {scientific, integer, "999950", "1.000e6"},
        {scientific, big, "-160000", "-1.600e5"},
        {scientific, big, digitsTimesTen("12345", 26), "1.235e30"},
        {scientific, big, thousandDigits, "1.000e999"},
        {scientific, integer, "9223372036854775807", "9.223e18"},
        {scientific, integer, "-9223372036854775808", "-9.223e18"},
        {scientific, real, "99999.4", "99,999"},
        {scientific, real, "1.5e30", "1.500e30"},

        {chinese, integer, "99999", "99,999"},
        {chinese, integer, "100000", "10.00万"},
        {chinese, integer, "12345678", "1235万"},
        {chinese, integer, "99994999", "9999万"},
        {chinese, integer, "99995000", "1.000亿"},
        {chinese, integer, "-123450000", "-1.235亿"},
        {chinese, big, digitsTimesTen("1", 12), "1.000兆"},
        {chinese, big, digitsTimesTen("1", 16), "1.000京"},
        {chinese, big, digitsTimesTen("1", 20), "1.000垓"},
        {chinese, big, digitsTimesTen("1", 24), "1.000秭"},
        {chinese, big, digitsTimesTen("1", 28), "1.000穰"},
        {chinese, big, digitsTimesTen("1", 32), "1.000沟"},
        {chinese, big, digitsTimesTen("1", 36), "1.000涧"},
        {chinese, big, digitsTimesTen("1", 40), "1.000正"},
        {chinese, big, digitsTimesTen("1", 44), "1.000载"},
        {chinese, big, digitsTimesTen("1", 48), "1.000极"},
        {chinese, big, digitsTimesTen("9999", 48), "9999极"},
        {chinese, big, digitsTimesTen("1", 52), "1.000e52"},
        {chinese, real, "1e30", "100.0穰"},

        {letters, integer, "99999", "99,999"},
        {letters, integer, "100000", "100.0K"},
        {letters, integer, "999950", "1.000M"},
        {letters, integer, "1000000000", "1.000B"},
        {letters, big, digitsTimesTen("1", 12), "1.000T"},
        {letters, big, digitsTimesTen("99995", 10), "1.000aa"},
        {letters, big, digitsTimesTen("1", 18), "1.000ab"},
        {letters, big, digitsTimesTen("1", 90), "1.000az"},
        {letters, big, digitsTimesTen("1", 93), "1.000ba"},
        {letters, big, "-" + digitsTimesTen("12345", 26), "-1.235af"},
        {letters, big, thousandDigits, "1.000mq"},
        {letters, real, "1.5e30", "1.500af"},
    };
    for (const Case& c : cases) {
        setNotation(c.notation);
        const std::string row = std::string(notationName(c.notation)) + " " + c.value;
        EXPECT_EQ(shown(c, "{0:N0}"), c.n0) << row;
        // Integers without a specifier are the same number in plain digits when shown in full.
        if (c.input != Input::real && c.n0.find(',') == std::string::npos) {
            // Rows with a comma are left out because "{0}" writes no separators: 99,999 would come
            // out as 99999.
            EXPECT_EQ(shown(c, "{0}"), c.n0) << row;
        }
    }
}

TEST_F(NumberNotationTest, PastTheLastUnitItIsScientific) {
    setNotation(Notation::letters);
    std::string out;
    // zz is 10^2040; the next step has no letters.
    EXPECT_TRUE(appendInNotation(out, false, "1", 2042));
    // 1 with 2042 zeros is 100 times 10^2040. One more zero would need 1000zz, and there the text
    // changes to scientific.
    EXPECT_EQ(out, "100.0zz");
    out.clear();
    EXPECT_TRUE(appendInNotation(out, false, "1", 2043));
    EXPECT_EQ(out, "1.000e2043");
}

TEST_F(NumberNotationTest, OtherLayoutsAndTextsKeepTheirForm) {
    setNotation(Notation::scientific);
    EXPECT_EQ(formatText("{0:N3}", {1234567.5}), "1,234,567.500");
    EXPECT_EQ(formatText("{0:F0}", {1234567}), "1234567");
    EXPECT_EQ(formatText("{0:0.##}", {123456.789}), "123456.79");
    // A double under a bare "{0}" keeps its digits, unlike the integers in the table above, which
    // are shortened there too.
    EXPECT_EQ(formatText("{0}", {1234567.0}), "1234567");
    EXPECT_EQ(formatText("{0}", {"1234567"}), "1234567");
}

TEST_F(NumberNotationTest, NamesReadBack) {
    for (const Notation n :
         {Notation::full, Notation::scientific, Notation::chinese, Notation::letters}) {
        EXPECT_EQ(notationNamed(notationName(n)), n);
    }
    // Names are matched by exact case, and an unknown one gives nullopt rather than a default.
    EXPECT_EQ(notationNamed("Letters"), std::nullopt);
    EXPECT_EQ(notation(), Notation::full);
}

}  // namespace
}  // namespace slime
