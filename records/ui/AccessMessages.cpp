/*
 * Builds the translated sentences the Access import shows to the user: a summary of what an import
 * brought in, one line for each remark in that summary, what the import did with the files, and
 * why an old file could not be read. The small helpers build shared pieces. One is the "Nothing
 * was imported from" prefix, which ends in ": " and is followed by a clause in lower case. Another
 * is the "is damaged: " prefix, and a third appends the closing " Nothing was imported." sentence.
 * Each public function returns an empty text for a kind its switch does not name.
 */
#include "records/ui/AccessMessages.h"

#include "records/ui/StoreMessages.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace quorvel {

namespace {

// The group number is optional. With one the text reads "group row 12 (group 7)", and without one
// it reads "group row 12".
QString groupRowText(const ImportRemark& r)
{
    return r.gid ? QCoreApplication::translate("AccessImport", "group row %1 (group %2)").arg(r.row).arg(*r.gid)
                 : QCoreApplication::translate("AccessImport", "group row %1").arg(r.row);
}

// Why a group row cannot be loaded.
QString unloadable(const ImportRemark& r)
{
    using Kind = ImportRemark::Kind;
    // importRemarkText calls this only for the five group-row kinds, so the default case, which
    // ends in the date-time text, stands for GroupRowNoTime.
    switch (r.kind) {
    case Kind::GroupRowNoNumber:
        return QCoreApplication::translate("AccessImport", "it has no group number (\u5e8f\u53f7)");
    case Kind::GroupRowNumberTooLarge:
        // A missing number shows as 0.
        return QCoreApplication::translate("AccessImport", "its group number %1 is too large").arg(r.gid.value_or(0));
    case Kind::GroupRowNoProbeType:
        return QCoreApplication::translate("AccessImport", "it has no probe type (\u63a2\u5934)");
    case Kind::GroupRowNoComment:
        return QCoreApplication::translate("AccessImport", "it has no comment (\u5907\u6ce8)");
    default:
        break;
    }
    return QCoreApplication::translate("AccessImport", "it has no valid date-time (\u65f6\u95f4)");
}

// "1-4, 7, 9-10": runs of numbers in ascending order.
QString numberRuns(std::vector<int> numbers)
{
    // The numbers are taken by value, so this sort leaves the caller's vector untouched.
    std::sort(numbers.begin(), numbers.end());
    QStringList runs;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        // The comparison is made in qint64 so that adding 1 to INT_MAX cannot overflow. Duplicates
        // are not merged: {3, 3, 4} gives "3, 3-4".
        while (j + 1 < numbers.size() && qint64(numbers[j + 1]) == qint64(numbers[j]) + 1)
            ++j;
        // Traced: {9, 1, 2, 3, 4, 7, 10} sorts to 1 2 3 4 7 9 10. That gives the runs 1-4, then 7
        // alone, then 9-10, so the result is "1-4, 7, 9-10". A single number is written without a
        // dash.
        runs << (j == i ? QString::number(numbers[i])
                        : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        // j is the last index of the current run, so the next run starts just past it. An empty
        // vector gives an empty text.
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

} // namespace

QString importRemarkText(const ImportRemark& r)
{
    using Kind = ImportRemark::Kind;
    // Kinds that name a group number but carry none print it as 0.
    const qint64 gid = r.gid.value_or(0);
    switch (r.kind) {
    case Kind::GroupRowNoNumber:
    case Kind::GroupRowNumberTooLarge:
    case Kind::GroupRowNoProbeType:
    case Kind::GroupRowNoComment:
    case Kind::GroupRowNoTime:
        // Every group-row kind shares one sentence frame, and unloadable supplies the reason, for
        // example "group row 3: it has no comment (...), so it cannot be loaded."
        return QCoreApplication::translate("AccessImport", "%1: %2, so it cannot be loaded.").arg(groupRowText(r), unloadable(r));
    case Kind::GroupRowNumberUsed:
        return QCoreApplication::translate("AccessImport", "%1: the group number %2 is used by an earlier "
                                                           "group row, which was imported with the readings.")
            .arg(groupRowText(r)).arg(gid);
    case Kind::ReadingRowNoGroup:
        return QCoreApplication::translate("AccessImport", "reading row %1: there is no group %2.").arg(r.row).arg(gid);
    case Kind::ReadingRowNoNumber:
        return QCoreApplication::translate("AccessImport", "reading row %1: it has no group number.").arg(r.row);
    case Kind::GroupReadingNoValue:
    // Both reading faults leave out the whole group. Only the middle clause differs, and r.row
    // here is the reading row, not the group row.
    case Kind::GroupReadingNoPosition: {
        const QString fault = r.kind == Kind::GroupReadingNoValue
            ? QCoreApplication::translate("AccessImport", "its reading row %1 has no value").arg(r.row)
            : QCoreApplication::translate("AccessImport", "its reading row %1 has no position (DID)").arg(r.row);
        return QCoreApplication::translate("AccessImport", "group %1: %2, so the group was left out.").arg(gid).arg(fault);
    }
    case Kind::GroupRenumbered:
        return QCoreApplication::translate("AccessImport", "group %1: positions (DID) of its readings repeat or are "
                                                           "too large, so they were numbered anew from 1 in their order.")
            .arg(gid);
    }
    return QString();
}

QString jetProblemText(const JetFileProblem& p)
{
    using Kind = JetFileProblem::Kind;
    switch (p.kind) {
    // None breaks out to the empty text at the end, which callers take as nothing wrong.
    case Kind::None:
        break;
    case Kind::Missing:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" does not exist.").arg(p.path);
    case Kind::NotAFile:
        return QCoreApplication::translate("AccessImport", "\"%1\" is not a file.").arg(p.path);
    case Kind::Unreadable:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" cannot be read: %2").arg(p.path, p.systemText);
    case Kind::NotJet:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is not an Access (Jet) database.").arg(p.path);
    case Kind::UnknownVersion:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is an Access database of a version this program does not know (%2).")
            .arg(p.path).arg(p.version);
    case Kind::NotWholePages:
        // For example, "holds 10000 bytes, which is not a whole number of its pages of 4096
        // bytes". fewestPages is the least number of pages the header calls for.
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: it holds %2 bytes, which is not a whole number of its "
                  "pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.")
            .arg(p.path).arg(p.size).arg(p.pageSize).arg(p.fewestPages);
    case Kind::DefinitionMisplaced:
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: the definition of a "
                                                           "table is not where it belongs.").arg(p.path);
    case Kind::PageMapBroken:
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: the map of a table's "
                                                           "pages is broken.").arg(p.path);
    }
    return QString();
}

