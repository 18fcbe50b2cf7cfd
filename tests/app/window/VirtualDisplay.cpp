#include "VirtualDisplay.h"

#include <csignal>

namespace slime::test {

VirtualDisplay::VirtualDisplay()
    : server_(std::make_unique<ChildProcess>(
          std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp"})) {
    // Xvfb picks a free display and writes its number once it accepts clients.
    if (const auto number = server_->readLine(20)) {
        name_ = ":" + *number;
    }
}

VirtualDisplay::~VirtualDisplay() {
    server_->signal(SIGTERM);
    server_->wait(10);
}

}  // namespace slime::test
