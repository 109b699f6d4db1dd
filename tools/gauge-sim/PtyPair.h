#pragma once
// A pseudo-terminal pair: we keep the master side, the program under test
// opens the slave device as if it were a serial port. We also keep a handle
// of our own on the slave, so the program's close is never the last one:
// a last close hangs the line up, and what the program wrote just before it
// could be lost with the hang-up.

#include <string>

namespace quorvel::sim {

class PtyPair {
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Opens the master (non-blocking) and holds the slave open in raw mode.
    bool open(std::string* error);
    // Makes a symbolic link to the slave device; removed again on destruction.
    bool makeLink(const std::string& linkPath, std::string* error);

    int masterFd() const { return master_; }
    int slaveFd() const { return slave_; }
    const std::string& slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_;
};

} // namespace quorvel::sim
