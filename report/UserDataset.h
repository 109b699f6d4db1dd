#pragma once
// A row source whose end is given by a count: rows 0..rowCount-1. The
// program follows the engine's walk through the three events.

#include <functional>

namespace quorvel {

class UserDataset {
public:
    int rowCount = 0;
    std::function<void()> onFirst;
    std::function<void()> onNext;   // only while the new row is below the count
    std::function<void()> onPrior;

    void first();
    void next();
    void prior();
    bool eof() const { return m_recNo >= rowCount; }
    int recNo() const { return m_recNo; }

private:
    int m_recNo = 0;
};

} // namespace quorvel
