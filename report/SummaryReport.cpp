#include "report/SummaryReport.h"

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "report/SummaryLayout.h"
#include <QCoreApplication>
#include <algorithm>

namespace quorvel {

namespace {

constexpr double kTitleGap = 10;

// The data report's template with only its page header, laid out on its own
// once per page: the summary's pages take the same header, page numbers
// included. The caption beside the title moves right when this report's
// longer title would run into it.
ReportTemplate headerOnly(const ReportTemplate& data, const QString& title)
{
    ReportTemplate t = data;
    t.passes = 1;
    std::erase_if(t.bands, [](const ReportBand& b) { return b.kind != BandKind::PageHeader; });
    if (t.bands.empty())
        return t;
    auto& objects = t.bands.front().objects;
    const auto titleBox = std::find_if(objects.begin(), objects.end(),
                                       [](const ReportObject& o) { return o.text == QLatin1String("[Title]"); });
    if (titleBox == objects.end())
        return t;
    ReportFontCache fonts;
    const double titleEnd = t.designLeftMargin + fonts.metrics(titleBox->font).width(title) + 2 * kTextInsetX;
    for (ReportObject& o : objects)
        if (&o != &*titleBox && o.y < titleBox->y + titleBox->height && o.y + o.height > titleBox->y && o.x > titleBox->x)
            o.x = std::max(o.x, titleEnd + kTitleGap);
    return t;
}

double bottomOf(const PageObject& o)
{
    return o.kind == ObjectKind::Line ? o.rect.top() + o.lineWidth : o.rect.bottom();
}

} // namespace

SummaryReport::SummaryReport(DataReport& data) : m_data(data) {}

QString SummaryReport::reportTitle()
{
    return QCoreApplication::translate("SummaryReport", "Summary Report");
}

void SummaryReport::setUp(const CurrentGroup& currentGroup, const Limits& limits)
{
    m_currentGroup = &currentGroup;
    m_limits = limits;
}

std::optional<PreparedReport> SummaryReport::prepare(const ProgressCallback& progress)
{
    static const CurrentGroup kEmpty;
    const CurrentGroup& data = m_currentGroup ? *m_currentGroup : kEmpty;
    const ReportTemplate tmpl = headerOnly(m_data.reportTemplate(), reportTitle());
    UserDataset noRows;
    int pageNumber = 1;
    int pageTotal = 1;
    // The title is answered here, not set as a variable: the variables are
    // shared, and the data report must keep its own title.
    BandEngine header(tmpl, noRows, m_data.variables(), [&](const QString& name, QVariant& value) {
        if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0)
            value = reportTitle();
        else if (name.compare(QLatin1String("PAGE#"), Qt::CaseInsensitive) == 0)
            value = QString::number(pageNumber);
        else if (name.compare(QLatin1String("TOTALPAGES"), Qt::CaseInsensitive) == 0)
            value = QString::number(pageTotal);
    });
    auto first = header.prepare();
    if (!first || first->pages.empty())
        return std::nullopt;
    double bodyTop = tmpl.page.top + (tmpl.band(BandKind::PageHeader) ? tmpl.band(BandKind::PageHeader)->height : 0);
    for (const PageObject& o : first->pages.front().objects)
        bodyTop = std::max(bodyTop, bottomOf(o));

    SummaryInput input{data, m_limits, computeGroupFigures(data, m_limits), buildHistogram(data), m_data.locale(),
                       [this](int index, float value) { return m_data.rowText(index, value); }};
    SummaryLayout layout(tmpl.page, bodyTop);
    std::vector<std::vector<PageObject>> bodies = layout.layOut(input);

    PreparedReport report;
    report.setup = tmpl.page;
    pageTotal = int(bodies.size());
    for (int i = 0; i < pageTotal; ++i) {
        if (progress && !progress(i, pageTotal))
            return std::nullopt;
        pageNumber = i + 1;
        auto headed = header.prepare();
        if (!headed || headed->pages.empty())
            return std::nullopt;
        ReportPage page = std::move(headed->pages.front());
        auto& body = bodies[size_t(i)];
        std::move(body.begin(), body.end(), std::back_inserter(page.objects));
        report.pages.push_back(std::move(page));
    }
    if (progress && !progress(pageTotal, pageTotal))
        return std::nullopt;
    return report;
}

} // namespace quorvel
