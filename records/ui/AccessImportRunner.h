#pragma once
// Runs the import of an Access records file into a new records database
// standing in its place. The program runs it in a child process; tests put
// a runner of their own in its place.

#include <QString>

class QWidget;

namespace quorvel {

class AccessImportRunner {
public:
    virtual ~AccessImportRunner() = default;
    // accessFile is the records database's own path. True with the import's
    // summary; false with a message (and the file where and as it was).
    virtual bool run(const QString& accessFile, QWidget* parent, QString* summary, QString* error) = 0;
};

} // namespace quorvel
