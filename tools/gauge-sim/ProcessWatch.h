#pragma once
// --exit-with-pid: the simulator of a demo stops when the program it was
// started for ends, however that program ends (closed, killed, crashed), so
// no simulator is left behind holding a pseudo-terminal.

#include <csignal>
#include <string>

namespace quorvel::sim {

// Sets stop once process pid has ended, seen by a timer signal a few times a
// second (which also wakes the main loop's wait). False, with error, when
// there is no such process or the timer cannot be set.
bool stopWhenProcessEnds(int pid, volatile std::sig_atomic_t& stop, std::string* error);

} // namespace quorvel::sim
