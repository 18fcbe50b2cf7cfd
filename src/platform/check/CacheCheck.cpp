/*
 * Reads the switch from the environment and words the line that ends the process when a kept value
 * differs from a fresh one. fail() has difference() choose what to show, writes the line and
 * aborts. Two short texts appear whole; otherwise excerptOf() cuts a window from each at one
 * shared offset, on character boundaries.
 */
#include "platform/check/CacheCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/text/OneLineText.h"

namespace slime {

namespace {

// Just the exact value "1" counts; "true" or an unset variable leaves the checks off.
bool switchedOn() {
    const char* value = std::getenv("SLIME_CHECK_CACHES");
    return value != nullptr && std::string_view(value) == "1";
}

constexpr std::size_t shownWhole = 160;
constexpr std::size_t before = 40;
constexpr std::size_t excerpt = 120;

// True on a UTF-8 continuation byte (10xxxxxx). False at the text's end, so a cut there stands.
bool continuesCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Up to `excerpt` bytes from `from` (a character's start), cut before a character.
std::string excerptOf(std::string_view text, std::size_t from) {
    std::size_t length = std::min(excerpt, text.size() - std::min(from, text.size()));
    while (length > 0 && continuesCharacter(text, from + length)) --length;
    std::string shown = from > 0 ? "…" : "";
    shown += oneLineQuoted(std::string(text.substr(from, length)));
    if (from + length < text.size()) shown += "…";
    return shown;
}

}  // namespace

bool CacheCheck::on_ = switchedOn();

std::string CacheCheck::difference(std::string_view kept, std::string_view fresh) {
    if (kept.size() <= shownWhole && fresh.size() <= shownWhole) {
        return "kept " + oneLineQuoted(std::string(kept)) + ", fresh " +
               oneLineQuoted(std::string(fresh));
    }
    // Stops at the shorter end too: if 200 kept bytes begin 300 fresh ones, `at` is 200 and `from`
    // 160, so kept shows its last 40 bytes and fresh 120.
    const auto split = std::mismatch(kept.begin(), kept.end(), fresh.begin(), fresh.end());
    const auto at = static_cast<std::size_t>(split.first - kept.begin());
    std::size_t from = at > before ? at - before : 0;
    // The texts agree before `at`, so a character starts at the same place in both.
    while (from > 0 && continuesCharacter(kept, from)) --from;
    return "first difference at byte " + std::to_string(at) + ": kept " + excerptOf(kept, from) +
           ", fresh " + excerptOf(fresh, from);
}

void CacheCheck::fail(std::string_view cache, std::string_view key, std::string_view kept,
                      std::string_view fresh) {
    const std::string line = "cache check failed: " + std::string(cache) + " " +
                             oneLineQuoted(std::string(key)) + ": " + difference(kept, fresh) +
                             "\n";
    std::fputs(line.c_str(), stderr);
    // abort() need not flush streams, so the line goes out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace slime
