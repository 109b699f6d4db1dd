// gauge-sim: a coating thickness gauge on a pseudo-terminal, for demos and
// end-to-end tests. See --help.

#include "ProcessWatch.h"
#include "PtyPair.h"
#include "SimLoop.h"
#include "SimOptions.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {
// Set by the signal handler or by stopWhenProcessEnds; SimLoop::run tests it on each pass and
// waits at most 200 ms at a time, so a stop is seen soon.
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int)
{
    stopRequested = 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);   // for the command-line parser only
    using namespace quorvel::sim;
    SimOptions options;
    QString message;
    switch (parseSimOptions(QCoreApplication::arguments(), options, &message)) {
    case ParseResult::Exit: return 0;
    case ParseResult::Error:
        std::fprintf(stderr, "gauge-sim: %s\n", qPrintable(message));
        // Exit status 2 means bad arguments; 1 means setup of the pty, link, process watch or open
        // watch failed.
        return 2;
    case ParseResult::Run: break;
    }

    PtyPair pty;
    std::string error;
    if (!pty.open(&error) || (!options.linkPath.empty() && !pty.makeLink(options.linkPath, &error))) {
        std::fprintf(stderr, "gauge-sim: %s\n", error.c_str());
        return 1;
    }
    // Ignored so that a write to a closed end returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Zero-initialised, so the handler runs with no flags and an empty extra mask.
    struct sigaction sa {};
    sa.sa_handler = requestStop;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
    if (options.exitWithPid > 0 && !stopWhenProcessEnds(options.exitWithPid, stopRequested, &error)) {
        std::fprintf(stderr, "gauge-sim: %s\n", error.c_str());
        return 1;
    }

    DeviceOpeners openers;
    if (!openers.watch(pty.slavePath(), &error)) {
        std::fprintf(stderr, "gauge-sim: %s\n", error.c_str());
        return 1;
    }
    // The slave path is printed only after the open watch is in place, so whoever reads this first
    // line and opens the device is counted by openers.
    std::printf("%s\n", pty.slavePath().c_str());
    std::fflush(stdout);
    SimLoop loop(pty.masterFd(), pty.slaveFd(), openers, options);
    return loop.run(stopRequested);
}
