#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/AppOptions.h"

namespace slime {

// Reads the program's arguments. A mistake gives one line for stderr; the caller exits 2.
class CommandLine {
public:
    struct Error {
        std::string message;  // one line, without the "slime: " prefix
        bool showUsage = false;
    };

    static std::variant<AppOptions, Error> parse(std::span<const std::string_view> args);
    static std::string usage();
};

}  // namespace slime
