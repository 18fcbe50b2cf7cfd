#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>

extern char** environ;

namespace slime::bench {

// Writes the late game's store (tools/late_store: every species, populations of a million,
// levels 101, extra skills) at `store`, through the game's own code in a process of its own.
// With `digits`, its experience, boss life and damage dealt have that many digits.
inline void makeLateStore(const std::filesystem::path& store, int digits = 0) {
    std::string tool = SLIME_LATE_STORE;
    std::string target = store.string();
    std::string digitCount = std::to_string(digits);
    char* argv[] = {tool.data(), target.data(), digits > 0 ? digitCount.data() : nullptr, nullptr};
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("late_store could not write " + target);
    }
}

}  // namespace slime::bench
