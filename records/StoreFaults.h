#pragma once
// What a database error means: the file is held by another program, it is
// damaged, another station holds the shared database, the server took too long.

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

} // namespace quorvel
