/*
 * Runs a program once and gathers its output: the whole input is written and closed first, then
 * stdout is read line by line, then the exit status and stderr are taken. runSlime puts the built
 * binary in front and hands over to runProgram.
 */
#include "support/SlimeRun.h"

#include <chrono>

#include "support/ChildProcess.h"

namespace slime {

std::vector<std::string> headlessOn(const std::string& storePath) {
    return {"--headless", "--skip-title", "--store", storePath, "--clock", "2026-12-23T10:00:00"};
}

DriverRun runSlime(const std::vector<std::string>& arguments, const std::string& input,
                   double seconds) {
    std::vector<std::string> command = {SLIME_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runProgram(command, input, seconds);
}

DriverRun runProgram(const std::vector<std::string>& command, const std::string& input,
                     double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Reads and the wait draw on one deadline, so many short lines can't stretch the total time.
    const auto left = [&] {
        return std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    };
    test::ChildProcess child(command);
    child.write(input);
    child.closeInput();
    DriverRun run;
    while (left() > 0) {
        const auto line = child.readLine(left());
        if (!line) break;
        run.out += *line + '\n';
    }
    // A timeout and death by a signal both become -1.
    run.status = child.wait(left() > 0 ? left() : 0).value_or(-1);
    run.err = child.errorOutput();
    return run;
}

}  // namespace slime
