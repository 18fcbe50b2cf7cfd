#pragma once

#include <iosfwd>

#include "app/DriverCommands.h"

namespace slime {

class Engine;
class PrefsStore;
class SimulatedAdNetwork;

// The headless front end's loop: one command per input line, one JSON answer per output line,
// flushed at once so a script can wait for it.
class HeadlessDriver {
public:
    HeadlessDriver(Engine& engine, PrefsStore& store, SimulatedAdNetwork& ads);

    // Runs until `quit`, the end of the input, a shutdown signal (SIGINT, SIGTERM) or an output
    // that can no longer be written; every way out flushes the store. The exit status: 0, or 1
    // when the last flush failed or the answers could not be written (with one line on `err`).
    int run(std::istream& in, std::ostream& out, std::ostream& err);

private:
    // The store flush on the way out.
    int finish(std::ostream& err);

    PrefsStore& store_;
    DriverCommands commands_;
};

}  // namespace slime
