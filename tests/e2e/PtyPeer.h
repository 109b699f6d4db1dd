#pragma once
// The far end of a pseudo-terminal played by the test itself: it keeps the
// master side open and reads only when the test asks, like a gauge that is
// slow to look at its line.

#include <QString>
#include <string>

namespace quorvel::test {

class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The device the program opens.
    const QString& device() const { return m_device; }

    // Everything the program has sent that is there to read now.
    std::string readAvailable();
    void write(const std::string& bytes);

private:
    int m_master = -1;
    QString m_device;
};

// The bytes of a command frame on the line: ":0700B49\r\n" for 'B'.
std::string commandFrame(char letter);

} // namespace quorvel::test
