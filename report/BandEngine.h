#pragma once
// Lays the template's bands out into pages. Two passes: the first counts the
// pages so that every page of the second knows the total.

#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include "report/ReportTemplate.h"
#include "report/ReportVariables.h"
#include "report/UserDataset.h"
#include <QVariant>
#include <functional>
#include <optional>

namespace quorvel {

// Asked first for every bracketed name; leaving the value invalid passes the
// name on to the engine's own names and then to the variables.
using ValueCallback = std::function<void(const QString& name, QVariant& value)>;
// Told the rows done so far out of the total of all passes; false cancels.
using ProgressCallback = std::function<bool(int done, int total)>;

class BandEngine {
public:
    BandEngine(const ReportTemplate& tmpl, UserDataset& rows, const ReportVariables& variables,
               ValueCallback onGetValue);

    // No pages when cancelled through the progress callback.
    std::optional<PreparedReport> prepare(const ProgressCallback& progress = {});

private:
    bool runPass(const ProgressCallback& progress, int& done, int total);
    void newPage();
    void breakPage();
    double layoutBand(const ReportBand& band, double top, double columnOffset);
    void placeMemo(const ReportObject& o, double x, double top, PageObject& out);
    void widenToText(PageObject& out);
    void placeData(const ReportBand& band);
    void placeFooter(const ReportBand& band);
    void finishLine();
    void commitScratch(double dy);
    QString resolve(const QString& text);
    QString valueOf(const QString& name);

    const ReportTemplate& m_tmpl;
    UserDataset& m_rows;
    const ReportVariables& m_variables;
    ValueCallback m_onGetValue;
    ReportFontCache m_fonts;
    const ReportBand* m_header = nullptr;
    const ReportBand* m_data = nullptr;
    const ReportBand* m_footer = nullptr;
    QSizeF m_paper;

    std::vector<ReportPage> m_pages;
    std::vector<PageObject> m_scratch;
    int m_totalPages = 0;
    double m_cursorY = 0;
    double m_lineTop = 0;
    double m_lineHeight = 0;
    int m_column = 0;
    bool m_pageHasBody = false;
};

} // namespace quorvel
