#include "records/ui/RecordsCommands.h"

#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

namespace quorvel {

bool runSaveDialog(QWidget* parent, const CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages,
                   SavedGroup* saved, const std::optional<InspectionRecord>& inspection)
{
    SaveGroupDialog dialog(currentGroup, db, messages, parent);
    dialog.setInspection(inspection);
    const bool closed = dialog.exec() == QDialog::Accepted;
    *saved = dialog.savedAs();
    return closed;
}

bool runGroupBrowser(QWidget* parent, const DatabaseConfig& db, Messages& messages, LoadedGroup* loaded)
{
    GroupBrowser browser(db, messages, parent);
    if (browser.exec() != QDialog::Accepted)
        return false;
    *loaded = browser.loadedGroup();
    return true;
}

} // namespace quorvel
