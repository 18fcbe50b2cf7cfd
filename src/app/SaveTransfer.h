#pragma once

#include <iosfwd>

#include "app/AppOptions.h"

namespace slime {

// `--export FILE` and `--import FILE`: the whole store as one save text, and back. Each
// answers the process's exit status; a refusal is one line on stderr.
class SaveTransfer {
public:
    static int exportTo(const AppOptions& options);
    // Reads the whole text and checks it before the store is touched; shows what it would
    // load and asks on `in` unless --yes was given. The replaced save is first kept as a
    // backup of the store, so `--restore-backup` undoes an import.
    static int importFrom(const AppOptions& options, std::istream& in, std::ostream& out);
};

}  // namespace slime
