#include "report/BandEngine.h"
#include "platform/LogCategories.h"

#include <algorithm>

namespace quorvel {

namespace {
constexpr int kProgressEvery = 256;

bool overlapsHorizontally(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right();
}

double bottomOf(const PageObject& o)
{
    return o.kind == ObjectKind::Line ? o.rect.top() + o.lineWidth : o.rect.bottom();
}
} // namespace

BandEngine::BandEngine(const ReportTemplate& tmpl, UserDataset& rows,
                       const ReportVariables& variables, ValueCallback onGetValue)
    : m_tmpl(tmpl), m_rows(rows), m_variables(variables), m_onGetValue(std::move(onGetValue))
{
    m_header = m_tmpl.band(BandKind::PageHeader);
    m_data = m_tmpl.band(BandKind::MasterData);
    m_footer = m_tmpl.band(BandKind::MasterFooter);
    m_paper = m_tmpl.page.paperSizeUnits();
}

std::optional<PreparedReport> BandEngine::prepare(const ProgressCallback& progress)
{
    const int passes = std::max(1, m_tmpl.passes);
    const int total = passes * std::max(1, m_rows.rowCount);
    int done = 0;
    m_totalPages = 0;
    qCDebug(lcReport) << "laying out" << m_rows.rowCount << "rows in" << passes << "passes";
    for (int pass = 0; pass < passes; ++pass) {
        if (!runPass(progress, done, total)) {
            qCDebug(lcReport) << "layout cancelled in pass" << pass + 1;
            return std::nullopt;
        }
        m_totalPages = int(m_pages.size());
    }
    qCDebug(lcReport) << "laid out" << m_totalPages << "pages";
    PreparedReport report;
    report.setup = m_tmpl.page;
    report.pages = std::move(m_pages);
    m_pages.clear();
    return report;
}

bool BandEngine::runPass(const ProgressCallback& progress, int& done, int total)
{
    m_pages.clear();
    m_rows.first();
    newPage();
    while (m_data && !m_rows.eof()) {
        placeData(*m_data);
        m_rows.next();
        if (++done % kProgressEvery == 0 && progress && !progress(done, total))
            return false;
    }
    if (m_footer)
        placeFooter(*m_footer);
    if (m_rows.rowCount == 0)
        ++done;
    return !progress || progress(done, total);
}

void BandEngine::newPage()
{
    m_pages.push_back(ReportPage{m_paper, {}});
    m_cursorY = m_tmpl.page.top;
    m_column = 0;
    m_pageHasBody = false;
    if (m_header) {
        m_cursorY += layoutBand(*m_header, m_cursorY, 0);
        commitScratch(0);
    }
}

// A new page under a band already laid out in m_scratch, which waits for it.
void BandEngine::breakPage()
{
    std::vector<PageObject> pending;
    pending.swap(m_scratch);
    newPage();
    m_scratch.swap(pending);
}

void BandEngine::finishLine()
{
    if (m_column != 0) {
        m_column = 0;
        m_cursorY = m_lineTop + m_lineHeight;
    }
}

void BandEngine::commitScratch(double dy)
{
    auto& objects = m_pages.back().objects;
    for (PageObject& o : m_scratch) {
        o.rect.translate(0, dy);
        objects.push_back(std::move(o));
    }
    m_scratch.clear();
}

void BandEngine::placeData(const ReportBand& band)
{
    const double pageBottom = m_paper.height() - m_tmpl.page.bottom;
    const double offset = m_column * (band.columnWidth + band.columnGap);
    double dy = 0;
    if (m_column == 0) {
        m_lineTop = m_cursorY;
        m_lineHeight = 0;
    }
    const double height = layoutBand(band, m_lineTop, offset);
    if (m_column == 0 && m_lineTop + height > pageBottom && m_pageHasBody) {
        breakPage();
        dy = m_cursorY - m_lineTop;
        m_lineTop = m_cursorY;
    }
    commitScratch(dy);
    m_pageHasBody = true;
    m_lineHeight = std::max(m_lineHeight, height);
    if (++m_column >= std::max(1, band.columns)) {
        m_column = 0;
        m_cursorY = m_lineTop + m_lineHeight;
    }
}

void BandEngine::placeFooter(const ReportBand& band)
{
    finishLine();
    const double pageBottom = m_paper.height() - m_tmpl.page.bottom;
    const double top = m_cursorY;
    const double height = layoutBand(band, top, 0);
    double dy = 0;
    if (top + height > pageBottom && m_pageHasBody) {
        breakPage();
        dy = m_cursorY - top;
    }
    commitScratch(dy);
    m_cursorY += height;
    m_pageHasBody = true;
}

// Lays the band's objects into m_scratch and returns the band's height, which
// grows when an object grows past it. An object that grew over one below it
// pushes that one down, so grown texts never overprint.
double BandEngine::layoutBand(const ReportBand& band, double top, double columnOffset)
{
    const PageSetup& page = m_tmpl.page;
    const size_t first = m_scratch.size();
    double height = band.height;
    for (const ReportObject& o : band.objects) {
        PageObject out;
        const double x = o.keepAtLeftMargin ? page.left
                                            : o.x + (page.left - m_tmpl.designLeftMargin) + columnOffset;
        if (o.kind == ObjectKind::Line) {
            const double width = o.spansMargins ? m_paper.width() - page.left - page.right : o.width;
            out = PageObject{ObjectKind::Line, o.name, QRectF(x, top + o.y, width, 0), {}, {},
                             Qt::AlignLeft, false, 0, o.lineWidth};
        } else {
            placeMemo(o, x, top, out);
            if (!o.wordWrap && !o.widthFollowsText)
                widenToText(out);
        }
        for (size_t i = first; i < m_scratch.size(); ++i) {
            const PageObject& above = m_scratch[i];
            const ReportObject& designAbove = band.objects[i - first];
            if (designAbove.y + designAbove.height <= o.y && overlapsHorizontally(above.rect, out.rect)
                && bottomOf(above) > out.rect.top())
                out.rect.moveTop(bottomOf(above));
        }
        height = std::max(height, bottomOf(out) - top);
        m_scratch.push_back(std::move(out));
    }
    return height;
}

void BandEngine::placeMemo(const ReportObject& o, double x, double top, PageObject& out)
{
    const ReportFontMetrics& m = m_fonts.metrics(o.font);
    out = PageObject{ObjectKind::Memo, o.name, {}, resolve(o.text), o.font, o.align, o.wordWrap,
                     o.frameBottom, 0};
    double width = o.width;
    QStringList lines;
    if (o.widthFollowsText) {
        // As wide as the text, but never past the right margin: a longer text wraps.
        const double room = m_paper.width() - m_tmpl.page.right - x - 2 * kTextInsetX;
        lines = m.lines(out.text, true, std::max(room, 1.0));
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, m.width(line));
        width = widest + 2 * kTextInsetX;
        out.wordWrap = true;
    } else {
        lines = m.lines(out.text, o.wordWrap, o.width - 2 * kTextInsetX);
    }
    double height = o.height;
    if (o.grows)
        height = std::max(height, kTextInsetTop + lines.size() * (m.lineHeight() + kLineSpacing));
    out.rect = QRectF(x, top + o.y, width, height);
}

