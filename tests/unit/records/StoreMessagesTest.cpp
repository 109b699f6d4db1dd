// What a user reads when the store fails: each kind of failure in the words
// of what was asked for, naming the group and the numbers involved.

#include "records/RecordsStore.h"
#include "records/ui/AccessMessages.h"
#include "records/ui/SchemaMessages.h"
#include "records/ui/StoreMessages.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

StoreError error(StoreErrorKind kind, int gid = 0, qint64 count = 0, const char* engine = "")
{
    StoreError e = storeError(kind, gid, count);
    e.engineText = QString::fromLatin1(engine);
    return e;
}

TEST(StoreMessagesTest, shouldSayWhatFailedWhatWasLeftAndWhatToDo)
{
    DatabaseConfig config;
    config.file = QStringLiteral("/data/Qr.mdb");
    StoreError unreadReadings = error(StoreErrorKind::Engine, 4, 0, "disk I/O error");
    unreadReadings.inReadings = true;
    StoreError noTime = error(StoreErrorKind::IncompleteGroup, 9);
    noTime.missing = MissingValue::Time;
    StoreError badHighest = error(StoreErrorKind::BadHighestNumber);
    badHighest.detail = QStringLiteral("1e99");
    StoreError longCoat = error(StoreErrorKind::InspectionTextTooLong, 0, 120);
    longCoat.detail = QStringLiteral("Coat");
    StoreError unknownStandard = error(StoreErrorKind::BadInspection, 6);
    unknownStandard.detail = QStringLiteral("Standard");
    StoreError nanFoil = error(StoreErrorKind::BadInspection, 6);
    nanFoil.detail = QStringLiteral("FoilStated");
    const struct {
        const char* name;
        StoreTask task;
        StoreError error;
        QStringList says;
    } cases[] = {
        {"not open", StoreTask::Delete, error(StoreErrorKind::NotOpen), {"The records database is not open."}},
        {"save, engine", StoreTask::Save, error(StoreErrorKind::Engine, 0, 0, "disk full"),
         {"Saving the group failed: disk full", "Nothing of it was stored", "press save again"}},
        {"save, held by a station", StoreTask::Save, error(StoreErrorKind::HeldByStation),
         {"another station is holding", "Press Save again in a moment", "60 seconds"}},
        {"modify, server slow", StoreTask::Modify, error(StoreErrorKind::ServerTimedOut, 7),
         {"The group 7 could not be changed", "within 30 seconds", "It is as it was"}},
        {"delete, in use", StoreTask::Delete, error(StoreErrorKind::InUse, 3, 0, "database is locked"),
         {"The group 3 could not be deleted", "in use by another program (database is locked)", "It is still there"}},
        {"load, damaged", StoreTask::Load, error(StoreErrorKind::Damaged, 2, 0, "malformed"),
         {"The group 2 cannot be read", "is damaged (malformed)", "backup"}},
        {"load, readings unread", StoreTask::Load, unreadReadings,
         {"The readings of group 4 cannot all be read", "the current readings are as they were"}},
        {"load, gone", StoreTask::Load, error(StoreErrorKind::NoSuchGroup, 5),
         {"The group 5 is no longer in the records database."}},
        {"export, no such group", StoreTask::Export, error(StoreErrorKind::NoSuchGroup, 99),
         {"There is no group 99 in the records", "Qr.mdb"}},
        {"load, no time", StoreTask::Load, noTime, {"The group 9 has no valid date-time (\u65f6\u95f4)", "Modify Parameters"}},
        {"save, long comment", StoreTask::Save, error(StoreErrorKind::CommentTooLong, 0, 51),
         {"A comment holds at most 50 characters."}},
        {"modify, long comment", StoreTask::Modify, error(StoreErrorKind::CommentTooLong, 1, 51),
         {"at most 50 characters; this one has 51"}},
        {"save, numbers used up", StoreTask::Save, error(StoreErrorKind::NumbersUsedUp, 0, 2147483647),
         {"already holds group 2147483647", "--init-database"}},
        {"import, numbers used up", StoreTask::Import, error(StoreErrorKind::NumbersUsedUp, 12, 2147483647),
         {"no free number above 2147483647 for the group 12", "Nothing was stored."}},
        {"list, engine without words", StoreTask::List, error(StoreErrorKind::Engine),
         {"The saved groups cannot be listed: unknown database error"}},
        {"save, no highest number", StoreTask::Save, error(StoreErrorKind::NoHighestNumber),
         {"Saving the group failed: no highest group number", "Nothing of it was stored"}},
        {"next number, bad highest number", StoreTask::NextNumber, badHighest,
         {"The next group number cannot be read: the highest group number, \"1e99\", is not a group number"}},
        {"record, long coat", StoreTask::SaveInspection, longCoat,
         {"The coat of an inspection record holds at most 100 characters; this one has 120."}},
        {"load, record unknown", StoreTask::Load, unknownStandard,
         {"The inspection record of group 6 cannot be read: its standard (column \"Standard\")",
          "the group was not read", "Nothing was changed"}},
        {"record, foil not a number", StoreTask::SaveInspection, nanFoil,
         {"The stated foil thickness of the inspection record is not a number", "Nothing was stored"}},
        {"record, engine", StoreTask::SaveInspection, error(StoreErrorKind::Engine, 8, 0, "disk full"),
         {"The inspection record of group 8 could not be stored: disk full", "The stored record is as it was",
          "try again"}},
        {"record, group gone", StoreTask::SaveInspection, error(StoreErrorKind::NoSuchGroup, 8),
         {"The group 8 is no longer in the records database."}},
    };
    for (const auto& c : cases) {
        const QString text = storeMessage(c.task, c.error, config);
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << c.name << ": " << text.toStdString();
    }
}

