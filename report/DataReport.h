#pragma once
// The program's share of the data report: the five variables, the row
// count, the row cursor currentRow that follows the engine's walk, and the
// text of each reading row. Lives for the run with its template, so page
// setup choices apply to later PRINTs.

#include "measure/CurrentGroup.h"
#include "report/BandEngine.h"
#include "report/ReportTemplate.h"
#include "report/ReportVariables.h"
#include "report/UserDataset.h"
#include <QDateTime>
#include <QLocale>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace quorvel {

class DataReport {
public:
    explicit DataReport(ReportVariables& variables);

    // PRINT's steps 1 to 7: row count, cursor, variables and the report's title.
    void setUp(const CurrentGroup& currentGroup, const QString& windowCaption, const QDateTime& now);
    // Lays the pages out; no pages when cancelled.
    std::optional<PreparedReport> prepare(const ProgressCallback& progress = {});

    void firstRow() { currentRow = 1; }
    void nextRow() { ++currentRow; }
    void priorRow() { --currentRow; }
    // Answers exactly "Data" with the text of reading currentRow; anything else is left unassigned.
    void variableValue(const QString& name, QVariant& value) const;
    QString rowText(int index, float value) const;

    UserDataset rows;
    uint16_t currentRow = 1;

    ReportTemplate& reportTemplate() { return m_template; }
    const QString& title() const { return m_title; }
    ReportVariables& variables() { return m_variables; }
    void setLocale(const QLocale& locale) { m_locale = locale; }
    const QLocale& locale() const { return m_locale; }

private:
    void setHeaderTexts(const CurrentGroup& currentGroup, const QDateTime& now);

    ReportVariables& m_variables;
    ReportTemplate m_template = dataReportTemplate();
    const CurrentGroup* m_currentGroup = nullptr;   // read live: a page setup re-prepares with today's values
    QString m_title;
    QLocale m_locale;
};

} // namespace quorvel
