#pragma once
// Knows whether the current group holds readings from the gauge that no save
// has stored yet, and asks before anything would drop them.

#include "measure/CurrentGroup.h"

#include <functional>

namespace quorvel {

class Messages;

class UnsavedReadingsGuard {
public:
    // save opens the save dialog and tells whether the group was saved.
    UnsavedReadingsGuard(const CurrentGroup& group, Messages& messages, std::function<bool()> save);

    // Readings came in from the gauge: a live reading or a picked file.
    void readingsChanged() { m_changed = true; }
    // The group is stored in the database: saved, or just loaded from it.
    void groupStored() { m_changed = false; }

    bool hasUnsavedReadings() const;

    // True when the caller may go on and drop or replace the group: nothing
    // unsaved, Discard, or Save with the save succeeding. False on Cancel
    // and on a save that failed or was quit.
    bool mayDropGroup();

private:
    const CurrentGroup& m_group;
    Messages& m_messages;
    std::function<bool()> m_save;
    bool m_changed = false;
};

} // namespace quorvel
