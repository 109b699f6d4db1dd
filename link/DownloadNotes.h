#pragma once
// What the user learns when a download ends about files that did not arrive
// exactly as the gauge holds them: a file longer than a slot, readings that
// may be the gauge's repeat of the readings before them.

#include "StoredFiles.h"
#include <QStringList>

namespace quorvel {

// One sentence per finding, files in order; empty when every file arrived whole.
QStringList downloadNotes(const StoredFiles& files);

} // namespace quorvel
