#include "app/HeadlessLauncher.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "app/GameStart.h"
#include "app/HeadlessDriver.h"
#include "app/InterruptibleInput.h"
#include "platform/store/ShutdownSignals.h"

namespace slime {

int HeadlessLauncher::run(const AppOptions& options) {
    // A reader that goes away must not kill the process before the store is flushed.
    std::signal(SIGPIPE, SIG_IGN);
    installShutdownSignals();

    GameStart game;
    SimulatedAdSettings adSettings;
    adSettings.manual = true;  // the `ad ...` commands decide every load and every video
    auto fault = game.begin(options, adSettings);
    if (!fault) {
        fault = game.openTitle(options.skipTitle);
    }
    if (fault) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    InterruptibleInput input(STDIN_FILENO);
    std::istream in(&input);
    HeadlessDriver driver(game.engine(), game.store(), game.ads());
    return driver.run(in, std::cout, std::cerr);
}

}  // namespace slime
