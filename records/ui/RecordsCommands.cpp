#include "records/ui/RecordsCommands.h"

#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

namespace quorvel {

bool runSaveDialog(QWidget* parent, CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages)
{
    SaveGroupDialog dialog(currentGroup, db, messages, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool runGroupBrowser(QWidget* parent, CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages, int* loadedGid)
{
    GroupBrowser browser(currentGroup, db, messages, parent);
    const bool loaded = browser.exec() == GroupBrowser::Loaded;
    if (loaded && loadedGid)
        *loadedGid = browser.loadedGroupNumber();
    return loaded;
}

} // namespace quorvel
