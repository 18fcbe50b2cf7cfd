#pragma once

#include <cstdio>
#include <string>

#include "platform/text/Fnv1a64.h"

namespace slime {

// A text whose checksum is right for whatever payload it carries, to reach the checks behind it.
inline std::string withChecksum(const std::string& header, const std::string& payloadHex) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(fnv1a64(payloadHex)));
    return header + "\n" + payloadHex + "\nFNV1A64 " + digits + "\n";
}

inline std::string hexOf(const std::string& bytes) {
    std::string hex;
    char pair[3];
    for (const char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
        hex += pair;
    }
    return hex;
}

// A version 1 save text of `json`, whatever it holds.
inline std::string craftedSaveText(const std::string& json) {
    return withChecksum("SLIME-SAVE 1", hexOf(json));
}

}  // namespace slime
