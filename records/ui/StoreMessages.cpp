#include "records/ui/StoreMessages.h"

#include "records/GroupCsvFile.h"
#include "records/RecordsStore.h"
#include "records/StoreFaults.h"
#include "records/ui/SchemaMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>

namespace quorvel {

namespace {

// The parts of a failed read or write's message.
struct Wording {
    QString failed;        // "Saving the group failed"
    QString nothingDone;   // "Nothing of it was stored"
    QString retry;         // "Press Save again"
};

Wording wordingOf(StoreTask task, const StoreError& e)
{
    switch (task) {
    case StoreTask::Open:
    case StoreTask::NextNumber:
        return {QCoreApplication::translate("Records", "The next group number cannot be read"), QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Save:
        return {QCoreApplication::translate("Records", "Saving the group failed"), QCoreApplication::translate("Records", "Nothing of it was stored"), QCoreApplication::translate("Records", "Press Save again")};
    case StoreTask::List:
        return {QCoreApplication::translate("Records", "The saved groups cannot be listed"), QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Load:
    case StoreTask::Export:
        if (e.inReadings)
            return {QCoreApplication::translate("Records", "The readings of group %1 cannot all be read").arg(e.gid),
                    QCoreApplication::translate("Records", "Nothing was loaded; the current readings are as they were"), QCoreApplication::translate("Records", "Try again")};
        return {QCoreApplication::translate("Records", "The group %1 cannot be read").arg(e.gid), QCoreApplication::translate("Records", "Nothing was loaded"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Modify:
        return {QCoreApplication::translate("Records", "The group %1 could not be changed").arg(e.gid), QCoreApplication::translate("Records", "It is as it was"), QCoreApplication::translate("Records", "Press Save again")};
    case StoreTask::Delete:
        return {QCoreApplication::translate("Records", "The group %1 could not be deleted").arg(e.gid), QCoreApplication::translate("Records", "It is still there"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Import:
        return {QCoreApplication::translate("Records", "Importing the groups failed"), QCoreApplication::translate("Records", "None of them was stored"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::SaveInspection:
        return {QCoreApplication::translate("Records", "The inspection record of group %1 could not be stored").arg(e.gid),
                QCoreApplication::translate("Records", "The stored record is as it was"), QCoreApplication::translate("Records", "Try again")};
    }
    return {};
}

QString engineWords(const StoreError& e)
{
    // The engine answered, but with nothing a group number can follow.
    if (e.kind == StoreErrorKind::NoHighestNumber)
        return QCoreApplication::translate("Records", "no highest group number");
    if (e.kind == StoreErrorKind::BadHighestNumber)
        return QCoreApplication::translate("Records", "the highest group number, \"%1\", is not a group number").arg(e.detail);
    return e.engineText.isEmpty() ? QCoreApplication::translate("Records", "unknown database error") : e.engineText;
}

// A failed read or write: what happened, that nothing was done, and what to do.
QString faultMessage(const StoreError& e, const Wording& w)
{
    switch (e.kind) {
    case StoreErrorKind::HeldByStation:
        return QCoreApplication::translate("Records", "%1: another station is holding the records database. It has been saving for more "
                  "than %2 seconds, or it stopped in the middle of a save.\r\n%3. %4 in a moment; "
                  "a station that stopped loses its hold after %5 seconds.")
            .arg(w.failed).arg(kLockWaitSeconds).arg(w.nothingDone, w.retry).arg(kStalledStationSeconds);
    case StoreErrorKind::ServerTimedOut:
        return QCoreApplication::translate("Records", "%1: the database server did not finish within %2 seconds.\r\n%3. Check the server "
                  "and the network, then %4.")
            .arg(w.failed).arg(kStatementSeconds).arg(w.nothingDone, w.retry.toLower());
    case StoreErrorKind::Damaged:
        return QCoreApplication::translate("Records", "%1: the records database is damaged (%2).\r\n%3. Close the program and restore the "
                  "file from your latest backup copy.")
            .arg(w.failed, engineWords(e), w.nothingDone);
    case StoreErrorKind::InUse:
        return QCoreApplication::translate("Records", "%1: the records database is in use by another program (%2).\r\n%3. Close the other "
                  "program, then %4.")
            .arg(w.failed, engineWords(e), w.nothingDone, w.retry.toLower());
    default:
        break;
    }
    return QCoreApplication::translate("Records", "%1: %2\r\n%3; check the records database, then %4.")
        .arg(w.failed, engineWords(e), w.nothingDone, w.retry.toLower());
}

QString missingValueName(MissingValue missing)
{
    switch (missing) {
    case MissingValue::ProbeType: return QCoreApplication::translate("Records", "probe type (\u63a2\u5934)");
    case MissingValue::Comment: return QCoreApplication::translate("Records", "comment (\u5907\u6ce8)");
    case MissingValue::Time:
    case MissingValue::None: break;
    }
    return QCoreApplication::translate("Records", "valid date-time (\u65f6\u95f4)");
}

// A column of the inspection table in words.
QString inspectionFieldName(const QString& column)
{
    static const struct {
        const char* column;
        const char* name;
    } names[] = {
        {"Standard", QT_TRANSLATE_NOOP("Records", "standard")},
        {"Nominal", QT_TRANSLATE_NOOP("Records", "nominal thickness (NDFT)")},
        {"Maximum", QT_TRANSLATE_NOOP("Records", "maximum thickness")},
        {"Minimum", QT_TRANSLATE_NOOP("Records", "minimum thickness")},
        {"Profile", QT_TRANSLATE_NOOP("Records", "roughness correction")},
        {"Correction", QT_TRANSLATE_NOOP("Records", "correction value")},
        {"Area", QT_TRANSLATE_NOOP("Records", "area")},
        {"SpotSize", QT_TRANSLATE_NOOP("Records", "readings per spot")},
        {"SpotLow", QT_TRANSLATE_NOOP("Records", "lowest spot percentage")},
        {"SpotHigh", QT_TRANSLATE_NOOP("Records", "highest spot percentage")},
        {"Structure", QT_TRANSLATE_NOOP("Records", "structure")},
        {"Coat", QT_TRANSLATE_NOOP("Records", "coat")},
        {"Inspector", QT_TRANSLATE_NOOP("Records", "inspector")},
        {"GaugeSerial", QT_TRANSLATE_NOOP("Records", "gauge serial number")},
        {"ProbeSerial", QT_TRANSLATE_NOOP("Records", "probe serial number")},
        {"FoilStated", QT_TRANSLATE_NOOP("Records", "stated foil thickness")},
        {"FoilMeasured", QT_TRANSLATE_NOOP("Records", "measured foil thickness")},
    };
    for (const auto& n : names) {
        if (column == QLatin1String(n.column))
            return QCoreApplication::translate("Records", n.name);
    }
    return column;
}

// A record that cannot be stored as it is, or a stored one this program cannot read.
QString inspectionMessage(StoreTask task, const StoreError& e)
{
    const QString field = inspectionFieldName(e.detail);
    if (e.kind == StoreErrorKind::InspectionTextTooLong)
        return QCoreApplication::translate("Records", "The %1 of an inspection record holds at most %2 characters; this one has %3. "
                                                      "Shorten it and save again.")
            .arg(field).arg(RecordsStore::kMaxInspectionText).arg(e.count);
    if (task == StoreTask::Load || task == StoreTask::Export)
        return QCoreApplication::translate("Records", "The inspection record of group %1 cannot be read: its %2 (column \"%3\") "
                                                      "holds a value this program does not know, so the group was not read.\r\n"
                                                      "Nothing was changed; correct the record with the program that wrote it.")
            .arg(e.gid).arg(field, e.detail);
    return QCoreApplication::translate("Records", "The %1 of the inspection record is not a number that can be stored.\r\n"
                                                  "Nothing was stored; correct it and save again.")
        .arg(field);
}

QString usedUpMessage(StoreTask task, const StoreError& e, const DatabaseConfig& config)
{
    if (task == StoreTask::Import)
        return QCoreApplication::translate("Records", "The group numbers are used up: the records %1 has no free "
                  "number above %2 for the group %3.\r\nNothing was stored.")
            .arg(describeDatabase(config)).arg(e.count).arg(e.gid);
    return QCoreApplication::translate("Records", "The group numbers are used up: the records %1 already holds group %2, and %3 is the "
              "highest number a group can have.\r\nNothing was stored. Save into a new records "
              "database (made with \"quorvel --init-database\"), or delete the group %2 if it is "
              "not needed.")
        .arg(describeDatabase(config), QString::number(e.count))
        .arg(std::numeric_limits<int>::max());
}

QString useARecordsFile()
{
    return QCoreApplication::translate("Records", "\r\nMove it away, or give the path of a records database made with "
                                                "\"quorvel --init-database\".");
}

// The message for a records file that SQLite found damaged (detail: what it found).
QString damagedFileMessage(const QString& path, const QString& detail)
{
    return QCoreApplication::translate("Records", "The records database \"%1\" is damaged: %2.\r\n"
                          "Nothing was read from it or written into it. Restore the file from your latest backup "
                          "copy; SQLite's own tool can rescue what is left (sqlite3 \"%1\" .recover).")
        .arg(path, detail);
}

QString nonFileMessage(const QString& path, FileProblem::Kind kind)
{
    QString what;
    switch (kind) {
    case FileProblem::Kind::Folder: what = QCoreApplication::translate("Records", "a folder"); break;
    case FileProblem::Kind::NamedPipe: what = QCoreApplication::translate("Records", "a named pipe (FIFO)"); break;
    case FileProblem::Kind::Device: what = QCoreApplication::translate("Records", "a device"); break;
    case FileProblem::Kind::Socket: what = QCoreApplication::translate("Records", "a socket"); break;
    default: what = QCoreApplication::translate("Records", "not a regular file"); break;
    }
    return QCoreApplication::translate("Records", "\"%1\" is %2, not a records database file.").arg(path, what) + useARecordsFile();
}

// What stands at the path instead of a records file, and what to do.
QString fileProblemMessage(const QString& path, const FileProblem& p)
{
    using Kind = FileProblem::Kind;
    switch (p.kind) {
    case Kind::None:
        return QString();
    case Kind::Missing:
        return QCoreApplication::translate("Records", "The records database \"%1\" does not exist.\r\n"
                              "Create it with \"quorvel --init-database\", or start the program in the folder "
                              "that holds it.").arg(path);
    case Kind::DanglingLink:
        return QCoreApplication::translate("Records", "The records database \"%1\" is a link to \"%2\", which does not exist.")
                   .arg(path, p.detail) + useARecordsFile();
    case Kind::Folder:
    case Kind::NamedPipe:
    case Kind::Device:
    case Kind::Socket:
    case Kind::NotRegular:
        return nonFileMessage(path, p.kind);
    case Kind::Unreadable:
        return QCoreApplication::translate("Records", "The file \"%1\" cannot be read: %2").arg(path, p.detail);
    case Kind::Empty:
        return QCoreApplication::translate("Records", "The file \"%1\" is empty (0 bytes), not a records database. It was left as it is.")
                   .arg(path) + useARecordsFile();
    case Kind::AccessFile:
        return QCoreApplication::translate("Records", "The file \"%1\" is an Access (Jet) database, which this program cannot read. "
                              "Its groups have to be moved into a new records database.").arg(path);
    case Kind::NotADatabase:
        return QCoreApplication::translate("Records", "The file \"%1\" is not a database.").arg(path) + useARecordsFile();
    case Kind::HeaderTooShort:
        return damagedFileMessage(path, QCoreApplication::translate("Records", "it is shorter than the header of an SQLite database"));
    case Kind::HeaderInvalid:
        return damagedFileMessage(path, QCoreApplication::translate("Records", "it starts like an SQLite database, but its header is not valid"));
    case Kind::CutShort:
        return QCoreApplication::translate("Records", "The records database \"%1\" is cut short: it holds %2 bytes where its header "
                              "speaks of %3, so it is damaged.\r\nNothing was read from it or written into it. "
                              "Restore the file from your latest backup copy.")
            .arg(path).arg(p.size).arg(p.expected);
    }
    return QString();
}

QString openMessage(const StoreError& e, const DatabaseConfig& config)
{
    const QString path = config.resolvedFile();
    switch (e.kind) {
    case StoreErrorKind::FileRefused:
        return fileProblemMessage(path, e.file);
    case StoreErrorKind::InUse:
        return QCoreApplication::translate("Records", "The records database \"%1\" is in use by another program (%2).\r\n"
                              "Close the other program and try again.").arg(path, engineWords(e));
    case StoreErrorKind::Damaged:
        if (!e.detail.isEmpty())
            return damagedFileMessage(path, QCoreApplication::translate("Records", "SQLite's check found %1").arg(e.detail));
        return damagedFileMessage(path, engineWords(e));
    case StoreErrorKind::CannotConnect:
        return QCoreApplication::translate("Records", "Cannot connect to the records %1: %2\r\n"
                                "Check that the server is running and that the address given with --database "
                                "or QUORVEL_DATABASE is right.").arg(describeDatabase(config), engineWords(e));
    case StoreErrorKind::SettingRefused:
        return QCoreApplication::translate("Records", "The records %1 does not accept the setting \"%2\": %3\r\n"
                                "Use PostgreSQL 9.6 or later.")
            .arg(describeDatabase(config), e.detail, engineWords(e));
    case StoreErrorKind::WrongTables:
        return QCoreApplication::translate("Records", "The records %1 does not have the expected tables. %2\r\n"
                                "Use a records database made with \"quorvel --init-database\".")
            .arg(describeDatabase(config), tablesProblemText(e.tables));
    default:
        break;
    }
    return QCoreApplication::translate("Records", "The records database \"%1\" cannot be opened: %2\r\n"
                          "Check that the file is a records database and may be written.").arg(path, engineWords(e));
}

} // namespace

QString describeDatabase(const DatabaseConfig& config)
{
    if (!config.isPostgres())
        return QCoreApplication::translate("Records", "file \"%1\"").arg(config.resolvedFile());
    return QCoreApplication::translate("Records", "database \"%1\" on %2")
        .arg(config.name, config.host.isEmpty() ? QStringLiteral("localhost") : config.host);
}

QString addressProblemMessage(AddressProblem problem, const QString& address)
{
    switch (problem) {
    case AddressProblem::None:
        break;
    case AddressProblem::NotPostgresAddress:
        return QCoreApplication::translate("Records", "\"%1\" is not a database address of the form "
                                                      "postgresql://USER@HOST:PORT/NAME.").arg(address);
    case AddressProblem::OtherScheme:
        return QCoreApplication::translate("Records", "\"%1\" is not a database address this program can use: "
                                                      "give a file, sqlite:PATH or postgresql://USER@HOST:PORT/NAME.")
            .arg(address);
    case AddressProblem::NoFile:
        return QCoreApplication::translate("Records", "\"%1\" names no database file.").arg(address);
    }
    return QString();
}

std::optional<DatabaseConfig> databaseFromUrl(const QString& url, QString* error)
{
    AddressProblem problem = AddressProblem::None;
    auto config = DatabaseConfig::fromUrl(url, &problem);
    if (!config && error)
        *error = addressProblemMessage(problem, url);
    return config;
}

std::optional<DatabaseConfig> databaseFromOptions(const QString& commandLineUrl, QString* error)
{
    AddressProblem problem = AddressProblem::None;
    QString address;
    auto config = DatabaseConfig::fromOptions(commandLineUrl, &problem, &address);
    if (!config && error)
        *error = addressProblemMessage(problem, address);
    return config;
}

bool openStore(RecordsStore& store, QString* why)
{
    const StoreError e = store.open();
    if (!e.failed())
        return true;
    *why = storeMessage(StoreTask::Open, e, store.config());
    return false;
}

QString storeMessage(StoreTask task, const StoreError& e, const DatabaseConfig& config)
{
    switch (e.kind) {
    case StoreErrorKind::None:
        return QString();
    case StoreErrorKind::NotOpen:
        return QCoreApplication::translate("Records", "The records database is not open.");
    case StoreErrorKind::FileRefused:
    case StoreErrorKind::CannotOpen:
    case StoreErrorKind::CannotConnect:
    case StoreErrorKind::SettingRefused:
    case StoreErrorKind::WrongTables:
        return openMessage(e, config);
    case StoreErrorKind::NoSuchGroup:
        if (task == StoreTask::Export)
            return QCoreApplication::translate("Records", "There is no group %1 in the records %2.").arg(e.gid).arg(describeDatabase(config));
        return QCoreApplication::translate("Records", "The group %1 is no longer in the records database.").arg(e.gid);
    case StoreErrorKind::IncompleteGroup:
        return QCoreApplication::translate("Records", "The group %1 has no %2, so it was not loaded.\r\n"
                  "Give it one with \"Modify Parameters\" and load it again.")
            .arg(e.gid).arg(missingValueName(e.missing));
    case StoreErrorKind::CommentTooLong:
        if (task == StoreTask::Modify)
            return QCoreApplication::translate("Records", "A comment holds at most %1 characters; this one has %2. Shorten it and save again.")
                .arg(RecordsStore::kMaxCommentLength).arg(e.count);
        return QCoreApplication::translate("Records", "A comment holds at most %1 characters.").arg(RecordsStore::kMaxCommentLength);
    case StoreErrorKind::NumbersUsedUp:
        return usedUpMessage(task, e, config);
    case StoreErrorKind::InspectionTextTooLong:
    case StoreErrorKind::BadInspection:
        return inspectionMessage(task, e);
    default:
        break;
    }
    if (task == StoreTask::Open)
        return openMessage(e, config);
    return faultMessage(e, wordingOf(task, e));
}

QString firstPartMessage(const LoadedGroup& g)
{
    return QCoreApplication::translate("Records", "The group %1 holds %2 readings, more than the %3 a group can hold; "
              "the first %3 were loaded.")
        .arg(g.gid).arg(g.storedCount).arg(RecordsStore::kMaxLoadedReadings);
}

QString csvFileMessage(const CsvOutcome& o)
{
    if (o.fault != CsvOutcome::Fault::CannotWrite)
        return QString();
    return QCoreApplication::translate("Records", "The CSV file \"%1\" could not be written: %2.\r\nNo file was written; an earlier file of "
                                                  "that name is as it was. Choose a folder you may write to, with room to spare.")
        .arg(QDir::toNativeSeparators(o.fileName), o.systemText);
}

QString csvMessage(const CsvOutcome& o, const QString& fileName, const DatabaseConfig& config)
{
    if (o.fault != CsvOutcome::Fault::Database && o.fault != CsvOutcome::Fault::NoSuchGroup)
        return csvFileMessage(o);
    return QCoreApplication::translate("Records", "%1\r\nThe CSV file \"%2\" was not written.")
        .arg(storeMessage(StoreTask::Export, o.storeError, config), QDir::toNativeSeparators(fileName));
}

} // namespace quorvel
