#pragma once
// Asks before anything would lose readings from the gauge that the records
// database does not hold and that the program cannot show again: live
// readings, and a downloaded file's readings once its slot holds something
// else or the program ends.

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
    // measuring tells whether one runs, so that the question says more
    // readings are arriving than it counts.
    UnsavedReadingsGuard(const CurrentGroup& group, const StoredFiles& files, Messages& messages,
                         std::function<bool()> save, std::function<void()> stopMeasurement = {},
                         std::function<bool()> measuring = {});

    enum class Loss {
        Replaced,   // another group takes its place; the downloaded files stay
        Closed,     // the program ends, and the downloaded files with it
    };

    // How many readings the loss would take.
    int readingsAtRisk(Loss loss) const;

    // True when the caller may go on and replace the group, or end with it:
    // nothing to lose, Discard, or Save with the save succeeding. False on
    // Cancel and on a save that failed or was quit.
    bool mayReplaceGroup() { return mayLose(Loss::Replaced); }
    bool mayDropGroup() { return mayLose(Loss::Closed); }

private:
    bool mayLose(Loss loss);
    bool fileStillHeld() const;

    const CurrentGroup& m_group;
    const StoredFiles& m_files;
    Messages& m_messages;
    std::function<bool()> m_save;
    std::function<void()> m_stopMeasurement;
    std::function<bool()> m_measuring;
};

} // namespace quorvel
