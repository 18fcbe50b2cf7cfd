#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

// In a child process, so the test program keeps its own signal handling.
int exitCodeAfterRaising(int signal) {
    pid_t child = fork();
    if (child == 0) {
        installShutdownSignals();
        if (shutdownRequested()) _exit(2);
        raise(signal);
        struct sigaction installed {};
        sigaction(signal, nullptr, &installed);
        // A restarted read would keep the driver blocked on stdin after the signal.
        if (installed.sa_flags & SA_RESTART) _exit(3);
        _exit(shutdownRequested() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ShutdownSignals, InterruptAndTerminateOnlyRequestTheEnd) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_EQ(exitCodeAfterRaising(signal), 0);
    }
}

}  // namespace
}  // namespace slime
