/*
 * Hands kept texts and their fresh remakes to CacheCheck for comparison, and compares kept floats
 * here by their bits, reporting a mismatch as text.
 */
#include "platform/ui/ShownInputs.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "platform/engine/GameObject.h"

namespace slime {

void checkShown(const Label& label, const std::string& fresh) {
    const std::string where = label.attached() ? label.gameObject().path() : "(a detached label)";
    CacheCheck::expectSame("shown label", where, label.text(), fresh);
}

void checkKept(std::string_view cache, std::string_view key, const std::string& kept,
               const std::string& fresh) {
    CacheCheck::expectSame(cache, key, kept, fresh);
}

namespace {

// Enough digits to tell two floats apart.
std::string exactText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

void checkKept(std::string_view cache, std::string_view key, float kept, float fresh) {
    // The bits decide, so a kept 0 against a fresh -0 fails, while a NaN with the same bits
    // passes, which == would refuse.
    if (std::bit_cast<std::uint32_t>(kept) != std::bit_cast<std::uint32_t>(fresh)) {
        CacheCheck::fail(cache, key, exactText(kept), exactText(fresh));
    }
}

}  // namespace slime
