#pragma once
// The summary report's body, laid out below the page header on as many pages
// as it needs: the figures in two columns (one on narrow paper), the
// histogram picture, and the readings outside the limits four or more to a
// row, flowing on to further pages. Objects are named so that tests find them.

#include "measure/CurrentGroup.h"
#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/Limits.h"
#include "report/HistogramPicture.h"
#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <vector>

namespace quorvel {

struct SummaryInput {
    const CurrentGroup& data;
    Limits limits;
    GroupFigures figures;
    Histogram histogram;
    QLocale locale;
    std::function<QString(int index, float value)> rowText;   // a reading as the data report writes it
    std::vector<HistogramMark> marks{};   // further lines in the histogram (none in the summary)
    QStringList histogramNotes{};         // lines under the histogram's caption
};

// The inspection report's layout builds on this one: it takes the figures
// and the histogram as they are and the same fonts, gaps and lists.
class SummaryLayout {
    Q_DECLARE_TR_FUNCTIONS(SummaryLayout)
public:
    // bodyTop: where the body starts below the header on every page.
    SummaryLayout(const PageSetup& page, double bodyTop);

    // The body objects of each page, in page order; at least one page.
    std::vector<std::vector<PageObject>> layOut(const SummaryInput& in);

protected:
    struct Row {
        const char* name;
        QString label;
        QString value;
    };
    inline static const FontSpec kHeadingFont{QStringLiteral("\u9ED1\u4F53"), 12, true, 134};   // 黑体, GB2312
    inline static const FontSpec kTextFont{QStringLiteral("\u5B8B\u4F53"), 10, false, 134};     // 宋体
    inline static const FontSpec kListFont{QStringLiteral("Courier New"), 10, false, 1};         // as the data report's rows
    static constexpr double kSectionGap = 16;
    static constexpr double kRowGap = 5;
    static constexpr double kColumnGap = 40;
    static constexpr double kLabelGap = 12;

    void newPage();
    void makeRoom(double height);
    double textHeight(const FontSpec& font);
    double textWidth(const FontSpec& font, const QString& text);
    PageObject& addText(const QString& name, double x, double y, double width, const QString& text,
                        const FontSpec& font, Qt::Alignment align = Qt::AlignLeft);
    void addHeading(const QString& name, const QString& text);
    void placeFigures(const SummaryInput& in);
    void placeRows(const std::vector<Row>& rows, double x, double top, double labelWidth, double valueWidth);
    void placeHistogram(const SummaryInput& in);
    void placeOutside(const SummaryInput& in);
    // One box of a list in columns as wide as the data report's; a row that
    // does not fit starts a new page, which continued() heads.
    void addListEntry(const QString& name, const QString& text, int& column, const std::function<void()>& continued);
    // After a list's last box: below its row.
    void endList(int column);
    QString micrometres(double value, const QLocale& locale) const;

    PageSetup m_page;
    QSizeF m_paper;
    double m_left = 0;
    double m_width = 0;     // between the margins
    double m_bodyTop = 0;
    double m_bottom = 0;    // the bottom margin's top
    double m_cursorY = 0;
    ReportFontCache m_fonts;
    std::vector<std::vector<PageObject>> m_pages;
};

} // namespace quorvel