QString importSummary(const QString& oldFile, const DatabaseConfig& config, const ImportPlan& plan)
{
    QStringList lines;
    // Each single-argument arg fills the lowest-numbered marker left, so the two counts go into %1
    // and %2. The two-argument arg then fills %3 with the old file and %4 with the description of
    // the database.
    lines << QCoreApplication::translate("AccessImport", "Groups imported from \"%3\" into the records %4: %1 (readings: %2).")
                 .arg(plan.groups.size()).arg(plan.readingCount).arg(oldFile, describeDatabase(config));
    std::vector<int> kept;
    QStringList renumbered;
    std::vector<const ImportedGroup*> moved;
    for (const ImportedGroup& g : plan.groups) {
        // A group whose new number equals its old one is listed among the kept numbers as runs;
        // the others are listed one by one as renumbered.
        if (g.newGid == g.oldGid)
            kept.push_back(g.oldGid);
        else
            moved.push_back(&g);
    }
    // The pointers point into plan.groups, which the caller's plan keeps alive until this function
    // returns. They are ordered by old number so that the list reads "5 → 8, 12 → 13".
    std::sort(moved.begin(), moved.end(), [](auto* a, auto* b) { return a->oldGid < b->oldGid; });
    for (const ImportedGroup* g : moved)
        renumbered << QStringLiteral("%1 \u2192 %2").arg(g->oldGid).arg(g->newGid);
    if (!kept.empty())
        lines << QCoreApplication::translate("AccessImport", "Kept their numbers: %1").arg(numberRuns(kept));
    if (!renumbered.isEmpty())
        lines << QCoreApplication::translate("AccessImport", "Renumbered (old \u2192 new), as their numbers were taken: %1")
                     .arg(renumbered.join(QStringLiteral(", ")));
    // The heading for notes appears only when there are notes. The skipped part always gives one
    // line, either "Nothing was left out." or its count.
    if (!plan.notes.empty())
        lines << QCoreApplication::translate("AccessImport", "Imported with a change:");
    for (const ImportRemark& n : plan.notes)
        lines << QStringLiteral("  ") + importRemarkText(n);
    if (plan.skipped.empty())
        lines << QCoreApplication::translate("AccessImport", "Nothing was left out.");
    else
        lines << QCoreApplication::translate("AccessImport", "Left out (%1):").arg(plan.skipped.size());
    for (const ImportRemark& s : plan.skipped)
        lines << QStringLiteral("  ") + importRemarkText(s);
    // The lines are joined with bare newlines, and each remark is indented by two spaces under its
    // heading.
    return lines.join(QLatin1Char('\n'));
}

