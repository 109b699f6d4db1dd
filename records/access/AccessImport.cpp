#include "records/access/AccessImport.h"

#include "records/RecordsStore.h"
#include "records/ui/AccessMessages.h"
#include "records/ui/StoreMessages.h"
#include "records/access/ImportNumbering.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"

#include <QCoreApplication>

namespace quorvel {

bool readAccessFile(const QString& oldFile, ImportPlan* plan, QString* error)
{
    if (!accessReadingAvailable()) {
        OldRecords none;
        readOldRecords(oldFile, &none, error);
        return false;
    }
    if (const QString problem = jetFileProblem(oldFile); !problem.isEmpty()) {
        *error = problem + QCoreApplication::translate("AccessImport", " Nothing was imported.");
        return false;
    }
    OldRecords old;
    if (!readOldRecords(oldFile, &old, error))
        return false;
    *plan = planImport(old);
    return true;
}

bool writeImport(const QString& oldFile, ImportPlan& plan, RecordsStore& store, QString* summary, QString* error)
{
    if (const StoreError e = store.importGroups(plan.groups, numberImportedGroups); e.failed()) {
        *error = storeMessage(StoreTask::Import, e, store.config());
        return false;
    }
    *summary = importSummary(oldFile, store.config(), plan);
    return true;
}

bool importAccessFile(const QString& oldFile, RecordsStore& store, QString* summary, QString* error)
{
    ImportPlan plan;
    return readAccessFile(oldFile, &plan, error) && writeImport(oldFile, plan, store, summary, error);
}

} // namespace quorvel
