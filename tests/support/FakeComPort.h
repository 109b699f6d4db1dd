#pragma once
// A port for tests: records what is written and delivers packets as the
// gauge would.

#include "platform/ComPort.h"
#include <string>
#include <vector>

namespace quorvel::test {

class FakeComPort : public ComPort {
public:
    void setListener(ComPortListener* l) override { listener = l; }
    bool open(const QString& device, QString* error) override
    {
        if (failOpen) {
            if (error)
                *error = failReason;
            return false;
        }
        openedDevice = device;
        opened = true;
        ++openCount;
        return true;
    }
    void close() override { opened = false; ++closeCount; }
    bool isOpen() const override { return opened; }
    int outBuffFree() const override { return freeBytes; }
    void write(const uint8_t* data, int len) override
    {
        writes.emplace_back(reinterpret_cast<const char*>(data), size_t(len));
    }
    void flush(int maxMs) override { flushedMs = maxMs; }

    // Test side.
    void deliver(const std::string& text) { listener->onPacket(text); }
    // The command letters written so far, "HHH" for three H frames.
    std::string letters() const
    {
        std::string s;
        for (auto& w : writes)
            if (w.size() >= 6)
                s += w[5];
        return s;
    }

    ComPortListener* listener = nullptr;
    bool opened = false;
    bool failOpen = false;
    QString failReason = QStringLiteral("Permission denied");
    QString openedDevice;
    int openCount = 0;
    int closeCount = 0;
    int freeBytes = 4096;
    int flushedMs = -1;
    std::vector<std::string> writes;
};

} // namespace quorvel::test
