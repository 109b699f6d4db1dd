#pragma once
// What an earlier run left in its journal, read at start before the window
// follows the group.

#include "measure/journal/JournalRecords.h"

#include <QString>

namespace quorvel {

class CurrentGroup;
class UnsavedJournal;

struct RecoveredJournal {
    enum class Outcome {
        Nothing,     // no journal, or none with unsaved readings (it is deleted)
        Readings,    // unsaved readings to offer back
        SetAside,    // a damaged journal, renamed to keptAs
    };
    Outcome outcome = Outcome::Nothing;
    journal::JournalContents contents;
    QString keptAs;        // SetAside: where the damaged file is now
    QString problem;       // SetAside: what was wrong with it; or why the file could not be read
};

// Reads the journal at path. A damaged one is renamed beside itself with
// ".damaged" (numbered when that name is taken), so that it is never read
// again and never lost.
RecoveredJournal recoverJournal(const QString& path);

// Makes the recovered readings the current group, as they were, and has the
// journal keep them from there on.
void restoreRecovered(const journal::JournalContents& contents, CurrentGroup& group, UnsavedJournal& journal);

// Deletes the journal at path (the user discarded what it held).
void discardRecovered(const QString& path);

} // namespace quorvel
