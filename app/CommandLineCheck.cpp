#include "app/CommandLineCheck.h"

#include "app/CommandLineGroups.h"
#include "app/DataFolder.h"
#include "measure/inspection/Inspection.h"
#include "measure/inspection/InspectionText.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <array>
#include <cstdio>

namespace quorvel {

namespace {

// Which status wins when groups end differently: the first of these.
int worse(int a, int b)
{
    constexpr std::array<int, 5> kRank{kCheckDatabase, kCheckUsage, kCheckNoSuchGroup, kCheckDoesNotConform,
                                       kCheckConforms};
    for (int code : kRank)
        if (a == code || b == code)
            return code;
    return a;
}

void note(CheckRun& run, int code, const QString& problem)
{
    run.exitCode = worse(run.exitCode, code);
    run.problems << oneLine(problem);
}

// The group's verdict as a block: "Group N: outcome", then its lines indented.
// Numbers are written with a point, whatever the user's language.
void judge(CheckRun& run, int gid, const std::vector<float>& readings, const InspectionInputs& inputs)
{
    const InspectionVerdict verdict = judgeInspection(readings, inputs);
    if (verdict.outcome == VerdictOutcome::CannotJudge && isInputProblem(verdict.reason)) {
        note(run, kCheckUsage,
             QCoreApplication::translate("CommandLineCheck", "Group %1 cannot be judged with its inspection record: %2")
                 .arg(gid)
                 .arg(inspection_text::reasonText(verdict, inputs, QLocale::c())));
        return;
    }
    run.output << QCoreApplication::translate("CommandLineCheck", "Group %1: %2")
                      .arg(gid)
                      .arg(inspection_text::outcomeText(verdict.outcome));
    for (const QString& line : inspection_text::verdictLines(verdict, inputs, QLocale::c()))
        run.output << QStringLiteral("  ") + line;
    if (!verdict.conforms())
        run.exitCode = worse(run.exitCode, kCheckDoesNotConform);
}

// False when the run cannot go on (the database failed).
bool checkGroup(CheckRun& run, RecordsStore& store, int gid, const std::optional<InspectionInputs>& given)
{
    const StoreResult<StoredGroup> read = store.readStoredGroup(gid);
    if (!read) {
        const StoreErrorKind kind = read.error().kind;
        note(run, kind == StoreErrorKind::NoSuchGroup ? kCheckNoSuchGroup : kCheckDatabase,
             storeMessage(StoreTask::Export, read.error(), store.config()));
        // A group of its own that cannot be read leaves the others readable.
        return kind == StoreErrorKind::NoSuchGroup || kind == StoreErrorKind::BadInspection;
    }
    if (!given && !read->inspection) {
        note(run, kCheckUsage, QCoreApplication::translate("CommandLineCheck", "Group %1 has no inspection record; "
                                                           "give --standard and its inputs.")
                                   .arg(gid));
        return true;
    }
    if (!given && read->inspection->inputs.standard == InspectionStandard::None) {
        note(run, kCheckUsage, QCoreApplication::translate("CommandLineCheck", "The inspection record of group %1 "
                                                           "names no standard; give --standard and its inputs.")
                                   .arg(gid));
        return true;
    }
    judge(run, gid, read->readings, given ? *given : read->inspection->inputs);
    return true;
}

} // namespace

CheckRun checkGroups(const QStringList& groups, const std::optional<InspectionInputs>& inputs,
                     const DatabaseConfig& db)
{
    CheckRun run;
    QString bad;
    const std::optional<QList<int>> gids = readGroupNumbers(groups, &bad);
    if (!gids) {
        note(run, kCheckUsage, bad);
        return run;
    }
    if (inputs && checkInputs(*inputs) != CannotJudgeReason::None) {
        InspectionVerdict unusable;
        unusable.reason = checkInputs(*inputs);
        note(run, kCheckUsage, inspection_text::reasonText(unusable, *inputs, QLocale::c()));
        return run;
    }
    RecordsStore store(db);
    const StoreError opened = store.open();
    if (opened.failed()) {
        note(run, kCheckDatabase, openProblem(opened, db));
        return run;
    }
    for (int gid : *gids)
        if (!checkGroup(run, store, gid, inputs))
            break;
    return run;
}

int runCommandLineCheck(const AppOptions& options, const DatabaseConfig& db)
{
    CheckRun run;
    QString noFolder;
    const QString folder = options.dataFolder ? userDataFolder(&noFolder) : QString();
    if (options.dataFolder && folder.isEmpty())
        note(run, kCheckDatabase, noFolder);
    else if (options.dataFolder && !QDir::setCurrent(folder))
        note(run, kCheckDatabase, QCoreApplication::translate("CommandLineCheck", "The data folder %1 does not "
                                                              "exist, so it holds no records database.")
                                      .arg(QDir::toNativeSeparators(folder)));
    else
        run = checkGroups(options.checkGroups, options.inspectionInputs, db);
    for (const QString& line : std::as_const(run.output))
        std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
    for (const QString& problem : std::as_const(run.problems))
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(problem));
    return run.exitCode;
}

} // namespace quorvel
