#pragma once

namespace slime {

// How the simulated ad network behaves.
struct SimulatedAdSettings {
    // From a load request to its answer, in game seconds.
    double loadSeconds = 1.5;
    // Chance in [0, 1] that a load ends in a load error, drawn per load.
    double loadFailureRate = 0.0;
    // Length of the placeholder video, in game seconds.
    double videoSeconds = 15.0;
    // When set, time answers nothing: loads wait for forceLoadOk/forceLoadError and videos for
    // completeShowing/skipShowing/failShow (the headless driver's `ad ...` commands).
    bool manual = false;
};

}  // namespace slime