// The tables found wrong on opening, and on making a database, are named
// by what is wrong: the table, the column (a group field by its label), the
// kinds found and expected.
TEST(StoreMessagesTest, shouldNameWhatIsWrongWithTheTables)
{
    using Kind = TablesProblem::Kind;
    using Column = TablesProblem::ColumnKind;
    const auto problem = [](Kind kind, const char* table, const char* column = "", Column actual = Column::Other,
                            Column expected = Column::Other, const char* engine = "") {
        TablesProblem p;
        p.kind = kind;
        p.table = QString::fromLatin1(table);
        p.column = QString::fromLatin1(column);
        p.actual = actual;
        p.expected = expected;
        p.engineText = QString::fromLatin1(engine);
        return p;
    };
    const struct {
        const char* name;
        TablesProblem problem;
        QString says;
    } cases[] = {
        {"unreadable", problem(Kind::Unreadable, "data", "", Column::Other, Column::Other, "no such module"),
         QStringLiteral("The table \"data\" cannot be read: no such module")},
        {"missing table", problem(Kind::MissingTable, "group"), QStringLiteral("The table \"group\" is missing.")},
        {"missing group field", problem(Kind::MissingColumn, "group", "Rem"),
         QStringLiteral("Field '\u5907\u6ce8' not found: the table \"group\" has no column \"Rem\".")},
        {"missing readings column", problem(Kind::MissingColumn, "data", "DID"),
         QStringLiteral("Field 'DID' not found: the table \"data\" has no column \"DID\".")},
        {"group field of another kind", problem(Kind::WrongKind, "group", "Sen", Column::Text, Column::Integer),
         QStringLiteral("Type mismatch for field '\u63a2\u5934': the column \"Sen\" of the table \"group\" is text, "
                        "expecting a whole number.")},
        {"readings column of no kind", problem(Kind::WrongKind, "data", "Data", Column::Other, Column::Real),
         QStringLiteral("Type mismatch for field 'Data': the column \"Data\" of the table \"data\" is of another kind, "
                        "expecting a number.")},
        {"time as a number", problem(Kind::WrongKind, "group", "Time", Column::Real, Column::DateTime),
         QStringLiteral("Type mismatch for field '\u65f6\u95f4': the column \"Time\" of the table \"group\" is a "
                        "number, expecting a date-time.")},
    };
    DatabaseConfig config;
    config.file = QStringLiteral("/data/Qr.mdb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tablesProblemText(c.problem), c.says);
        StoreError e = storeError(StoreErrorKind::WrongTables);
        e.tables = c.problem;
        EXPECT_EQ(storeMessage(StoreTask::Open, e, config),
                  QStringLiteral("The records file \"/data/Qr.mdb\" does not have the expected tables. %1\r\n"
                                 "Use a records database made with \"quorvel --init-database\".").arg(c.says));
        InitOutcome made;
        made.tables = c.problem;
        EXPECT_EQ(initMessage(made, config),
                  QStringLiteral("The records file \"/data/Qr.mdb\" could not be made ready: %1").arg(c.says));
    }
}

