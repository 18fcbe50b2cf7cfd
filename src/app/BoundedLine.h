#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace slime {

// Reads driver commands one line at a time without ever holding more than a bounded line in
// memory: a runaway producer cannot make the driver allocate (or echo back) gigabytes.
class BoundedLine {
public:
    static constexpr std::size_t maxBytes = 65536;

    enum class Read { Line, TooLong, End };

    // The next line without its newline. A longer line is skipped up to its newline and
    // answers TooLong with `line` empty; End at the end of input with nothing read.
    static Read next(std::istream& in, std::string& line);
};

}  // namespace slime
