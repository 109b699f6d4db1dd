#pragma once
// Asks before anything would lose readings from the gauge that the records
// database does not hold and that cannot be had again: live readings, and a
// downloaded file's readings once its slot holds something else.

#include "link/StoredFiles.h"
#include "measure/CurrentGroup.h"

#include <functional>

namespace quorvel {

class Messages;

class UnsavedReadingsGuard {
public:
    // save opens the save dialog and tells whether the group was saved.
    // stopMeasurement ends a running live measurement as STOP does (nothing
    // when none runs): the save dialog never opens while readings arrive.
    UnsavedReadingsGuard(const CurrentGroup& group, const StoredFiles& files, Messages& messages,
                         std::function<bool()> save, std::function<void()> stopMeasurement = {});

    // How many readings replacing or dropping the group would lose.
    int readingsAtRisk() const;
    bool hasUnsavedReadings() const { return readingsAtRisk() > 0; }

    // True when the caller may go on and drop or replace the group: nothing
    // to lose, Discard, or Save with the save succeeding. False on Cancel
    // and on a save that failed or was quit.
    bool mayDropGroup();

private:
    bool fileStillHeld() const;

    const CurrentGroup& m_group;
    const StoredFiles& m_files;
    Messages& m_messages;
    std::function<bool()> m_save;
    std::function<void()> m_stopMeasurement;
};

} // namespace quorvel
