/*
 * Splits a line into the verb, which ends at the first blank, and the trimmed rest, which words()
 * can split further.
 */
#include "app/DriverCommand.h"

#include <algorithm>

namespace slime {
namespace {

// Holds \r too, so a line that ended in \r\n leaves none in the argument.
constexpr std::string_view blanks = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

DriverCommand DriverCommand::parse(std::string_view line) {
    const std::string_view text = trimmed(line);
    // A line such as "quit" has no blank: min turns npos into the length 4, as substr(npos) would
    // throw.
    const auto verbEnd = std::min(text.find_first_of(blanks), text.size());
    return {std::string(text.substr(0, verbEnd)), std::string(trimmed(text.substr(verbEnd)))};
}

// The views point into argument, so they must not outlive this command.
std::vector<std::string_view> DriverCommand::words() const {
    std::vector<std::string_view> result;
    std::string_view rest = argument;
    while (!(rest = trimmed(rest)).empty()) {
        const auto end = std::min(rest.find_first_of(blanks), rest.size());
        result.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return result;
}

}  // namespace slime
