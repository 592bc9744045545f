// Runs a piece of a test in a child process of its own: an alarm ends it if it hangs, and its
// address space can be limited, so that a hang fails the test rather than stalling the run and
// an allocation of a size read from input meets a real limit.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

namespace ryx::testing {

// AddressSanitizer and ThreadSanitizer reserve terabytes of address space for themselves, so no
// address-space limit can be set under them.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#ifdef __SANITIZE_THREAD__
inline constexpr bool kAddressSpaceLimits = false;
#else
inline constexpr bool kAddressSpaceLimits = !kAddressSanitizer;
#endif

struct ChildLimits {
    unsigned seconds = 30;         // the alarm
    size_t extraAddressSpace = 0;  // bytes beyond what the process maps now; 0: no limit
};

// The bytes of address space the process maps now.
inline size_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs `body` in a child process; it returns what went wrong, or an empty text. An exception out
// of it, a crash or the alarm is a failure of the test. `meanwhile`, when given, runs in this
// process while the child runs.
inline void runInChild(const std::function<std::string()>& body, ChildLimits limits = {},
                       const std::function<void()>& meanwhile = {}) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        if (limits.extraAddressSpace > 0) {
            const rlim_t most = addressSpaceInUse() + limits.extraAddressSpace;
            const rlimit limit{most, most};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        ::alarm(limits.seconds);
        std::string failure;
        try {
            failure = body();
        } catch (const std::exception& e) {
            failure = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            failure = "uncaught exception";
        }
        if (!failure.empty() && ::write(pipe[1], failure.data(), failure.size()) < 0) _exit(3);
        _exit(failure.empty() ? 0 : 1);
    }
    ::close(pipe[1]);
    if (meanwhile) meanwhile();
    std::string failure;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << (WTERMSIG(status) == SIGALRM
                              ? "still running after " + std::to_string(limits.seconds) + " s"
                              : "ended by signal " + std::to_string(WTERMSIG(status)));
        return;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << failure;
}

}  // namespace ryx::testing
