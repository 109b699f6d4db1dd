/*
 * Checks whether a records database that will not open is an Access (Jet) file, asks the user
 * whether to import it, runs the import, and then opens the store again. offerAccessImport does
 * the checking, asking and running, and openStoreOfferingImport wraps the store's opening around
 * it. The runner is the one setAccessImportRunner put in the file-level pointer, or otherwise a
 * child-process runner made for that one call.
 */
#include "records/ui/AccessImportOffer.h"

#include "platform/LogCategories.h"
#include "platform/Messages.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/RecordsCommands.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"
#include "records/ui/ProcessImportRunner.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

// Null unless a runner was set; while it is null, each import runs through a ProcessImportRunner
// made inside offerAccessImport.
AccessImportRunner* g_runner = nullptr;

} // namespace

void setAccessImportRunner(AccessImportRunner* runner)
{
    g_runner = runner;
}

AccessImportOutcome offerAccessImport(const DatabaseConfig& db, Messages& messages, QWidget* parent)
{
    // PostgreSQL configurations, and builds whose reader reports itself unavailable, are never
    // asked about an import.
    if (db.isPostgres() || !accessReadingAvailable())
        return AccessImportOutcome::NotAccess;
    const QString path = db.resolvedFile();
    // Only the file's Jet signature is checked here; reading the tables is left to the runner.
    if (!hasJetSignature(path))
        return AccessImportOutcome::NotAccess;
    const QString caption = QCoreApplication::translate("AccessImport", "Access database");
    const QString question = QCoreApplication::translate("AccessImport",
                                 "The records database \"%1\" is an Access (Jet) database of the old program, which this "
                                 "program cannot read.\r\nImport its groups into a new records database now? The Access "
                                 "file is kept beside it as \"%1.access\".").arg(path);
    if (!messages.askYesNo(caption, question))
        return AccessImportOutcome::Declined;
    ProcessImportRunner processRunner;
    // A runner set from outside replaces the local child-process runner, which lives only as long
    // as this call.
    AccessImportRunner& runner = g_runner ? *g_runner : processRunner;
    QString summary;
    QString error;
    // On failure, the runner's error text is shown as it is, and the caller is told Failed so that
    // it adds no second message.
    if (!runner.run(path, parent, &summary, &error)) {
        messages.show(caption, error, MsgIcon::Error);
        return AccessImportOutcome::Failed;
    }
    messages.show(caption, summary, MsgIcon::Information);
    return AccessImportOutcome::Imported;
}

bool openStoreOfferingImport(RecordsStore& store, Messages& messages, QWidget* parent)
{
    QString why;
    if (openStore(store, &why))
        return true;
    // An Access file in the database's place can be imported first; the
    // dialog then goes on with the new database.
    const AccessImportOutcome offer = offerAccessImport(store.config(), messages, parent);
    if (offer == AccessImportOutcome::Failed)
        return false;   // the import said why
    // Only a finished import tries the store again. NotAccess and Declined fall through to the
    // message below, which shows the reason left in why by the most recent openStore call.
    if (offer == AccessImportOutcome::Imported && openStore(store, &why))
        return true;
    qCDebug(lcRecords) << "the records database stays closed:" << why;
    messages.show(QString::fromLatin1(kErrorCaption), why, MsgIcon::Error);
    return false;
}

} // namespace quorvel
