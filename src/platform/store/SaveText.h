#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/PrefsValue.h"

namespace slime {

// The whole save as one text a player can keep or carry to another machine:
//   SLIME-SAVE 1
//   <hex of the JSON object {key: {"kind": "int"|"float"|"text", "value": ...}} in key order>
//   FNV1A64 <16 hex digits of the hash of the hex line>
// Reading checks everything (header, version, checksum, JSON shape, every kind and value)
// before it answers, so a caller never applies half of a damaged text.
class SaveText {
public:
    using Values = std::map<std::string, PrefsValue>;
    static constexpr int kVersion = 1;

    static std::string write(const Values& values);
    // The values, or one line saying why the text is refused.
    static std::variant<Values, std::string> read(std::string_view text);
};

}  // namespace slime