QString importFileText(ImportFileEvent event, const QString& target, const QString& other)
{
    switch (event) {
    case ImportFileEvent::AccessNotRenamed:
        // target is the Access file here and other is the name it was to be renamed to. For
        // TargetIsAnotherAccessFile, other is the file whose import was asked for.
        return QCoreApplication::translate("AccessImport", "The Access file \"%1\" could not be renamed to \"%2\"; "
                                                           "nothing was changed.").arg(target, other);
    case ImportFileEvent::NewNotNamed:
        return QCoreApplication::translate("AccessImport", "The new records database could not be named \"%1\"; "
                                                           "nothing was changed.").arg(target);
    case ImportFileEvent::TargetIsAnotherAccessFile:
        return QCoreApplication::translate("AccessImport", "The records database \"%1\" is itself an Access "
                                                           "file. Import it first (quorvel --import-access "
                                                           "\"%1\"), then import \"%2\".").arg(target, other);
    case ImportFileEvent::ReplacedAccessFile:
        return QCoreApplication::translate("AccessImport", "\"%1\" is now a new records database "
                                                           "holding these groups; the Access file was kept as \"%2\".").arg(target, other);
    case ImportFileEvent::CreatedDatabase:
        return QCoreApplication::translate("AccessImport", "The records database \"%1\" was created for them.").arg(target);
    }
    return QString();
}

namespace {

QString nothingImported(const QString& path)
{
    // The text ends in ": " so that a clause in lower case can follow it directly.
    return QCoreApplication::translate("AccessImport", "Nothing was imported from \"%1\": ").arg(path);
}

// "The Access database "PATH" is damaged: ", for a sentence to follow.
QString damagedAccessFile(const QString& path)
{
    return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: ").arg(path);
}

QString nothingImportedAfter(const QString& sentence)
{
    // The sentence passed in must end with its own full stop, because the appended text starts
    // with a space.
    return sentence + QCoreApplication::translate("AccessImport", " Nothing was imported.");
}

// Fits after "is".
QString columnKindText(OldRecordsProblem::ColumnKind kind, int code)
{
    using Kind = OldRecordsProblem::ColumnKind;
    switch (kind) {
    // Each text completes "the column ... is", so a Text column reads "is text".
    case Kind::YesNo: return QCoreApplication::translate("AccessImport", "a yes/no value");
    case Kind::WholeNumber: return QCoreApplication::translate("AccessImport", "a whole number");
    case Kind::Number: return QCoreApplication::translate("AccessImport", "a number");
    case Kind::Fraction: return QCoreApplication::translate("AccessImport", "a number with a fraction");
    case Kind::DateTime: return QCoreApplication::translate("AccessImport", "a date-time");
    case Kind::Text: return QCoreApplication::translate("AccessImport", "text");
    case Kind::Memo: return QCoreApplication::translate("AccessImport", "long text (memo)");
    case Kind::Other: break;
    }
    // Only Other shows the numeric type code. The expected kind is passed with code 0 because its
    // code is never shown.
    return QCoreApplication::translate("AccessImport", "of another kind (%1)").arg(code);
}

QString columnName(const OldRecordsProblem& p)
{
    // The label is given in parentheses only when there is one, as in the column "X" (Y) of the
    // table "Z".
    return !p.label.isEmpty() ? QCoreApplication::translate("AccessImport", "the column \"%1\" (%2) of the table \"%3\"")
                                    .arg(p.column, p.label, p.table)
                              : QCoreApplication::translate("AccessImport", "the column \"%1\" of the table \"%2\"")
                                    .arg(p.column, p.table);
}

} // namespace

