#pragma once
// Drives records_save_child: a station saving in a process of its own.

#include "records/DatabaseConfig.h"

#include <QList>
#include <QProcess>

namespace quorvel::test {

class SaveChildProcess {
public:
    // Starts the child and waits until it has the database open.
    bool start(const DatabaseConfig& config, int readings, int groups, float mark, QString* why);
    // Lets it save.
    void go();
    void kill();
    // Waits for the end; true when it saved everything it was asked to.
    bool finish(QString* why);
    // The numbers of the groups it reported saved so far.
    QList<int> savedGroups();

private:
    QProcess m_process;
    QByteArray m_out;
};

} // namespace quorvel::test
