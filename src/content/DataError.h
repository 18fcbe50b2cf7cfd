#pragma once

#include <stdexcept>

namespace slime {

// A fault in the designer data. The message is one line naming the file, the entry and the
// field, e.g. data/species.json: entry 3 ("slime04"): field "attacktime": expected a number
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace slime
