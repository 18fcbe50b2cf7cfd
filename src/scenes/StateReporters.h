#pragma once

namespace slime {

// Every member of the headless driver's `state` answer is added here and nowhere else, in the
// order the driver's contract lists them (members outside the contract come last). A member
// whose owner is not built yet answers its empty form (no battle: empty roster, null boss).
class StateReporters {
public:
    static void registerAll();
};

}  // namespace slime
