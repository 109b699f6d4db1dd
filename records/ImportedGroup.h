#pragma once
// A group brought over from another records file, ready to be written:
// its own number (kept when free), its values and its readings in order.

#include <QDateTime>
#include <QString>
#include <vector>

namespace quorvel {

struct ImportedReading {
    int did = 0;        // position in the group, as the old file numbered it
    double value = 0;   // stored as read, not rounded
};

struct ImportedGroup {
    int oldGid = 0;     // the number it had in the old file
    QDateTime time;
    int probeType = 1;
    QString comment;
    std::vector<ImportedReading> readings;
    int newGid = 0;     // set by the import's numbering: oldGid when it was free, else the next free one
};

} // namespace quorvel
