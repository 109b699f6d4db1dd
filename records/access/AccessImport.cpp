#include "records/access/AccessImport.h"

#include "records/RecordsStore.h"
#include "records/ui/AccessMessages.h"
#include "records/ui/StoreMessages.h"
#include "records/access/ImportNumbering.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvel {

namespace {

// "1-4, 7, 9-10": runs of numbers in ascending order.
QString numberRuns(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    QStringList runs;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && qint64(numbers[j + 1]) == qint64(numbers[j]) + 1)
            ++j;
        runs << (j == i ? QString::number(numbers[i])
                        : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString summaryOf(const QString& oldFile, const RecordsStore& store, const ImportPlan& plan)
{
    QStringList lines;
    lines << QCoreApplication::translate("AccessImport", "Groups imported from \"%3\" into the records %4: %1 (readings: %2).")
                 .arg(plan.groups.size()).arg(plan.readingCount).arg(oldFile, describeDatabase(store.config()));
    std::vector<int> kept;
    QStringList renumbered;
    std::vector<const ImportedGroup*> moved;
    for (const ImportedGroup& g : plan.groups) {
        if (g.newGid == g.oldGid)
            kept.push_back(g.oldGid);
        else
            moved.push_back(&g);
    }
    std::sort(moved.begin(), moved.end(), [](auto* a, auto* b) { return a->oldGid < b->oldGid; });
    for (const ImportedGroup* g : moved)
        renumbered << QStringLiteral("%1 \u2192 %2").arg(g->oldGid).arg(g->newGid);
    if (!kept.empty())
        lines << QCoreApplication::translate("AccessImport", "Kept their numbers: %1").arg(numberRuns(kept));
    if (!renumbered.isEmpty())
        lines << QCoreApplication::translate("AccessImport", "Renumbered (old \u2192 new), as their numbers were taken: %1")
                     .arg(renumbered.join(QStringLiteral(", ")));
    if (!plan.notes.isEmpty())
        lines << QCoreApplication::translate("AccessImport", "Imported with a change:");
    for (const QString& n : plan.notes)
        lines << QStringLiteral("  ") + n;
    if (plan.skipped.isEmpty())
        lines << QCoreApplication::translate("AccessImport", "Nothing was left out.");
    else
        lines << QCoreApplication::translate("AccessImport", "Left out (%1):").arg(plan.skipped.size());
    for (const QString& s : plan.skipped)
        lines << QStringLiteral("  ") + s;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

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
    *summary = summaryOf(oldFile, store, plan);
    return true;
}

bool importAccessFile(const QString& oldFile, RecordsStore& store, QString* summary, QString* error)
{
    ImportPlan plan;
    return readAccessFile(oldFile, &plan, error) && writeImport(oldFile, plan, store, summary, error);
}

} // namespace quorvel
