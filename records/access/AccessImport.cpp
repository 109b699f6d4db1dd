#include "records/access/AccessImport.h"

#include "records/RecordsStore.h"
#include "records/ui/AccessMessages.h"
#include "records/ui/StoreMessages.h"
#include "records/access/ImportNumbering.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"

namespace quorvel {

bool readAccessFile(const QString& oldFile, ImportPlan* plan, QString* error)
{
    OldRecords old;
    OldRecordsProblem problem;
    if (!accessReadingAvailable()) {
        problem = readOldRecords(oldFile, &old);
    } else if (JetFileProblem jet = checkJetFile(oldFile); jet.found()) {
        problem.kind = OldRecordsProblem::Kind::FileCheck;
        problem.path = oldFile;
        problem.jet = std::move(jet);
    } else {
        problem = readOldRecords(oldFile, &old);
    }
    if (problem.failed()) {
        *error = oldRecordsProblemText(problem);
        return false;
    }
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
