#pragma once

namespace slime {

// The timing of a held button that repeats its action: after `delay` of holding, every
// `slowEvery`, and every `fastEvery` once held `fastAfter`. At most one repeat a frame, and a
// frame longer than the interval (a fast-forward) starts the beat again from its end rather
// than leaving repeats owed. The release that ends a hold which repeated is not a tap of its
// own.
class HoldRepeat {
public:
    static constexpr float delay = 0.4F;
    static constexpr float slowEvery = 0.15F;
    static constexpr float fastAfter = 2.0F;
    static constexpr float fastEvery = 0.05F;

    // A frame of `dt` seconds with the button held or not: true when the action is due.
    bool due(bool held, float dt);
    // For the click that ends a hold: true (once) when the hold already repeated, so the click
    // is to be ignored.
    bool swallowsClick();

private:
    // Summed in doubles: 24 frames of 1/60 s are 0.4 s, not a hair less.
    double held_ = 0;
    double next_ = delay;
    bool repeated_ = false;
};

}  // namespace slime
