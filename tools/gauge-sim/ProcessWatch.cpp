/*
 * Watches another process from a SIGALRM handler. stopWhenProcessEnds records the pid, tries to
 * get a pidfd for it, installs the handler and starts a real-time interval timer that fires every
 * 200 ms. On each signal the handler checks whether the process has ended, by polling the pidfd
 * without waiting or, lacking one, by kill with signal 0, and if so sets the caller's stop flag.
 * The file-scope variables are shared between setup and handler, so one call's watch replaces the
 * last.
 */
#include "ProcessWatch.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace quorvel::sim {

namespace {

constexpr long kCheckUs = 200'000;

int watchedPid = 0;
int watchedFd = -1;   // a pidfd: readable once the process has ended, zombie or not
volatile std::sig_atomic_t* stopFlag = nullptr;

bool watchedProcessEnded()
{
    if (watchedFd >= 0) {
        pollfd p{watchedFd, POLLIN, 0};
        // A zero timeout makes poll only look: a result above 0 means the pidfd is readable, so
        // the process has ended.
        return ::poll(&p, 1, 0) > 0;
    }
    // Only ESRCH counts as ended; other failures, such as EPERM, leave the process counted as
    // alive.
    return ::kill(watchedPid, 0) != 0 && errno == ESRCH;
}

void checkWatchedProcess(int)
{
    // The handler puts errno back so the interrupted code keeps its own value.
    const int savedErrno = errno;
    if (watchedProcessEnded())
        *stopFlag = 1;
    errno = savedErrno;
}

int openPidFd(int pid)
{
#ifdef SYS_pidfd_open
    // This form is built only where the headers define the syscall number; otherwise the call
    // fails with ENOSYS and the kill check is used.
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

bool stopWhenProcessEnds(int pid, volatile std::sig_atomic_t& stop, std::string* error)
{
    watchedPid = pid;
    watchedFd = openPidFd(pid);
    // Without pidfds (old kernels) a look at the process id has to do.
    if (watchedFd < 0 && (errno == ESRCH || (::kill(pid, 0) != 0 && errno == ESRCH))) {
        *error = "--exit-with-pid: no process " + std::to_string(pid);
        return false;
    }
    // The flag pointer is set before the handler is installed, so the handler never reaches a null
    // stopFlag.
    stopFlag = &stop;

    struct sigaction sa {};
    sa.sa_handler = checkWatchedProcess;
    // SA_RESTART lets interrupted calls that support it resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGALRM, &sa, nullptr);
    // The first expiry and the repeat interval are both 200 ms.
    const itimerval every{{0, kCheckUs}, {0, kCheckUs}};
    if (::setitimer(ITIMER_REAL, &every, nullptr) != 0) {
        *error = std::string("--exit-with-pid: ") + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace quorvel::sim
