#pragma once
// The sentences about an old Access (Jet) file that cannot be read: what is
// wrong with it, naming the file.

#include "records/DatabaseConfig.h"
#include "records/access/AccessImportCommand.h"
#include "records/access/ImportPlan.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"

#include <QString>

namespace quorvel {

// What an import brought into the records database config: how many groups
// and readings, under which numbers, what was left out and why.
QString importSummary(const QString& oldFile, const DatabaseConfig& config, const ImportPlan& plan);

// What the import did with the files at the database's place (target), or
// why it stopped there; other is the second file the event names.
QString importFileText(ImportFileEvent event, const QString& target, const QString& other = QString());

// One line of the import's summary: a row or group left out, or a note.
QString importRemarkText(const ImportRemark& remark);

// Why nothing was imported from an old records file, naming it; empty when
// nothing is wrong.
QString oldRecordsProblemText(const OldRecordsProblem& problem);

// One sentence naming the file and what is wrong; empty when nothing is.
QString jetProblemText(const JetFileProblem& problem);

} // namespace quorvel
