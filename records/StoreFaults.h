#pragma once
// What a database error means for the user: the file is held by another
// program, it is damaged, another station holds the shared database, the
// server took too long; and the messages that say so and what to do.

#include <QString>

class QSqlError;

namespace quorvel {

// Bounds on every wait on the PostgreSQL server, in seconds.
inline constexpr int kLockWaitSeconds = 5;         // for another station's lock
inline constexpr int kStatementSeconds = 30;       // for one statement
inline constexpr int kStalledStationSeconds = 60;  // a station idle inside a save loses its lock

enum class StoreFault { InUse, Damaged, HeldByStation, ServerTimedOut, Other };

StoreFault faultOf(const QSqlError& error);
// The engine's own text, never empty.
QString engineText(const QSqlError& error);

// The message for a failed write or read: what happened, that `nothingDone`
// (e.g. "Nothing was stored"), and what to do. Other faults give
// "`failed`: engine text" and `nothingDone`.
QString faultMessage(const QSqlError& error, const QString& failed, const QString& nothingDone, const QString& retry);

} // namespace quorvel
