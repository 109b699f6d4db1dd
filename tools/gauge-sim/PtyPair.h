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

    int masterFd() const { return m_master; }
    int slaveFd() const { return m_slave; }
    const std::string& slavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_linkPath;
};

} // namespace quorvel::sim
