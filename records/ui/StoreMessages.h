#pragma once
// The sentences a user reads when the records store fails: what happened,
// what was (not) done, and what to do. The store reports data (StoreError);
// the dialogs and the command line say it with these.

#include "records/DatabaseConfig.h"
#include "records/StoreError.h"

#include <QString>
#include <optional>

namespace quorvel {

struct CsvOutcome;
struct LoadedGroup;
class RecordsStore;

// For after "the records ": file "PATH" or database "NAME" on HOST; no password.
QString describeDatabase(const DatabaseConfig& config);

// Why address names no database this program can use.
QString addressProblemMessage(AddressProblem problem, const QString& address);
// DatabaseConfig::fromUrl and fromOptions, saying in error why not.
std::optional<DatabaseConfig> databaseFromUrl(const QString& url, QString* error);
std::optional<DatabaseConfig> databaseFromOptions(const QString& commandLineUrl, QString* error);

// What the user asked for when the store failed.
enum class StoreTask { Open, NextNumber, Save, List, Load, Export, Modify, Delete, Import, SaveInspection };

QString storeMessage(StoreTask task, const StoreError& error, const DatabaseConfig& config);

// Opens the store; false with the sentence that says why not.
bool openStore(RecordsStore& store, QString* why);

// A loaded group cut at the most a group can hold: how many were loaded.
QString firstPartMessage(const LoadedGroup& group);

// What a CSV file that could not be written says (CannotWrite).
QString csvFileMessage(const CsvOutcome& outcome);
// What a CSV export's failure says, whether the store or the file failed.
QString csvMessage(const CsvOutcome& outcome, const QString& fileName, const DatabaseConfig& config);

} // namespace quorvel
