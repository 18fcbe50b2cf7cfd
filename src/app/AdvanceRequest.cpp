/*
 * Turns the words of an advance command into a frame plan, or into a message telling the user what
 * is wrong. Words are checked first, then the time is split into whole steps and a remainder.
 */
#include "app/AdvanceRequest.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace slime {
namespace {

// The whole text must be one number: "5s" fails because characters are left over, and "inf" parses
// but is refused as not finite.
std::optional<double> positiveSeconds(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || rest != end || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::variant<AdvanceRequest, std::string> AdvanceRequest::parse(
    std::vector<std::string_view> words) {
    // The flag is taken off the end first, so the count check below sees only the numbers.
    const bool progress = !words.empty() && words.back() == "progress";
    if (progress) words.pop_back();
    if (words.empty() || words.size() > 2) {
        return std::string("usage: advance SECONDS [STEP] [progress]");
    }
    const auto seconds = positiveSeconds(words[0]);
    if (!seconds) {
        return "advance needs a positive number of seconds, got '" + std::string(words[0]) + "'";
    }
    if (*seconds > maxSeconds) {
        return "advance takes at most 10000000 seconds at a time, got " + std::string(words[0]);
    }
    AdvanceRequest request;
    request.seconds = *seconds;
    request.progress = progress;
    if (words.size() == 2) {
        const auto step = positiveSeconds(words[1]);
        if (!step) {
            return "advance needs a positive frame step, got '" + std::string(words[1]) + "'";
        }
        request.step = *step;
    }
    const double frames = std::floor(*seconds / request.step);
    // Compared as a double before the cast, since a tiny step can give a quotient too large for
    // the integer type.
    if (frames >= static_cast<double>(maxFrames)) {
        return std::string("advance would run more than 1000000000 frames; use a larger step");
    }
    request.fullFrames = static_cast<std::uint64_t>(frames);
    // For 1 second in steps of 0.3 this leaves 0.1 after 3 full frames.
    request.lastFrame = *seconds - frames * request.step;
    // What is left after the whole steps is rounding noise when it is this small.
    if (request.lastFrame <= *seconds * 1e-12) {
        request.lastFrame = 0;
    }
    return request;
}

}  // namespace slime
