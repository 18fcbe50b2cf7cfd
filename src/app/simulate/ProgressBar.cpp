/*
 * Turns played game time into a one-line bar with rate and remaining time. start() sets the
 * baseline that the later calls measure from, update() decides whether a redraw is due, and
 * finish() draws regardless of that.
 */
#include "app/simulate/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace slime {
namespace {

constexpr int barWidth = 30;
constexpr auto redrawEvery = std::chrono::milliseconds(250);

std::string clockText(double seconds) {
    // Rounds to the nearest second and stops at zero: 59.6 shows as 0:01:00.
    const auto whole = static_cast<long long>(std::max(0.0, std::round(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

void ProgressBar::start(std::string title, double totalSeconds) {
    title_ = std::move(title);
    total_ = totalSeconds;
    // Setting drawn_ too holds back the first redraw until 250 milliseconds have passed.
    began_ = drawn_ = Clock::now();
    tenthsShown_ = 0;
}

void ProgressBar::update(double playedSeconds) {
    if (terminal_) {
        const auto now = Clock::now();
        if (now - drawn_ < redrawEvery) return;
        drawn_ = now;
        draw(playedSeconds, false);
        return;
    }
    // A step across several tenths writes one line: from 15% to 45% only the 40% one. The tenth at
    // 10 is left to finish(), which a total of zero also goes straight to.
    const int tenths = total_ > 0 ? static_cast<int>(playedSeconds / total_ * 10) : 10;
    if (tenths > tenthsShown_ && tenths < 10) {
        tenthsShown_ = tenths;
        draw(playedSeconds, false);
    }
}

void ProgressBar::finish(double playedSeconds) { draw(playedSeconds, true); }

void ProgressBar::draw(double playedSeconds, bool last) {
    // The clamp keeps the filled part within 0 to 30, as a negative remainder would turn into a
    // huge string length below.
    const double share = total_ > 0 ? std::clamp(playedSeconds / total_, 0.0, 1.0) : 1.0;
    const double real = std::chrono::duration<double>(Clock::now() - began_).count();
    const double rate = real > 0 ? playedSeconds / 3600 / real : 0;
    // Assumes the rest runs at the average pace so far: 20 real seconds for a quarter of the run
    // give 80 - 20 = 60 left.
    const double left = share > 0 ? real / share - real : 0;
    const int filled = static_cast<int>(share * barWidth);
    char figures[96];
    std::snprintf(figures, sizeof figures, " %.1f/%.1f game h  %.1f game h/s  %s left",
                  playedSeconds / 3600, total_ / 3600, rate, clockText(left).c_str());
    if (terminal_) out_ << '\r';
    out_ << "slime: " << title_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(barWidth - filled), ' ') << ']' << figures;
    if (!terminal_ || last) {
        out_ << '\n';
    } else {
        // Erases what a longer earlier line left to the right of the cursor.
        out_ << "\x1b[K";
    }
    out_.flush();
}

}  // namespace slime
