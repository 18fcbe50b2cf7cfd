#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/window/WindowOptions.h"

namespace slime {

// The window's part of the command line. Its options are taken out before the common options
// are read, so the rest of the command line stays the front ends' shared business.
class WindowArguments {
public:
    struct Taken {
        WindowOptions options;
        std::vector<std::string_view> rest;  // every other argument, in order
    };

    // A bad window option gives one line for stderr.
    static std::variant<Taken, std::string> take(std::span<const std::string_view> args);
    // After the rest is read: options that make no sense together.
    static std::optional<std::string> check(const WindowOptions& options, bool headless);
    static const char* usage();
};

}  // namespace slime
