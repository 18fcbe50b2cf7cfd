/*
 * Compares the texts that formatText and generalText produce with expected ones, covering grouped
 * and fixed forms, custom digit patterns, shortest round-trip numbers, and placeholders both good
 * and bad. The calls run while a table of Case rows is being built, then expectAll compares the
 * finished texts. A crash inside a call therefore happens before any row number is reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/numbers/BigInteger.h"
#include "platform/text/TextFormat.h"

namespace slime {
namespace {

// One row: the text already produced by the call, and the text it has to equal.
struct Case {
    std::string actual;
    std::string expected;
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch. Rows are counted from 0
// in the order written.
void expectAll(const std::initializer_list<Case>& cases) {
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << "row " << row;
        ++row;
    }
}

// Ten to the 30th is far beyond the 64-bit integers, which end near 9.2e18, so it exercises the
// BigInteger path. The dereference relies on parse accepting a 1 followed by thirty zeros.
BigInteger tenPow30() { return *BigInteger::parse("1" + std::string(30, '0')); }

TEST(TextFormatTest, GameNumberForms) {
    const BigInteger huge = tenPow30();
    // Under 0.## the value 92.40000153 rounds to 92.40 and the optional last digit is dropped,
    // giving 92.4. Doubled braces are an escape, so {{0}} prints {0} and its argument goes unused.
    expectAll({
        {formatText("{0:N0}", {-1234567}), "-1,234,567"},
        {formatText("{0:N0}", {huge}), "1,000,000,000,000,000,000,000,000,000,000"},
        {formatText("{0:N3}", {0.2}), "0.200"},
        {formatText("{0:0.##}", {92.40000153}), "92.4"},
        {formatText("{0:0.##}", {92.4F}), "92.4"},
        {formatText("{0:0.##}", {3.0}), "3"},
        {formatText("{0:00}", {5}), "05"},
        {formatText("{0:N0}", {1234.5}), "1,235"},
        {formatText("{{0}}", {7}), "{0}"},
    });
}

TEST(TextFormatTest, StandardNumberForms) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A negative value that rounds to
    // zero loses its sign, as -0.4 does. The smallest 64-bit integer is here because its magnitude
    // does not fit the signed type, so plainly negating it would overflow. N without a count means
    // two decimals, and F is the same without group commas.
    expectAll({
        {formatText("{0:N0}", {0}), "0"},
        {formatText("{0:N0}", {std::numeric_limits<std::int64_t>::min()}),
         "-9,223,372,036,854,775,808"},
        {formatText("{0:N0}", {999.5}), "1,000"},
        {formatText("{0:N0}", {2.5}), "3"},
        {formatText("{0:N0}", {-2.5}), "-3"},
        {formatText("{0:N0}", {0.5}), "1"},
        {formatText("{0:N0}", {-0.4}), "0"},
        {formatText("{0:N1}", {0.05}), "0.1"},
        {formatText("{0:N1}", {0.049}), "0.0"},
        {formatText("{0:N2}", {0.001}), "0.00"},
        {formatText("{0:N3}", {1234567.0005}), "1,234,567.001"},
        {formatText("{0:N3}", {-0.2F}), "-0.200"},
        {formatText("{0:N2}", {5}), "5.00"},
        {formatText("{0:N}", {1234.5}), "1,234.50"},
        {formatText("{0:n1}", {1234.56}), "1,234.6"},
        {formatText("{0:N0}", {1e20}), "100,000,000,000,000,000,000"},
        {formatText("{0:N3}", {1e-7}), "0.000"},
        {formatText("{0:F2}", {1234.567}), "1234.57"},
        {formatText("{0:F0}", {-1234.5}), "-1235"},
        {formatText("{0:F1}", {tenPow30()}), "1000000000000000000000000000000.0"},
    });
}

TEST(TextFormatTest, CustomNumberForms) {
    // A 0 in the pattern forces a digit and a # shows one only if needed, so 0.5 under #.## is .5,
    // and 2.3 under 0.#0 is 2.30 because the later 0 forces both places. The double nearest 1.005
    // lies slightly below it, yet 1.01 is expected: rounding has to follow the decimal digits, not
    // the exact binary value.
    expectAll({
        {formatText("{0:0.##}", {0.0}), "0"},
        {formatText("{0:0.##}", {-0.001}), "0"},
        {formatText("{0:0.##}", {0.5F}), "0.5"},
        {formatText("{0:0.##}", {99.999}), "100"},
        {formatText("{0:0.##}", {1.005}), "1.01"},
        {formatText("{0:0.##}", {0.945F}), "0.95"},
        {formatText("{0:0.##}", {-1.456}), "-1.46"},
        {formatText("{0:0.##}", {12}), "12"},
        {formatText("{0:#.##}", {0.5}), ".5"},
        {formatText("{0:0.00}", {3}), "3.00"},
        {formatText("{0:0.0#}", {2.345}), "2.35"},
        {formatText("{0:0.#0}", {2.3}), "2.30"},
        {formatText("{0:00}", {123}), "123"},
        {formatText("{0:00}", {-5}), "-05"},
        {formatText("{0:00}", {0}), "00"},
        {formatText("{0:00.#}", {7.25}), "07.3"},
        {formatText("{0:0}", {2.5}), "3"},
        {formatText("{0:#,##0}", {1234567}), "1,234,567"},
        {formatText("{0:#,##0}", {12}), "12"},
        {formatText("{0:#,##0.00}", {-1234.5}), "-1,234.50"},
        {formatText("{0:0.##}", {tenPow30()}), "1000000000000000000000000000000"},
    });
}

TEST(TextFormatTest, GeneralFormIsShortestRoundTrip) {
    // Float and double need separate handling: 0.1F must print 0.1, not the longer digits it has
    // once widened to double. The switch to an exponent does not depend on size alone, since 1e7F
    // becomes 1E+07 while the larger 16777216.0F, which needs its eight digits, stays plain.
    // Negative zero keeps its sign here, unlike in the N forms.
    expectAll({
        {generalText(1.5F), "1.5"},
        {generalText(10.0F), "10"},
        {generalText(0.1F), "0.1"},
        {generalText(92.4F), "92.4"},
        {generalText(1.0F / 3.0F), "0.33333334"},
        {generalText(16777216.0F), "16777216"},
        {generalText(1e7F), "1E+07"},
        {generalText(0.1), "0.1"},
        {generalText(0.1 + 0.2), "0.30000000000000004"},
        {generalText(1.0 / 3.0), "0.3333333333333333"},
        {generalText(-2.0), "-2"},
        {generalText(0.0), "0"},
        {generalText(-0.0), "-0"},
        {generalText(0.0001), "0.0001"},
        {generalText(0.00001), "1E-05"},
        {generalText(-1.5e-7), "-1.5E-07"},
        {generalText(1e14), "100000000000000"},
        {generalText(1e15), "1E+15"},
        {generalText(123456789012345680.0), "1.2345678901234568E+17"},
        {generalText(1.7976931348623157e308), "1.7976931348623157E+308"},
        {generalText(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {generalText(std::numeric_limits<double>::infinity()), "∞"},
        {generalText(-std::numeric_limits<float>::infinity()), "-∞"},
        {formatText("{0}", {1.5F}), "1.5"},
        {formatText("{0}|{1}", {std::int64_t{-9000000000}, 42}), "-9000000000|42"},
        {formatText("{0:N0}", {std::numeric_limits<double>::infinity()}), "∞"},
    });
}

TEST(TextFormatTest, PlaceholdersAndEscapes) {
    const std::string name = "史莱姆";
    // {{{0}}} reads from the left as an escaped brace, a placeholder and another escaped brace. A
    // null char pointer counts as an empty text.
    expectAll({
        {formatText("{1}{0}{1}", {"a", "b"}), "bab"},
        {formatText("{{{0}}}", {5}), "{5}"},
        {formatText("}}{{", {}), "}{"},
        {formatText("100%", {}), "100%"},
        {formatText("{0:}", {7}), "7"},
        {formatText("<b>{0}</b> lv{1:N0}", {name, 12345}), "<b>史莱姆</b> lv12,345"},
        {formatText("离线时长:{0}\n\n造成伤害:{1:N0}\nExp:{2:N0}", {"01:02:03", 1500, tenPow30()}),
         "离线时长:01:02:03\n\n造成伤害:1,500\nExp:1,000,000,000,000,000,000,000,000,000,000"},
        {formatText("{0:N0}", {"texts ignore specifiers"}), "texts ignore specifiers"},
        {formatText("[{0}]", {static_cast<const char*>(nullptr)}), "[]"},
    });
}

TEST(TextFormatTest, BadPlaceholdersStayAsWritten) {
    // A placeholder that cannot be filled is copied through, and reading goes on after it. In
    // {0:{1}} the outer brace stays as text while the inner {1} is still filled with 2, which
    // gives {0:2}.
    expectAll({
        {formatText("{2} and {0}", {1}), "{2} and 1"},
        {formatText("{0}", {}), "{0}"},
        {formatText("{0:Q} {0:N100} {0:0.0.0} {0:0,} {0:0x}", {1}),
         "{0:Q} {0:N100} {0:0.0.0} {0:0,} {0:0x}"},
        {formatText("{0", {1}), "{0"},
        {formatText("{0:N0", {1}), "{0:N0"},
        {formatText("{", {1}), "{"},
        {formatText("a}b", {1}), "a}b"},
        {formatText("{x} {-1} { 0} {}", {1}), "{x} {-1} { 0} {}"},
        {formatText("{1234567}", {1}), "{1234567}"},
        {formatText("{0:{1}}", {1, 2}), "{0:2}"},
        {formatText("{0}{", {1}), "1{"},
    });
}

}  // namespace
}  // namespace slime
