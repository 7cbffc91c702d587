// The stop signals: the first asks the run to stop, a second of either kind ends the program at once.
// Each case runs in a child process, which the second signal ends.
#include "app/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(StopSignalsTest, TheFirstSignalAsksToStopAndASecondOfEitherKindEndsTheProgram) {
    struct Case {
        const char* name;
        int first, second;
    } cases[] = {
        {"SIGINT, then SIGINT", SIGINT, SIGINT},
        {"SIGINT, then SIGTERM", SIGINT, SIGTERM},
        {"SIGTERM, then SIGINT", SIGTERM, SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only calls safe after a fork: exit status 3 if the first signal was not taken as a request,
            // 4 if the second did not end the process.
            StopSignals::Install();
            raise(c.first);
            if (StopSignals::Requested() != c.first) _exit(3);
            raise(c.second);
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(WTERMSIG(status), c.second);
    }
}

}  // namespace
