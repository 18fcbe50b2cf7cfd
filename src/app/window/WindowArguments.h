#pragma once

#include "app/window/WindowOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace slime {

// The window's part of the command line: options that take a value.
class WindowArguments {
public:
    static bool takesValue(std::string_view option);
    // Stores the value; a bad one gives one line for stderr.
    static std::optional<std::string> parse(std::string_view option, std::string_view value,
                                            WindowOptions& options);
    // After every argument is read: options that make no sense together.
    static std::optional<std::string> check(const WindowOptions& options, bool headless);
    static const char* usage();
};

}  // namespace slime
