#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slime {

// One line of the headless driver's input: the command word and the rest of the line.
struct DriverCommand {
    std::string verb;
    // Everything after the verb with the surrounding blanks removed; a selector such as
    // `text:开始 游戏` keeps its inner spaces.
    std::string argument;

    static DriverCommand parse(std::string_view line);
    // The argument split on blanks.
    std::vector<std::string_view> words() const;
};

}  // namespace slime
