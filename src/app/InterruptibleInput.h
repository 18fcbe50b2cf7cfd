#pragma once

#include <array>
#include <streambuf>

namespace slime {

// Reads a file descriptor (stdin) for an istream and ends the input as soon as a shutdown
// signal has arrived, even when the signal came just before the read began: the wait is
// a poll that wakes up several times a second to look at the flag.
class InterruptibleInput : public std::streambuf {
public:
    explicit InterruptibleInput(int fd);

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

}  // namespace slime