// What --init-database says for each way it ends.
TEST(StoreMessagesTest, shouldSayWhatMakingADatabaseCameTo)
{
    using Kind = InitOutcome::Kind;
    const auto outcome = [](Kind kind, const char* engine = "") {
        InitOutcome o;
        o.kind = kind;
        o.path = QStringLiteral("/data/new.mdb");
        o.engineText = QString::fromLatin1(engine);
        return o;
    };
    DatabaseConfig sqlite;
    sqlite.file = QStringLiteral("/data/new.mdb");
    QString ignored;
    const DatabaseConfig postgres = *databaseFromUrl(QStringLiteral("postgresql://db.example/records"), &ignored);
    const struct {
        const char* name;
        InitOutcome outcome;
        const DatabaseConfig& config;
        QString says;
    } cases[] = {
        {"created", outcome(Kind::Created), sqlite, QStringLiteral("Created the empty records database \"/data/new.mdb\".")},
        {"tables ready", outcome(Kind::TablesReady), postgres,
         QStringLiteral("The records tables are ready in the database \"records\" on db.example.")},
        {"file exists", outcome(Kind::FileExists), sqlite,
         QStringLiteral("The file \"/data/new.mdb\" already exists and was left as it is.\r\n"
                        "Give another file name, or move the file away first.")},
        {"cannot create", outcome(Kind::CannotCreateFile, "Permission denied"), sqlite,
         QStringLiteral("The file \"/data/new.mdb\" cannot be created: Permission denied\r\n"
                        "Check the folder and its permissions.")},
        {"engine failed", outcome(Kind::NotMadeReady, "disk I/O error"), sqlite,
         QStringLiteral("The records file \"/data/new.mdb\" could not be made ready: disk I/O error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(initMessage(c.outcome, c.config), c.says);
    }
}

// What an Access file that cannot be imported is called, kind by kind.
TEST(StoreMessagesTest, shouldSayWhatIsWrongWithAnAccessFile)
{
    using Kind = JetFileProblem::Kind;
    const auto problem = [](Kind kind) {
        JetFileProblem p;
        p.kind = kind;
        p.path = QStringLiteral("/old/Qr.mdb");
        return p;
    };
    JetFileProblem unreadable = problem(Kind::Unreadable);
    unreadable.systemText = QStringLiteral("Permission denied");
    JetFileProblem newer = problem(Kind::UnknownVersion);
    newer.version = 9;
    JetFileProblem cut = problem(Kind::NotWholePages);
    cut.size = 5000;
    cut.pageSize = 4096;
    cut.fewestPages = 3;
    const struct {
        const char* name;
        JetFileProblem problem;
        QString says;
    } cases[] = {
        {"none", problem(Kind::None), QString()},
        {"missing", problem(Kind::Missing), QStringLiteral("The file \"/old/Qr.mdb\" does not exist.")},
        {"no file", problem(Kind::NotAFile), QStringLiteral("\"/old/Qr.mdb\" is not a file.")},
        {"unreadable", unreadable, QStringLiteral("The file \"/old/Qr.mdb\" cannot be read: Permission denied")},
        {"not Jet", problem(Kind::NotJet), QStringLiteral("The file \"/old/Qr.mdb\" is not an Access (Jet) database.")},
        {"unknown version", newer,
         QStringLiteral("The file \"/old/Qr.mdb\" is an Access database of a version this program does not know (9).")},
        {"cut short", cut,
         QStringLiteral("The Access database \"/old/Qr.mdb\" is damaged: it holds 5000 bytes, which is not a whole number "
                        "of its pages of 4096 bytes (at least 3 of them). It may have been cut short while it was copied.")},
        {"definition misplaced", problem(Kind::DefinitionMisplaced),
         QStringLiteral("The Access database \"/old/Qr.mdb\" is damaged: the definition of a table is not where it belongs.")},
        {"page map broken", problem(Kind::PageMapBroken),
         QStringLiteral("The Access database \"/old/Qr.mdb\" is damaged: the map of a table's pages is broken.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jetProblemText(c.problem), c.says);
    }
}

// Each row or group an import leaves out, and each change, in one line
// naming the rows and numbers concerned.
TEST(StoreMessagesTest, shouldSayWhatAnImportLeftOutAndWhy)
{
    using Kind = ImportRemark::Kind;
    const auto remark = [](Kind kind, int row, std::optional<qint64> gid) {
        ImportRemark r;
        r.kind = kind;
        r.row = row;
        r.gid = gid;
        return r;
    };
    const struct {
        const char* name;
        ImportRemark remark;
        QString says;
    } cases[] = {
        {"group row, no number", remark(Kind::GroupRowNoNumber, 3, std::nullopt),
         QStringLiteral("group row 3: it has no group number (\u5e8f\u53f7), so it cannot be loaded.")},
        {"group row, number too large", remark(Kind::GroupRowNumberTooLarge, 4, 3000000000LL),
         QStringLiteral("group row 4 (group 3000000000): its group number 3000000000 is too large, so it cannot be loaded.")},
        {"group row, no probe type", remark(Kind::GroupRowNoProbeType, 5, 7),
         QStringLiteral("group row 5 (group 7): it has no probe type (\u63a2\u5934), so it cannot be loaded.")},
        {"group row, no comment", remark(Kind::GroupRowNoComment, 6, 8),
         QStringLiteral("group row 6 (group 8): it has no comment (\u5907\u6ce8), so it cannot be loaded.")},
        {"group row, no time", remark(Kind::GroupRowNoTime, 7, 9),
         QStringLiteral("group row 7 (group 9): it has no valid date-time (\u65f6\u95f4), so it cannot be loaded.")},
        {"group row, number used", remark(Kind::GroupRowNumberUsed, 8, 2),
         QStringLiteral("group row 8 (group 2): the group number 2 is used by an earlier group row, which was imported "
                        "with the readings.")},
        {"reading row, no group", remark(Kind::ReadingRowNoGroup, 40, 12),
         QStringLiteral("reading row 40: there is no group 12.")},
        {"reading row, no number", remark(Kind::ReadingRowNoNumber, 41, std::nullopt),
         QStringLiteral("reading row 41: it has no group number.")},
        {"group, reading without value", remark(Kind::GroupReadingNoValue, 42, 5),
         QStringLiteral("group 5: its reading row 42 has no value, so the group was left out.")},
        {"group, reading without position", remark(Kind::GroupReadingNoPosition, 43, 5),
         QStringLiteral("group 5: its reading row 43 has no position (DID), so the group was left out.")},
        {"group renumbered", remark(Kind::GroupRenumbered, 0, 6),
         QStringLiteral("group 6: positions (DID) of its readings repeat or are too large, so they were numbered anew "
                        "from 1 in their order.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importRemarkText(c.remark), c.says);
    }
}

// What the import did with the files at the database's place, each event
// naming the files in their roles.
TEST(StoreMessagesTest, shouldSayWhatAnImportDidWithTheFiles)
{
    const QString target = QStringLiteral("/data/Qr.mdb");
    const QString other = QStringLiteral("/data/Qr.mdb.access");
    const struct {
        const char* name;
        ImportFileEvent event;
        QString says;
    } cases[] = {
        {"access file not renamed", ImportFileEvent::AccessNotRenamed,
         QStringLiteral("The Access file \"/data/Qr.mdb\" could not be renamed to \"/data/Qr.mdb.access\"; nothing was changed.")},
        {"new database not named", ImportFileEvent::NewNotNamed,
         QStringLiteral("The new records database could not be named \"/data/Qr.mdb\"; nothing was changed.")},
        {"target another access file", ImportFileEvent::TargetIsAnotherAccessFile,
         QStringLiteral("The records database \"/data/Qr.mdb\" is itself an Access file. Import it first (quorvel "
                        "--import-access \"/data/Qr.mdb\"), then import \"/data/Qr.mdb.access\".")},
        {"access file replaced", ImportFileEvent::ReplacedAccessFile,
         QStringLiteral("\"/data/Qr.mdb\" is now a new records database holding these groups; the Access file was kept "
                        "as \"/data/Qr.mdb.access\".")},
        {"database created", ImportFileEvent::CreatedDatabase,
         QStringLiteral("The records database \"/data/Qr.mdb\" was created for them.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importFileText(c.event, target, other), c.says);
    }
}

// Why nothing was imported from an old records file, kind by kind: the
// file, the table, the column by its label, and what was found.
TEST(StoreMessagesTest, shouldSayWhyNothingWasImportedFromAnOldFile)
{
    using Kind = OldRecordsProblem::Kind;
    using Column = OldRecordsProblem::ColumnKind;
    const auto problem = [](Kind kind, const char* table = "") {
        OldRecordsProblem p;
        p.kind = kind;
        p.path = QStringLiteral("/old/Qr.mdb");
        p.table = QString::fromLatin1(table);
        return p;
    };
    OldRecordsProblem jet = problem(Kind::FileCheck, "group");
    jet.jet.kind = JetFileProblem::Kind::PageMapBroken;
    jet.jet.path = QStringLiteral("/old/Qr.mdb");
    OldRecordsProblem page = problem(Kind::PageUnreadable, "data");
    page.page = 17;
    OldRecordsProblem count = problem(Kind::RowCountMismatch, "data");
    count.stored = 40;
    count.read = 12;
    OldRecordsProblem noComment = problem(Kind::MissingColumn, "group");
    noComment.column = QStringLiteral("Rem");
    noComment.label = QStringLiteral("\u5907\u6ce8");
    OldRecordsProblem noPosition = problem(Kind::MissingColumn, "data");
    noPosition.column = QStringLiteral("DID");
    OldRecordsProblem memoTime = problem(Kind::WrongColumnKind, "group");
    memoTime.column = QStringLiteral("Time");
    memoTime.label = QStringLiteral("\u65f6\u95f4");
    memoTime.found = Column::Memo;
    memoTime.wanted = Column::DateTime;
    OldRecordsProblem oddData = problem(Kind::WrongColumnKind, "data");
    oddData.column = QStringLiteral("Data");
    oddData.found = Column::Other;
    oddData.foundCode = 11;
    oddData.wanted = Column::Number;
    OldRecordsProblem row = problem(Kind::RowDamaged, "group");
    row.row = 3;
    const QString nothing = QStringLiteral("Nothing was imported from \"/old/Qr.mdb\": ");
    const QString damaged = QStringLiteral("The Access database \"/old/Qr.mdb\" is damaged: ");
    const struct {
        const char* name;
        OldRecordsProblem problem;
        QString says;
    } cases[] = {
        {"none", problem(Kind::None), QString()},
        {"unavailable", problem(Kind::Unavailable),
         QStringLiteral("Importing Access files is not available in this build of the program (it was built without libmdb).")},
        {"file check", jet, damaged + QStringLiteral("the map of a table's pages is broken. Nothing was imported.")},
        {"cannot open", problem(Kind::CannotOpen), nothing + QStringLiteral("it cannot be opened as an Access database.")},
        {"no table list", problem(Kind::NoTableList),
         nothing + QStringLiteral("its list of tables cannot be read; the file is damaged.")},
        {"definition unreadable", problem(Kind::DefinitionUnreadable, "MSysObjects"),
         damaged + QStringLiteral("the definition of the table \"MSysObjects\" cannot be read. Nothing was imported.")},
        {"page map unreadable", problem(Kind::PageMapUnreadable, "data"),
         damaged + QStringLiteral("the map of the pages of the table \"data\" cannot be read. Nothing was imported.")},
        {"page unreadable", page, damaged + QStringLiteral("page 17 of the table \"data\" cannot be read. Nothing was imported.")},
        {"rows in an empty table", problem(Kind::RowsInEmptyTable, "group"),
         damaged + QStringLiteral("the table \"group\" holds rows, but its definition says it is empty. Nothing was imported.")},
        {"row count", count, damaged + QStringLiteral("the table \"data\" should hold 40 rows, but 12 could be read. Nothing was imported.")},
        {"no such table", problem(Kind::NoSuchTable, "data"),
         nothing + QStringLiteral("it has no table \"data\", so it is not a records file of the old program.")},
        {"missing group field", noComment,
         nothing + QStringLiteral("the column \"Rem\" (\u5907\u6ce8) of the table \"group\" is missing.")},
        {"missing readings column", noPosition, nothing + QStringLiteral("the column \"DID\" of the table \"data\" is missing.")},
        {"group field of the wrong kind", memoTime,
         nothing + QStringLiteral("Type mismatch for field '\u65f6\u95f4': the column \"Time\" of the table \"group\" is "
                                  "long text (memo), expecting a date-time.")},
        {"readings column of another kind", oddData,
         nothing + QStringLiteral("Type mismatch for field 'Data': the column \"Data\" of the table \"data\" is of another "
                                  "kind (11), expecting a number.")},
        {"row damaged", row, nothing + QStringLiteral("the row 3 of the table \"group\" is damaged.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(oldRecordsProblemText(c.problem), c.says);
    }
}

TEST(StoreMessagesTest, shouldSayHowManyReadingsOfAnOversizedGroupWereLoaded)
{
    LoadedGroup g;
    g.gid = 8;
    g.readings.resize(RecordsStore::kMaxLoadedReadings);
    g.storedCount = 70000;
    EXPECT_EQ(firstPartMessage(g), QStringLiteral("The group 8 holds 70000 readings, more than the 65530 a group can "
                                                  "hold; the first 65530 were loaded."));
}

} // namespace
