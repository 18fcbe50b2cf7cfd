#include "app/InterruptibleInput.h"

#include <unistd.h>

#if !defined(__EMSCRIPTEN__)
#include <poll.h>
#endif

#include <cerrno>

#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

// Whether fd has input within a fifth of a second: above 0 yes, 0 not yet, below 0 a fault.
int waitForInput(int fd) {
#if defined(__EMSCRIPTEN__)
    // Node's file system has no poll(), and no signal reaches the program there: the read
    // itself waits.
    static_cast<void>(fd);
    return 1;
#else
    constexpr int wakeUpMilliseconds = 200;
    pollfd wanted{fd, POLLIN, 0};
    return ::poll(&wanted, 1, wakeUpMilliseconds);
#endif
}

}  // namespace

InterruptibleInput::InterruptibleInput(int fd) : fd_(fd) {}

InterruptibleInput::int_type InterruptibleInput::underflow() {
    while (!shutdownRequested()) {
        const int ready = waitForInput(fd_);
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return traits_type::eof();
}

}  // namespace slime
