/*
 * Reads single fields of a skill entry, notes each name in read_, and fails the entry when a value
 * is out of range. The description goes through a small scanner that walks its braces and compares
 * every placeholder with the number of values the skill fills. The text is only checked here, so
 * doubled braces are still doubled in what description returns.
 */
#include "content/SkillParameters.h"

#include <optional>

#include "content/DataEntry.h"
#include "platform/text/FormatArg.h"
#include "platform/text/TextFormat.h"

namespace slime {

namespace {

// For "{12:ab}" index is 12, spec is "ab" and length is 7, both braces included.
struct Placeholder {
    std::size_t index = 0;
    std::string spec;
    std::size_t length = 0;
};

// "{index}" or "{index:spec}" at the start of `text`, as the formatter reads it.
std::optional<Placeholder> placeholderAt(std::string_view text) {
    Placeholder found;
    std::size_t position = 1;
    // Takes at most five digits, so index stays below 100000 and cannot overflow; a sixth digit is
    // then neither ':' nor '}' and the text is no placeholder.
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' &&
           position < 6) {
        found.index = found.index * 10 + static_cast<std::size_t>(text[position] - '0');
        ++position;
    }
    // No digit was read, or the text ended early; past this line text[position] exists.
    if (position == 1 || position == text.size()) return std::nullopt;
    if (text[position] == ':') {
        // Looking for either brace makes a '{' inside the spec a failure.
        const std::size_t close = text.find_first_of("{}", position + 1);
        if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
        found.spec = std::string(text.substr(position + 1, close - position - 1));
        position = close;
    }
    if (text[position] != '}') return std::nullopt;
    found.length = position + 1;
    return found;
}

// Why `des`, formatted with `filled` values, would show a brace or an unfilled placeholder.
std::optional<std::string> placeholderFault(std::string_view des, int filled) {
    if (filled == 0) {
        if (des.find_first_of("{}") != std::string_view::npos) {
            return std::string("is shown as written and may not hold '{' or '}'");
        }
        return std::nullopt;
    }
    const std::string range = "{0} to {" + std::to_string(filled - 1) + "}";
    for (std::size_t i = 0; i < des.size(); ++i) {
        const char c = des[i];
        if (c != '{' && c != '}') continue;
        // Pairs are taken before placeholders, so "{{0}}" holds none: both pairs are skipped and
        // the 0 is plain text.
        if (i + 1 < des.size() && des[i + 1] == c) {
            ++i;
            continue;
        }
        const std::optional<Placeholder> found =
            c == '{' ? placeholderAt(des.substr(i)) : std::nullopt;
        if (!found) {
            return "has a lone '" + std::string(1, c) + "' at byte " + std::to_string(i) +
                   " (write it twice to show it)";
        }
        const std::string written(des.substr(i, found->length));
        // With filled at 2, {1} passes and {2} is refused.
        if (found->index >= static_cast<std::size_t>(filled)) {
            return "uses " + written + ", but this skill fills only " + range;
        }
        // Tries the form on a sample number instead of keeping a list of known forms here.
        if (!FormatArg(1.5).format(found->spec)) {
            return "uses " + written + ", whose number form is unknown";
        }
        // Stops on the closing brace, which the loop's own step then passes; otherwise it would
        // count as a lone '}'.
        i += found->length - 1;
    }
    return std::nullopt;
}

}  // namespace

// Only a reference is kept, so the entry must outlive this object.
SkillParameters::SkillParameters(const DataEntry& entry) : entry_(entry) {}

double SkillParameters::numberIn(std::string_view field, double least, double most,
                                 const char* meaning) const {
    read_.emplace_back(field);
    const double value = entry_.number(field);
    // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
    if (!(value >= least && value <= most)) {
        entry_.fail(field, std::string("must be ") + meaning + " from " + generalText(least) +
                               " to " + generalText(most));
    }
    return value;
}

float SkillParameters::period(std::string_view field) const {
    return static_cast<float>(
        numberIn(field, shortestPeriod, longestPeriod, "a period in seconds"));
}

double SkillParameters::fraction(std::string_view field) const {
    return numberIn(field, 0, 1, "a fraction");
}

double SkillParameters::factor(std::string_view field) const {
    return numberIn(field, 0, 1e6, "a factor");
}

std::int32_t SkillParameters::whole(std::string_view field, std::int32_t least,
                                    std::int32_t most) const {
    read_.emplace_back(field);
    const std::int32_t value = entry_.int32(field);
    if (value < least || value > most) {
        entry_.fail(field, "must be a whole number from " + std::to_string(least) + " to " +
                               std::to_string(most));
    }
    return value;
}

std::string SkillParameters::nonEmptyText(std::string_view field) const {
    read_.emplace_back(field);
    std::string text = entry_.text(field);
    if (text.empty()) entry_.fail(field, "must not be empty");
    return text;
}

std::string SkillParameters::description(int filled) const {
    read_.emplace_back("Des");
    std::string des = entry_.text("Des");
    if (const auto fault = placeholderFault(des, filled)) entry_.fail("Des", *fault);
    return des;
}

bool SkillParameters::flag(std::string_view field) const {
    read_.emplace_back(field);
    return entry_.boolean(field);
}

}  // namespace slime
