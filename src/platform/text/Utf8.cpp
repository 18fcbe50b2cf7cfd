/*
 * Decodes and encodes UTF-8 one code point at a time. Decoding first has the whole sequence
 * checked and combines bits only if its length is not zero; encoding picks the byte count from the
 * value alone and checks nothing.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace slime {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// `at` must be inside the text, because the lead byte is read before any length check.
std::size_t validUtf8Length(std::string_view text, std::size_t at) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The allowed range of the second byte narrows for the leads that could start an overlong
    // form, a surrogate or a code point above U+10FFFF.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the first value that needs three bytes; ED A0 would begin the
        // surrogates at U+D800.
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return 0;
    }
    // This must come before the reads below, which rely on the whole sequence being inside the
    // text.
    if (text.size() - at < length) return 0;
    if (byteAt(at + 1) < secondMin || byteAt(at + 1) > secondMax) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(at + i))) return 0;
    }
    return length;
}

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const std::size_t length = validUtf8Length(text, at);
    if (length == 0) {
        // Moving a single byte means a valid sequence right after the bad byte is not skipped.
        ++at;
        return replacement;
    }
    // The bits the lead byte carries, by sequence length.
    static constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = static_cast<unsigned char>(text[at]) & leadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    at += length;
    return value;
}

// Each limit is the first value that no longer fits the shorter form: 0x7FF still takes two bytes,
// 0x800 takes three.
void appendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto value = static_cast<std::uint32_t>(codePoint);
    if (value < 0x80) {
        put(value);
    } else if (value < 0x800) {
        put(0xC0 | (value >> 6));
        put(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        put(0xE0 | (value >> 12));
        put(0x80 | ((value >> 6) & 0x3F));
        put(0x80 | (value & 0x3F));
    } else {
        put(0xF0 | (value >> 18));
        put(0x80 | ((value >> 12) & 0x3F));
        put(0x80 | ((value >> 6) & 0x3F));
        put(0x80 | (value & 0x3F));
    }
}

}  // namespace slime
