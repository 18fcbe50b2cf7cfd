/*
 * Refills the stream buffer from a descriptor, alternating short polls with looks at the shutdown
 * flag.
 */
#include "app/InterruptibleInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

constexpr int wakeUpMilliseconds = 200;

}  // namespace

InterruptibleInput::InterruptibleInput(int fd) : fd_(fd) {}

InterruptibleInput::int_type InterruptibleInput::underflow() {
    while (!shutdownRequested()) {
        pollfd wanted{fd_, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, wakeUpMilliseconds);
        if (ready < 0 && errno != EINTR) {
            break;
        }
        // A timeout (0) or an interrupted poll goes back to the flag test.
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(buffer_[0]);
        }
        // Zero bytes is the end of input; errno means something only after a negative result.
        if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return traits_type::eof();
}

}  // namespace slime
