#pragma once

#include <optional>
#include <string>
#include <vector>

namespace slime::test {

// The real program in a child process, with pipes on its stdin, stdout and stderr. Waits have
// deadlines, so a program that hangs fails the test instead of stopping the run.
class ChildProcess {
public:
    // `unsetEnv`: variables the child does not inherit (e.g. DISPLAY).
    explicit ChildProcess(const std::vector<std::string>& args,
                          const std::vector<std::string>& unsetEnv = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line (a newline is added) / the text as it is.
    void send(const std::string& line);
    void write(const std::string& text);
    void closeInput();
    // The next line of stdout without its newline; nothing at end of output or after
    // `seconds` without one.
    std::optional<std::string> readLine(double seconds = 20);
    // The same on stderr: what a test waits for when the child reports its progress there.
    std::optional<std::string> readErrorLine(double seconds = 20);
    void signal(int signalNumber);
    // The exit status; nothing when the child did not exit by itself in time, or was killed
    // by a signal (it is killed then).
    std::optional<int> wait(double seconds = 20);
    // Everything the child wrote on stderr that readErrorLine() did not take (after wait).
    std::string errorOutput();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string pending_;
    std::string pendingErrors_;
    bool exited_ = false;
};

}  // namespace slime::test
