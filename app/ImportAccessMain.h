#pragma once
// The --import-access run of the program: no window, no port, no
// one-instance guard; the summary on stdout, one line on stderr on failure.

#include "app/AppOptions.h"
#include "records/DatabaseConfig.h"

namespace quorvel {

// Returns the exit code: 0 imported, 1 failed.
int runImportAccess(const AppOptions& options, const DatabaseConfig& db);

} // namespace quorvel
