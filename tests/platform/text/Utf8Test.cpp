/*
 * Decodes byte strings with nextCodePoint and encodes with appendUtf8, then checks that the two
 * agree. Malformed input has to yield one replacement character per bad byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace slime {
namespace {

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    // The loop has no step of its own: nextCodePoint moves the position forward, and a call that
    // consumed nothing would never let it end.
    for (std::size_t at = 0; at < text.size();) out.push_back(nextCodePoint(text, at));
    return out;
}

TEST(nextCodePoint, ReadsEveryLengthAndTurnsEachBadByteIntoOneReplacement) {
    constexpr char32_t bad = 0xFFFD;
    const struct {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"one to four bytes",
         "a\xC3\xA9\xE5\x8F\xB2\xF0\x9F\x98\x80",
         {'a', 0xE9, 0x53F2, 0x1F600}},
        {"overlong two-byte form", "\xC0\xAF", {bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"cut short at the end", "x\xE5\x8F", {'x', bad, bad}},
        {"continuation without a lead", "\x80y", {bad, 'y'}},
    };
    // A broken sequence is not swallowed whole: in the cut-short case E5 and 8F each give a
    // replacement, and the x before them survives.
    for (const auto& c : cases) {
        EXPECT_EQ(codePoints(c.text), c.expected) << c.name;
    }
}

TEST(appendUtf8, WritesWhatNextCodePointReads) {
    // The last three values are the largest that fit in two, three and four bytes.
    for (const char32_t value :
         {char32_t{0x24}, char32_t{0x7FF}, char32_t{0xFFFF}, char32_t{0x10FFFF}}) {
        std::string text;
        appendUtf8(text, value);
        EXPECT_EQ(codePoints(text), std::vector<char32_t>{value})
            << std::hex << static_cast<std::uint32_t>(value);
    }
}

}  // namespace
}  // namespace slime
