#include "app/CommandLineExport.h"

#include "app/CommandLineGroups.h"

#include "app/AppTexts.h"
#include "app/DataFolder.h"
#include "records/GroupCsvFile.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "report/DataReport.h"
#include "report/InspectionReport.h"
#include "report/ReportPdf.h"
#include "report/SummaryReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace quorvel {

namespace {

ExportRun problem(int code, const QString& text)
{
    return {code, oneLine(text)};
}

ExportRun fromCsvOutcome(const CsvOutcome& o, const QString& message)
{
    switch (o.fault) {
    case CsvOutcome::Fault::None: return {};
    case CsvOutcome::Fault::NoSuchGroup: return problem(kExportNoSuchGroup, message);
    case CsvOutcome::Fault::Database: return problem(kExportDatabase, message);
    case CsvOutcome::Fault::CannotWrite: break;
    }
    return problem(kExportCannotWrite, message);
}

// The record the inspection report names: the stored one, its standard and
// figures replaced by the command line's when given.
ExportRun inspectionRecordOf(const LoadedGroup& loaded, const std::optional<InspectionInputs>& inputs,
                             InspectionRecord* record)
{
    *record = loaded.inspection.value_or(InspectionRecord{});
    if (inputs)
        record->inputs = *inputs;
    if (record->inputs.standard == InspectionStandard::None)
        return problem(kExportUsage, loaded.inspection
            ? QCoreApplication::translate("CommandLineExport", "The inspection record of group %1 names no standard; give --standard and its inputs.").arg(loaded.gid)
            : QCoreApplication::translate("CommandLineExport", "Group %1 has no inspection record; give --standard and its inputs.").arg(loaded.gid));
    // A verdict on the first part of a group would pass readings it never saw.
    if (loaded.isFirstPart())
        return problem(kExportUsage, QCoreApplication::translate("CommandLineExport", "Group %1 has %2 readings; a report holds the first %3, which is not the whole "
                                                                 "group to judge. --check judges every reading.")
                                         .arg(loaded.gid)
                                         .arg(loaded.storedCount)
                                         .arg(loaded.readings.size()));
    return {};
}

ExportRun writePdf(RecordsStore& store, int gid, const QString& target, const QDateTime& now, ReportKind kind,
                   const Limits& limits, const std::optional<InspectionInputs>& inputs)
{
    // Exactly what LOAD then PRINT would show.
    const StoreResult<LoadedGroup> loaded = store.loadGroup(gid);
    if (!loaded)
        return problem(loaded.error().kind == StoreErrorKind::NoSuchGroup ? kExportNoSuchGroup : kExportDatabase,
                       storeMessage(StoreTask::Export, loaded.error(), store.config()));
    InspectionRecord record;
    if (kind == ReportKind::Inspection)
        if (ExportRun refused = inspectionRecordOf(*loaded, inputs, &record); refused.exitCode != kExportDone)
            return refused;
    auto cur = std::make_unique<CurrentGroup>();
    cur->replaceWithStored(loaded->gid, loaded->readings, loaded->time, loaded->comment, loaded->probeType);
    ReportVariables variables;
    DataReport report(variables);
    report.setUp(*cur, reportCaption(), now);
    SummaryReport summary(report);
    summary.setUp(*cur, limits);
    InspectionReport inspection(report);
    inspection.setUp(*cur, record, limits);
    std::optional<PreparedReport> prepared;
    switch (kind) {
    case ReportKind::Data: prepared = report.prepare(); break;
    case ReportKind::Summary: prepared = summary.prepare(); break;
    case ReportKind::Inspection: prepared = inspection.prepare(); break;
    }
    if (!prepared)
        return problem(kExportCannotWrite, QCoreApplication::translate("CommandLineExport", "The report of group %1 could not be laid out.").arg(gid));
    const PdfResult written = exportReportPdf(*prepared, target, report.title());
    if (!written.ok)
        return problem(kExportCannotWrite, QCoreApplication::translate("CommandLineExport", "The PDF file \"%1\" could not be written: %2. An earlier file of that "
                                              "name is as it was.").arg(QDir::toNativeSeparators(target), written.error));
    return {};
}

} // namespace

QString reportCaption()
{
    // As the main window builds its caption from its two hidden labels.
    return texts::kApplicationTitle + QStringLiteral(" ")
        + QCoreApplication::translate("MainWindow", "For Coating Thickness Gauge ");
}

ExportRun exportGroups(const QStringList& groups, const QString& target, const DatabaseConfig& db, const QDateTime& now,
                       ReportKind report, const Limits& limits, std::optional<InspectionInputs> inputs)
{
    QString bad;
    const std::optional<QList<int>> numbers = readGroupNumbers(groups, &bad);
    if (!numbers)
        return problem(kExportUsage, bad);
    const QList<int>& gids = *numbers;
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("pdf"))
        return problem(kExportUsage, QCoreApplication::translate("CommandLineExport", "\"%1\" does not end in .csv or .pdf; the ending chooses what is written.")
                                         .arg(QDir::toNativeSeparators(target)));
    if (suffix == QLatin1String("pdf") && gids.size() > 1)
        return problem(kExportUsage, QCoreApplication::translate("CommandLineExport", "A PDF file holds the report of one group; export the groups one at a time, "
                                        "or write them to a .csv file."));
    if (suffix == QLatin1String("csv") && report == ReportKind::Summary)
        return problem(kExportUsage, QCoreApplication::translate("CommandLineExport", "--report summary writes a PDF file; give --to a name ending in .pdf."));
    if (suffix == QLatin1String("csv") && report == ReportKind::Inspection)
        return problem(kExportUsage, QCoreApplication::translate("CommandLineExport", "--report inspection writes a PDF file; give --to a name ending in .pdf."));
    RecordsStore store(db);
    const StoreError opened = store.open();
    if (opened.failed())
        return problem(kExportDatabase, openProblem(opened, db));
    if (suffix == QLatin1String("pdf"))
        return writePdf(store, gids.first(), target, now, report, limits, inputs);
    const CsvOutcome written = writeStoredGroupsCsv(store, gids, target);
    return fromCsvOutcome(written, csvMessage(written, target, db));
}

int runCommandLineExport(const AppOptions& options, const DatabaseConfig& db)
{
    // Fixed before the working directory may change.
    const QString target = QFileInfo(options.exportTarget).absoluteFilePath();
    ExportRun run;
    QString noFolder;
    const QString folder = options.dataFolder ? userDataFolder(&noFolder) : QString();
    if (options.dataFolder && folder.isEmpty())
        run = problem(kExportDatabase, noFolder);
    else if (options.dataFolder && !QDir::setCurrent(folder))
        run = problem(kExportDatabase, QCoreApplication::translate("CommandLineExport", "The data folder %1 does not exist, so it holds no records database.")
                                           .arg(QDir::toNativeSeparators(folder)));
    else
        run = exportGroups(options.exportGroups, target, db, QDateTime::currentDateTime(), options.exportReport,
                           options.exportLimits, options.inspectionInputs);
    if (run.exitCode != kExportDone)
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(run.problem));
    return run.exitCode;
}

namespace {

// Qt's own notes (a missing runtime folder, fonts) are no business of a
// script reading the one line of a failed export.
void onlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void prepareCommandLineExport()
{
    qInstallMessageHandler(onlyCriticalMessages);
}

} // namespace quorvel
