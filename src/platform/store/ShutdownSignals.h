#pragma once

namespace slime {

// SIGINT and SIGTERM ask for an orderly end instead of killing the process, so the main loops
// (window, headless driver) can flush the preferences store and exit 0.
//
// The handlers only set a flag. They are installed without SA_RESTART: a loop blocked in a read
// (the driver waiting on stdin) gets the read interrupted, so it must check shutdownRequested()
// when a read fails, and otherwise once per frame; then flush the store and exit 0.
void installShutdownSignals();

// True once SIGINT or SIGTERM has arrived since installShutdownSignals().
bool shutdownRequested();

}  // namespace slime