QString oldRecordsProblemText(const OldRecordsProblem& p)
{
    using Kind = OldRecordsProblem::Kind;
    switch (p.kind) {
    case Kind::None:
        break;
    case Kind::Unavailable:
        // Returned for whatever problem readOldRecords reports when the build has no Access
        // reading.
        return QCoreApplication::translate("AccessImport", "Importing Access files is not available in this build of the "
                                                           "program (it was built without libmdb).");
    case Kind::FileCheck:
        // File-check failures reuse the Jet sentence and add only the closing "Nothing was
        // imported."
        return nothingImportedAfter(jetProblemText(p.jet));
    case Kind::CannotOpen:
        return nothingImported(p.path) + QCoreApplication::translate("AccessImport", "it cannot be opened as an Access database.");
    case Kind::NoTableList:
        return nothingImported(p.path)
               + QCoreApplication::translate("AccessImport", "its list of tables cannot be read; the file is damaged.");
    case Kind::DefinitionUnreadable:
        return nothingImportedAfter(damagedAccessFile(p.path)
                                    + QCoreApplication::translate("AccessImport", "the definition of the table \"%1\" cannot be read.")
                                          .arg(p.table));
    case Kind::PageMapUnreadable:
        return nothingImportedAfter(damagedAccessFile(p.path)
                                    + QCoreApplication::translate("AccessImport", "the map of the pages of the table \"%1\" "
                                                                                  "cannot be read.").arg(p.table));
    case Kind::PageUnreadable:
        return nothingImportedAfter(damagedAccessFile(p.path)
                                    + QCoreApplication::translate("AccessImport", "page %1 of the table \"%2\" cannot be read.")
                                          .arg(p.page).arg(p.table));
    case Kind::RowsInEmptyTable:
        return nothingImportedAfter(damagedAccessFile(p.path)
                                    + QCoreApplication::translate("AccessImport", "the table \"%1\" holds rows, but its definition "
                                                                                  "says it is empty.").arg(p.table));
    case Kind::RowCountMismatch:
        return nothingImportedAfter(damagedAccessFile(p.path)
                                    + QCoreApplication::translate("AccessImport", "the table \"%1\" should hold %2 rows, but %3 "
                                                                                  "could be read.").arg(p.table).arg(p.stored).arg(p.read));
    case Kind::NoSuchTable:
        return nothingImported(p.path)
               + QCoreApplication::translate("AccessImport", "it has no table \"%1\", so it is not a records "
                                                             "file of the old program.").arg(p.table);
    case Kind::MissingColumn:
        return nothingImported(p.path) + QCoreApplication::translate("AccessImport", "%1 is missing.").arg(columnName(p));
    case Kind::WrongColumnKind:
        // Said the way the old program's platform said it, naming the field by its label.
        return nothingImported(p.path)
               + QCoreApplication::translate("AccessImport", "Type mismatch for field '%1': the column \"%2\" of the "
                                                             "table \"%3\" is %4, expecting %5.")
                     .arg(p.label.isEmpty() ? p.column : p.label, p.column, p.table, columnKindText(p.found, p.foundCode),
                          columnKindText(p.wanted, 0));
    case Kind::RowDamaged:
        // The row number is the one in the reader's problem, given as it is.
        return nothingImported(p.path)
               + QCoreApplication::translate("AccessImport", "the row %1 of the table \"%2\" is damaged.").arg(p.row).arg(p.table);
    }
    return QString();
}

} // namespace quorvel
