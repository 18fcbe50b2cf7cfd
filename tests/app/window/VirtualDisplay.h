#pragma once

#include <memory>
#include <string>

#include "support/ChildProcess.h"

namespace slime::test {

// An X server without a screen (Xvfb) for the tests of the window as a player runs it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace slime::test
