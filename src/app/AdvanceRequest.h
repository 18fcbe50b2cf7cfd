#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace slime {

// `advance S [STEP] [progress]`: whole frames of STEP seconds, then one shorter frame for what is
// left, so exactly S seconds of game time pass without rounding drift.
struct AdvanceRequest {
    // About 115 days of game time, and a frame count a fast machine runs in minutes.
    static constexpr double maxSeconds = 1e7;
    static constexpr std::uint64_t maxFrames = 1'000'000'000;

    std::uint64_t fullFrames = 0;
    double step = 1.0 / 60.0;
    double lastFrame = 0;  // 0 when S is a whole number of steps
    double seconds = 0;
    bool progress = false;  // a line on stderr at every tenth of the way

    static std::variant<AdvanceRequest, std::string> parse(std::vector<std::string_view> words);
};

}  // namespace slime
