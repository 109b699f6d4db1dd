#pragma once
// Writes small Jet 4 database files (the format of the old records program)
// so that the importer can be tested against files we build ourselves.

#include <QString>
#include <QVariant>
#include <vector>

namespace quorvel::test {

enum class JetType { Byte, Long, Single, Double, DateTime, Text };   // Jet types 0x02, 0x04, 0x06, 0x07, 0x08, 0x0A

struct JetColumn {
    QString name;
    JetType type;
    int textLength = 50;   // in characters, Text only
};

struct JetTable {
    QString name;
    std::vector<JetColumn> columns;
    // One QVariant per column; a null QVariant stores NULL.
    // Byte/Long take int, Single/Double take double, DateTime takes QDateTime
    // (stored as days since 1899-12-30, local clock time as the old program
    // wrote it), Text takes QString.
    std::vector<std::vector<QVariant>> rows;
};

// Writes a Jet 4 file holding exactly these user tables (plus the system
// catalog the format needs). False with a message on failure.
bool writeJet4File(const QString& path, const std::vector<JetTable>& tables, QString* error);

} // namespace quorvel::test
