/*
 * Runs the program through the shell with its standard streams tied to files in a temporary
 * folder, waits for it to end and returns exit status and output.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../platform/TempFolder.h"

namespace slime {

// One run of the real program, `slime <arguments>`, fed `input` on stdin.
struct DriverRun {
    // Stays -1 if no normal exit is reported.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string.
inline std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline DriverRun runSlime(const TempFolder& folder, const std::string& arguments,
                          const std::string& input) {
    const std::string in = folder.file("stdin.txt");
    const std::string out = folder.file("stdout.txt");
    const std::string err = folder.file("stderr.txt");
    // The temporary stream closes here, so the input is complete before the program starts.
    std::ofstream(in, std::ios::binary) << input;
    // The arguments stay unquoted, so the shell splits them into words.
    const std::string command = std::string("'") + SLIME_BINARY + "' " + arguments + " <'" + in +
                                "' >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    DriverRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = contentOf(out);
    run.err = contentOf(err);
    return run;
}

}  // namespace slime
