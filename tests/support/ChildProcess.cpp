/*
 * Runs a program with pipes on its three standard streams, so that a test can talk to it line by
 * line under deadlines. The constructor forks and keeps the parent's pipe ends. Both line readers
 * share one helper, with a separate buffer per stream for what was read past the last newline.
 * wait() reaps the child and notes it in exited_, which the destructor checks before it kills.
 * errorOutput() reads to end of file, so it blocks while the child still holds stderr open.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

namespace slime::test {
namespace {

// Clamped at 0, since poll() takes a negative timeout as no limit at all.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::chrono::steady_clock::time_point after(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(seconds));
}

// The next line of `fd` without its newline, `pending` holding what was read beyond it.
std::optional<std::string> lineFrom(int fd, std::string& pending, double seconds) {
    // One deadline covers the whole call, so a child that trickles out bytes without a newline
    // cannot prolong the wait.
    const auto deadline = after(seconds);
    for (;;) {
        // Searched before polling, as one read may bring several lines: with "a\nb\nc" pending,
        // two calls return "a" and "b" at once, and "c" waits for its newline.
        if (const auto newline = pending.find('\n'); newline != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return line;
        }
        pollfd wanted{fd, POLLIN, 0};
        if (::poll(&wanted, 1, remainingMs(deadline)) <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // At end of output an unfinished last line stays in `pending`; on stderr, errorOutput()
        // still returns it.
        if (got <= 0) {
            return std::nullopt;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args,
                           const std::vector<std::string>& unsetEnv) {
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (pid_ == 0) {
        ::dup2(inPipe[0], STDIN_FILENO);
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        // The duplicates on 0, 1 and 2 remain. If the child kept inPipe[1], it would hold its own
        // stdin open and never see its end after closeInput().
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            ::close(fd);
        }
        for (const std::string& name : unsetEnv) {
            ::unsetenv(name.c_str());
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        // execv() needs the closing null and does not search PATH, so args[0] must be a path. It
        // returns only on failure, and the child then leaves with status 127.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    err_ = errPipe[0];
}

ChildProcess::~ChildProcess() {
    // A child that wait() has reaped must not be signalled: its pid may belong to another process
    // by now.
    if (!exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, out_, err_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void ChildProcess::send(const std::string& line) { write(line + "\n"); }

void ChildProcess::write(const std::string& text) {
    // The child may be gone already; the test sees that in its answers.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // A pipe may take only part of the text, so each pass goes on from `done`.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(in_, text.data() + done, text.size() - done);
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    std::signal(SIGPIPE, previous);
}

void ChildProcess::closeInput() {
    ::close(in_);
    // Keeps the destructor from closing the same descriptor number again.
    in_ = -1;
}

std::optional<std::string> ChildProcess::readLine(double seconds) {
    return lineFrom(out_, pending_, seconds);
}

std::optional<std::string> ChildProcess::readErrorLine(double seconds) {
    return lineFrom(err_, pendingErrors_, seconds);
}

void ChildProcess::signal(int signalNumber) { ::kill(pid_, signalNumber); }

std::optional<int> ChildProcess::wait(double seconds) {
    const auto deadline = after(seconds);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (remainingMs(deadline) == 0) {
            return std::nullopt;  // the destructor kills it
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    exited_ = true;
    // Death by a signal also counts as exited, because waitpid() has reaped the child.
    if (!WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

std::string ChildProcess::errorOutput() {
    std::string text = std::move(pendingErrors_);
    pendingErrors_.clear();
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(err_, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace slime::test
