#include "report/HeadedPages.h"

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

constexpr double kTitleGap = 10;

// The data report's template with only its page header, laid out on its own
// once per page. The caption beside the title moves right when this report's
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

std::optional<PreparedReport> prepareHeadedPages(DataReport& data, const QString& title, const BodyLayout& layOut,
                                                 const ProgressCallback& progress)
{
    const ReportTemplate tmpl = headerOnly(data.reportTemplate(), title);
    UserDataset noRows;
    int pageNumber = 1;
    int pageTotal = 1;
    // The title is answered here, not set as a variable: the variables are
    // shared, and the data report must keep its own title.
    BandEngine header(tmpl, noRows, data.variables(), [&](const QString& name, QVariant& value) {
        if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0)
            value = title;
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

    std::vector<std::vector<PageObject>> bodies = layOut(tmpl.page, bodyTop);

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
