#pragma once
// The bounds on every wait on a server; what an engine's error means is
// storeErrorOf (StoreError.h).

namespace quorvel {

// Bounds on every wait on the PostgreSQL server, in seconds.
inline constexpr int kLockWaitSeconds = 5;         // for another station's lock
inline constexpr int kStatementSeconds = 30;       // for one statement
inline constexpr int kStalledStationSeconds = 60;  // a station idle inside a save loses its lock

} // namespace quorvel
