/*
 * Checks the text form of a save in both directions. SaveText::write turns values into text, and
 * SaveText::read gives back a variant that holds either the values or the reason for refusing
 * them. Good texts must come back equal, while damaged or crafted ones must be refused with the
 * expected reason and without control characters in it. The FNV-1a hash is checked first, on its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>

#include "platform/store/SaveText.h"
#include "platform/text/Fnv1a64.h"
#include "support/CraftedSaveText.h"

namespace slime {
namespace {

// Compared with fixed results, because a changed hash would still agree with itself wherever both
// sides are computed.
TEST(Fnv1a64Test, KnownVectors) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

TEST(SaveTextTest, EveryKindRoundTrips) {
    // Values at the edges of their kinds. The 39 digits of Exp fit no 64-bit integer, 1.1F has no
    // exact binary form and so needs enough digits to return unchanged, and denorm_min would
    // become 0 if small floats were rounded away. The quotes and the line break in the name would
    // disturb a format that wrote them raw.
    const SaveText::Values values{
        {"Exp", std::string("123456789012345678901234567890123456789")},
        {"bossdata", 2147483647},
        {"lowest", std::numeric_limits<int>::min()},
        {"speed", 1.1F},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"biggest", -std::numeric_limits<float>::max()},
        {"name", std::string("史莱姆之王 \"引号\"\n第二行")},
        {"", std::string()},
    };
    const std::string text = SaveText::write(values);
    EXPECT_TRUE(text.starts_with("SLIME-SAVE 1\n"));
    const auto read = SaveText::read(text);
    // The streamed operand is evaluated only on failure. Otherwise std::get would throw, since the
    // variant then holds the values.
    ASSERT_TRUE(std::holds_alternative<SaveText::Values>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<SaveText::Values>(read), values);
}

TEST(SaveTextTest, LineEndsOfAnotherSystemAreRead) {
    std::string text = SaveText::write({{"bossdata", 7}});
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto read = SaveText::read(crlf);
    ASSERT_TRUE(std::holds_alternative<SaveText::Values>(read));
    EXPECT_EQ(std::get<SaveText::Values>(read).at("bossdata"), PrefsValue(7));
}

TEST(SaveTextTest, EachDamageIsRefusedWithItsReason) {
    const std::string good = SaveText::write({{"Exp", std::string("99")}, {"bossdata", 3}});
    std::string flipped = good;
    // Position 20 lies behind the 13 characters of the header line. The new character always
    // differs from the old and is still a hexadecimal digit, so it is the checksum that has to
    // notice.
    flipped[20] = flipped[20] == '0' ? '1' : '0';
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    // Here substr(13) drops the good header line, so another can take its place. The texts built
    // by withChecksum get past the checksum and reach the later checks. The number cases lie just
    // outside their kinds: 2147483648 is one more than the largest int, and 1e39 is above the
    // largest float, about 3.4e38. In the quoted reasons each control character has become one
    // '?'.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"bad header", "SAVE 1\n" + good.substr(13), "not a save text"},
        {"bad version", "SLIME-SAVE x\n" + good.substr(13), "bad version \"x\""},
        {"newer version", "SLIME-SAVE 2\n" + good.substr(13), "version 2, newer"},
        {"truncated", good.substr(0, good.size() / 2), "cut short"},
        {"checksum", flipped, "checksum does not match"},
        {"extra lines", good + "more\n", "lines after its checksum"},
        {"bad hex", withChecksum("SLIME-SAVE 1", "7b7g"), "not hexadecimal"},
        {"odd hex", withChecksum("SLIME-SAVE 1", "7b7"), "not hexadecimal"},
        {"bad JSON", withChecksum("SLIME-SAVE 1", hexOf("{\"a\":")), "not JSON"},
        {"not an object", withChecksum("SLIME-SAVE 1", hexOf("[1]")), "not a JSON object"},
        {"bad entry", withChecksum("SLIME-SAVE 1", hexOf("{\"a\":1}")), "key \"a\" is not"},
        {"extra field",
         withChecksum("SLIME-SAVE 1", hexOf("{\"a\":{\"kind\":\"int\",\"value\":1,\"x\":0}}")),
         "key \"a\" is not"},
        {"bad kind", withChecksum("SLIME-SAVE 1", hexOf("{\"a\":{\"kind\":\"blob\",\"value\":1}}")),
         "unknown kind \"blob\""},
        {"int too big",
         withChecksum("SLIME-SAVE 1", hexOf("{\"a\":{\"kind\":\"int\",\"value\":2147483648}}")),
         "not of its kind int"},
        {"float too big",
         withChecksum("SLIME-SAVE 1", hexOf("{\"a\":{\"kind\":\"float\",\"value\":1e39}}")),
         "not of its kind float"},
        {"text as number",
         withChecksum("SLIME-SAVE 1", hexOf("{\"a\":{\"kind\":\"text\",\"value\":5}}")),
         "not of its kind text"},
        // What the text itself brings is quoted: no line break, no terminal code gets through.
        {"terminal codes in a version", "SLIME-SAVE \x1b[2J\r1\n" + good.substr(13),
         "bad version \"?[2J?1\""},
        {"terminal codes in a key",
         craftedSaveText("{\"\\u001b[31m\\nred\":{\"kind\":\"int\",\"value\":\"x\"}}"),
         "key \"?[31m?red\" has a value"},
        {"terminal codes in a kind",
         craftedSaveText("{\"a\":{\"kind\":\"\\u001b[31m\\r\",\"value\":1}}"),
         "unknown kind \"?[31m?\""},
    };
    for (const Case& c : cases) {
        const auto read = SaveText::read(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.name;
        const std::string& reason = std::get<std::string>(read);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        // Taken as unsigned char, because with a signed char the bytes of UTF-8 text would be
        // negative and count as below 0x20.
        EXPECT_EQ(std::count_if(reason.begin(), reason.end(),
                                [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; }),
                  0)
            << c.name;
    }
}

}  // namespace
}  // namespace slime
