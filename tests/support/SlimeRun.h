#pragma once

#include <string>
#include <vector>

namespace slime {

// One run of a program, usually the real one (`slime <arguments>`), fed `input` on stdin. The
// arguments reach the program as they are: no shell reads them.
struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The usual start of a test: `--headless --skip-title --store STORE --clock
// 2026-12-23T10:00:00` (the clock's value last, for a test that needs another).
std::vector<std::string> headlessOn(const std::string& storePath);

// `command` (the program, then its arguments) fed `input`. `seconds` bounds the whole run; a
// program still running then is killed (status -1).
DriverRun runProgram(const std::vector<std::string>& command, const std::string& input,
                     double seconds = 60);
DriverRun runSlime(const std::vector<std::string>& arguments, const std::string& input,
                   double seconds = 60);

}  // namespace slime
