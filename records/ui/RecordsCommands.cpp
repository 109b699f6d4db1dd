#include "records/ui/RecordsCommands.h"

#include "records/ui/TfrmDb.h"
#include "records/ui/TfrmSave.h"

namespace quorvel {

bool runSaveDialog(QWidget* parent, TDataRec& curData, const DatabaseConfig& db, Messages& messages)
{
    TfrmSave frmSave(curData, db, messages, parent);
    return frmSave.exec() == QDialog::Accepted;
}

bool runDbDialog(QWidget* parent, TDataRec& curData, const DatabaseConfig& db, Messages& messages, int* loadedGid)
{
    TfrmDb frmDb(curData, db, messages, parent);
    const bool loaded = frmDb.exec() == TfrmDb::Loaded;
    if (loaded && loadedGid)
        *loadedGid = frmDb.loadedGroupNumber();
    return loaded;
}

} // namespace quorvel
