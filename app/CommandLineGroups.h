#pragma once
// What the runs without a window (--export, --check) share: the group numbers
// as given, the store's problems in one line for stderr.

#include "records/DatabaseConfig.h"
#include "records/StoreError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel {

// Store messages are written for a message box, in lines; stderr gets one.
QString oneLine(QString text);

// The numbers in the order given, each once; none, with the sentence that
// says which is not a group number, when one is not.
std::optional<QList<int>> readGroupNumbers(const QStringList& groups, QString* problem);

// Why the records database could not be opened, in a sentence.
QString openProblem(const StoreError& opened, const DatabaseConfig& db);

} // namespace quorvel