// A text that must stay on one line and is wider than its box widens the box
// to the right, into the gap before the next column, so that it no longer runs
// out to the left into the margin and towards the paper's edge, where a
// printer cuts it off ("[10000]" would start 5.6 mm from it). The box never
// passes the right margin either.
void BandEngine::widenToText(PageObject& out)
{
    const ReportFontMetrics& m = m_fonts.metrics(out.font);
    double widest = 0;
    for (const QString& line : m.lines(out.text, false, out.rect.width()))
        widest = std::max(widest, m.width(line));
    const double needed = widest + 2 * kTextInsetX;
    if (needed <= out.rect.width())
        return;
    const PageSetup& page = m_tmpl.page;
    const double left = std::max(page.left, std::min(out.rect.left(), m_paper.width() - page.right - needed));
    out.rect = QRectF(left, out.rect.top(), needed, out.rect.height());
}

QString BandEngine::resolve(const QString& text)
{
    QString result;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            result += QStringView(text).mid(pos);
            break;
        }
        result += QStringView(text).mid(pos, open - pos);
        result += valueOf(text.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return result;
}

QString BandEngine::valueOf(const QString& name)
{
    QVariant value;
    if (m_onGetValue)
        m_onGetValue(name, value);
    if (value.isValid())
        return value.toString();
    if (name.compare(QLatin1String("PAGE#"), Qt::CaseInsensitive) == 0)
        return QString::number(m_pages.size());
    if (name.compare(QLatin1String("TOTALPAGES"), Qt::CaseInsensitive) == 0)
        return QString::number(m_totalPages);
    return m_variables.value(name).value_or(QString());
}

} // namespace quorvel
